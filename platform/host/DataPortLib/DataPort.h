#pragma once

// The host's migration library: the company's move to the online edition, from the checks before it to the upload.
// Its texts and JSON documents are its own; callers pass them on unchanged. Anything here may throw.

#include "platform/host/UtilitiesLib/Status.h"
#include "platform/host/UtilitiesLib/TString.h"

#include <string>

// The checks to pass before a company can move, each task known by its number.
std::string getPreMigrationReadinessJson(const std::string& first, const std::string& second);
std::string getPreMigrationTaskDataJson(unsigned int taskId, const std::string& text);
std::string getPreMigrationCompletedTaskDataJson(unsigned int taskId);
bool isPreMigrationTaskMarkedDone(unsigned int taskId);
bool markPreMigrationTask(unsigned int taskId, bool done);
std::string performFixAction(unsigned int taskId, const std::string& action);
bool performFullFixForPreMigration(unsigned int taskId);
bool goToRequiredActionWindow(unsigned int taskId);
std::string getAdditionalInfo(unsigned int taskId);
std::string exportAllFixDataToXlsx();
bool isSandboxMigrationInProgress();
void setSandboxMigrationInProgress(bool inProgress);

// The company's data, each export giving what the migration windows hand on.
std::string SaveMetaData(const std::string& metadata);
std::string ExportAccountingData();
std::string SavePayrollData(const std::string& payroll);
std::string ExportEmployeeDataToExcelWorkbook();
std::string ImportEmployeeDataToDatabase();
std::string ExtractConnectedAppsData();
// Both fill `path`; a failed status says that it is not to be trusted.
Util::Status BMGetExportFilePath(Util::TString& path, bool flag);
Util::Status GetAttachmentFolderPath(Util::TString& path);

// The keys and the encryption of sensitive texts.
bool InitializeEncryptionKeys();
std::string EncryptData(const std::string& text);
std::string GetEncryptedKeyLists();

// Who may move the company, and what is installed for it.
bool isUserSecAdmin();
std::string getUserPermissionSet();
// The version of the separately installed migration tool.
std::string corsaVersionInstalled();

// The batch migration, kept in the company file. One is in progress exactly while its experience id is set.
Util::TString BMGetCyclicExperienceId();
Util::Status BMSetCyclicExperienceId(const Util::TString& id);
std::string BMGetBatchMigrationV2ExpId();
void BMSetBatchMigrationV2ExpId(const std::string& id);

// Sends the company's data to the online edition. 0 means failure; `status` is exactly "success" after a successful
// upload, and `companyId` names the online company, or is empty.
int ExportMorvDT2NimbraV2(Util::TString first, Util::TString second, Util::TString third, Util::TString fourth,
                          std::string& status, std::string& companyId);
