#include "platform/host/DataPortLib/DataPort.h"

#include "platform/host/DataPortLib/DTMEncryption.h"
#include "standin/control/Calls.h"
#include "standin/control/Migration.h"

using namespace standin;

namespace {

// The usual answer of an export that was given a text: what it did, and to what.
std::string Did(std::string_view name, std::string_view what, const std::string& given)
{
    return Record(name, given).Or(std::string(what) + ":" + given);
}

// And of one that was given nothing.
std::string Did(std::string_view name, std::string_view what)
{
    return Record(name).Or(std::string(what));
}

Util::Status Outcome(const Reply& reply)
{
    return reply.Failed() ? Util::Status::Failure() : Util::Status::Success();
}

} // namespace

std::string getPreMigrationReadinessJson(const std::string& first, const std::string& second)
{
    const auto& done = The<Migration>().tasksDone;
    return Record("getPreMigrationReadinessJson", first, second)
        .Or("{\"ready\":\"" + std::string(done.empty() ? "false" : "true") + "\"}");
}

std::string getPreMigrationTaskDataJson(unsigned int taskId, const std::string& text)
{
    return Record("getPreMigrationTaskDataJson", taskId, text).Or("{\"task\":\"" + std::to_string(taskId) + "\"}");
}

std::string getPreMigrationCompletedTaskDataJson(unsigned int taskId)
{
    const bool done = The<Migration>().tasksDone.contains(taskId);
    return Record("getPreMigrationCompletedTaskDataJson", taskId)
        .Or("{\"task\":\"" + std::to_string(taskId) + "\",\"done\":\"" + (done ? "true" : "false") + "\"}");
}

bool isPreMigrationTaskMarkedDone(unsigned int taskId)
{
    return Record("isPreMigrationTaskMarkedDone", taskId).Or(The<Migration>().tasksDone.contains(taskId));
}

bool markPreMigrationTask(unsigned int taskId, bool done)
{
    if (Fails("markPreMigrationTask", taskId, done))
        return false;
    auto& tasks = The<Migration>().tasksDone;
    done ? static_cast<void>(tasks.insert(taskId)) : static_cast<void>(tasks.erase(taskId));
    return true;
}

std::string performFixAction(unsigned int taskId, const std::string& action)
{
    return Record("performFixAction", taskId, action).Or("fixed " + std::to_string(taskId) + ":" + action);
}

// A full fix leaves the task done.
bool performFullFixForPreMigration(unsigned int taskId)
{
    if (Fails("performFullFixForPreMigration", taskId))
        return false;
    The<Migration>().tasksDone.insert(taskId);
    return true;
}

bool goToRequiredActionWindow(unsigned int taskId)
{
    return Record("goToRequiredActionWindow", taskId).Or(true);
}

std::string getAdditionalInfo(unsigned int taskId)
{
    return Record("getAdditionalInfo", taskId).Or("information of " + std::to_string(taskId));
}

std::string exportAllFixDataToXlsx()
{
    return Did("exportAllFixDataToXlsx", "C:\\Exports\\fixes.xlsx");
}

bool isSandboxMigrationInProgress()
{
    return Record("isSandboxMigrationInProgress").Or(The<Migration>().sandboxInProgress);
}

void setSandboxMigrationInProgress(bool inProgress)
{
    Record("setSandboxMigrationInProgress", inProgress);
    The<Migration>().sandboxInProgress = inProgress;
}

std::string SaveMetaData(const std::string& metadata)
{
    return Did("SaveMetaData", "metadata saved", metadata);
}

std::string ExportAccountingData()
{
    return Did("ExportAccountingData", "C:\\Exports\\accounting.json");
}

std::string SavePayrollData(const std::string& payroll)
{
    return Did("SavePayrollData", "payroll saved", payroll);
}

std::string ExportEmployeeDataToExcelWorkbook()
{
    return Did("ExportEmployeeDataToExcelWorkbook", "C:\\Exports\\employees.xlsx");
}

std::string ImportEmployeeDataToDatabase()
{
    return Did("ImportEmployeeDataToDatabase", "employees imported");
}

std::string ExtractConnectedAppsData()
{
    return Did("ExtractConnectedAppsData", "[]");
}

Util::Status BMGetExportFilePath(Util::TString& path, bool flag)
{
    const Reply reply = Ask("BMGetExportFilePath", flag);
    path = reply.Output<Util::TString>(1, flag ? "C:\\Exports\\Batch" : "C:\\Exports");
    return Outcome(reply);
}

Util::Status GetAttachmentFolderPath(Util::TString& path)
{
    const Reply reply = Ask("GetAttachmentFolderPath");
    path = reply.Output<Util::TString>(1, "C:\\Exports\\Attachments");
    return Outcome(reply);
}

bool InitializeEncryptionKeys()
{
    return Record("InitializeEncryptionKeys").Or(true);
}

std::string EncryptData(const std::string& text)
{
    return Did("EncryptData", "encrypted", text);
}

std::string GetEncryptedKeyLists()
{
    return Did("GetEncryptedKeyLists", "keys");
}

bool isUserSecAdmin()
{
    return Record("isUserSecAdmin").Or(true);
}

std::string getUserPermissionSet()
{
    return Did("getUserPermissionSet", "{\"permissions\":\"all\"}");
}

std::string corsaVersionInstalled()
{
    return Did("corsaVersionInstalled", "2.1.0");
}

Util::TString BMGetCyclicExperienceId()
{
    return Record("BMGetCyclicExperienceId").Or<Util::TString>(The<Migration>().cyclicExperienceId.c_str());
}

Util::Status BMSetCyclicExperienceId(const Util::TString& id)
{
    const Reply reply = Ask("BMSetCyclicExperienceId", id);
    if (!reply.Failed())
        The<Migration>().cyclicExperienceId = id.c_str();
    return Outcome(reply);
}

std::string BMGetBatchMigrationV2ExpId()
{
    return Record("BMGetBatchMigrationV2ExpId").Or(The<Migration>().batchExperienceId);
}

void BMSetBatchMigrationV2ExpId(const std::string& id)
{
    Record("BMSetBatchMigrationV2ExpId", id);
    The<Migration>().batchExperienceId = id;
}

// Succeeds unless scripted otherwise; the status and the company id are the second and third scripted values.
int ExportMorvDT2NimbraV2(Util::TString first, Util::TString second, Util::TString third, Util::TString fourth,
                          std::string& status, std::string& companyId)
{
    const Reply reply = Ask("ExportMorvDT2NimbraV2", first, second, third, fourth);
    status = reply.Failed() ? "failure" : reply.Output<std::string>(1, "success");
    companyId = reply.Failed() ? "" : reply.Output<std::string>(2);
    return reply.Or(1, 0);
}

bool DTMEncryption::IsDTMEncryptionEnabled()
{
    return Record("DTMEncryption::IsDTMEncryptionEnabled").Or(The<Migration>().encryptionEnabled);
}

bool DTMEncryption::DidEncryptionFailForAnyField()
{
    return Record("DTMEncryption::DidEncryptionFailForAnyField").Or(The<Migration>().encryptionFailedForAField);
}

void DTMEncryption::SetDTMEncryptionEnabledFlag()
{
    Record("DTMEncryption::SetDTMEncryptionEnabledFlag");
    The<Migration>().encryptionEnabled = true;
}

bool DTMEncryption::InitialiseAESCryptoGraphyAndSetKeys()
{
    return Record("DTMEncryption::InitialiseAESCryptoGraphyAndSetKeys").Or(The<Migration>().encryptionEnabled);
}

Util::TString DTMEncryption::EncryptSensitiveData(const Util::TString& text, DTMSECUREATTRIBUTE kind)
{
    const Reply reply = Record("DTMEncryption::EncryptSensitiveData", text, kind);
    return reply.Or<Util::TString>("sensitive " + std::to_string(kind) + ":" + text.c_str());
}

// Leaves the keys alone when it fails.
Util::Status DTMEncryption::EncryptAndEncodeAESKeys(Util::TString& keys)
{
    const Reply reply = Ask("DTMEncryption::EncryptAndEncodeAESKeys");
    if (!reply.Failed())
        keys = reply.Output<Util::TString>(1, "encoded keys");
    return Outcome(reply);
}
