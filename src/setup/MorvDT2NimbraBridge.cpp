// The migration windows' way to the host's migration library: the checks before the move, the company's data, the
// encryption of keys and fields, and the batch migration's state. The bridge keeps nothing between calls; each export
// forwards to the library and hands back a plain value or a LocalAlloc copy of its text.

#include "platform/host/AppServicesLib/ApplicationCDS.h"
#include "platform/host/AppServicesLib/CurrentDataFile.h"
#include "platform/host/BrowserLib/BrowserCDS.h"
#include "platform/host/ConfigEngineLib/IConditionEvaluator.h"
#include "platform/host/DataPortLib/DTMEncryption.h"
#include "platform/host/DataPortLib/DataPort.h"
#include "platform/host/SettingsLib/CUser.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/ShellWindowLib/Instance.h"
#include "platform/host/ToolsLib/FileDialogs.h"
#include "src/foundation/Guard.h"
#include "src/foundation/GuardedText.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Settings.h"
#include "src/setup/MigrationLog.h"
#include "tessara/centres/Facts.h"
#include "tessara/setup.h"

#include <optional>

namespace {

std::string Given(const char* text)
{
    return std::string(TextView(text));
}

// The library's text for the caller; null when the body threw.
template <class Report, class Body>
char* CopyOrNull(const Report& report, Body&& body)
{
    const auto text = Guarded(std::optional<std::string>(), report,
                              [&] { return std::optional<std::string>(std::string(TextView(body()))); });
    return text ? LocalCopy(*text) : nullptr;
}

// A report whose texts name what was asked for: the standard one then gives the exception's text too.
auto NamingReport(const LogFormat& standard, const LogFormat& otherwise, std::string subject)
{
    return [=](const Failure& failure) {
        if (failure.IsStandard())
            LogError(standard, subject, failure.what);
        else
            LogError(otherwise, subject);
    };
}

// The company file's path without its extension. Only the file's own name loses a part: a dot in a folder's name stays.
std::string WithoutExtension(const std::string& path)
{
    const std::size_t dot = path.rfind('.');
    const std::size_t folder = path.rfind('\\');
    return dot == std::string::npos || (folder != std::string::npos && dot < folder) ? path : path.substr(0, dot);
}

constexpr std::size_t kChosenPathSize = 264;

} // namespace

char* GetPreMigrationReadinessJson(const char* first, const char* second)
{
    return LocalCopy(getPreMigrationReadinessJson(Given(first), Given(second)));
}

char* GetPreMigrationTaskDataJson(unsigned int taskId, const char* text)
{
    return LocalCopy(getPreMigrationTaskDataJson(taskId, Given(text)));
}

char* GetPreMigrationCompletedTaskDataJson(unsigned int taskId)
{
    return LocalCopy(getPreMigrationCompletedTaskDataJson(taskId));
}

bool IsPreMigrationTaskMarkedDone(unsigned int taskId)
{
    return isPreMigrationTaskMarkedDone(taskId);
}

bool MarkPreMigrationTask(unsigned int taskId, bool done)
{
    return markPreMigrationTask(taskId, done);
}

char* PerformFixAction(unsigned int taskId, const char* action)
{
    return LocalCopy(performFixAction(taskId, Given(action)));
}

bool PerformFullPreMigrationFix(unsigned int taskId)
{
    return performFullFixForPreMigration(taskId);
}

bool GoToActionTab(unsigned int taskId)
{
    return goToRequiredActionWindow(taskId);
}

char* GetAdditionalInfo(unsigned int taskId)
{
    return LocalCopy(getAdditionalInfo(taskId));
}

char* ExportAllFixDataToXlsx()
{
    return LocalCopy(exportAllFixDataToXlsx());
}

bool GetSandboxMigrationInProgress()
{
    return isSandboxMigrationInProgress();
}

void SetSandboxMigrationInProgress(bool inProgress)
{
    setSandboxMigrationInProgress(inProgress);
}

char* BMExportMetadata(const char* metadata)
{
    if (!metadata)
    {
        LogError("BulkMigration::Error - metadata is NULL");
        return nullptr;
    }
    return CopyOrNull(BULK_MIGRATION_FAILURE(BMExportMetadata, "caught exception while saving metadata for BM.",
                                             "caught exception while saving metadata for BM!! exception  : %s"),
                      [&] { return SaveMetaData(metadata); });
}

char* BMExportAccountingData()
{
    return CopyOrNull(BULK_MIGRATION_FAILURE(BMExportAccountingData,
                                             "caught exception while calling BMExportAccountingData.",
                                             "caught exception while calling BMExportAccountingData.  exception  : %s"),
                      [] { return ExportAccountingData(); });
}

// An empty payroll, which is also what a failure to read it gives, is saved like any other.
char* BMExportPayRollData(const char* year, int kind)
{
    return CopyOrNull(BULK_MIGRATION_FAILURE(BMExportPayRollData,
                                             "caught exception while saving payroll values for BM.",
                                             "caught exception while saving payroll values for BM!! exception  : %s"),
                      [&] {
                          const LocalText payroll(GetPayRollData(year, kind));
                          return SavePayrollData(Given(payroll.Get()));
                      });
}

char* ExportEmployeeDataToExcel()
{
    return CopyOrNull(DESKTOP_MIGRATION_FAILURE(ExportEmployeeDataToExcel, "True",
                                                "caught exception while exporting employe data to excel.",
                                                "caught exception while exporting employe data to excel."),
                      [] { return ExportEmployeeDataToExcelWorkbook(); });
}

char* ImportEmployeeDataToDB()
{
    return CopyOrNull(DESKTOP_MIGRATION_FAILURE(ImportEmployeeDataToDB, "True",
                                                "caught exception while importing employee data to database.",
                                                "caught exception while importing employee data to database."),
                      [] { return ImportEmployeeDataToDatabase(); });
}

char* GetConnectedAppsData()
{
    return LocalCopyOrEmpty(
        DESKTOP_MIGRATION_FAILURE(GetConnectedAppsData, "False",
                                  "caught exception while fetching connected APPs data for DTM.",
                                  "caught exception while fetching connected APPs data for DTM!! exception  : %s"),
        [] {
            return IsSwitchOn("DTM_Instrumentation", "ConnectedAppsDataMigration") ? ExtractConnectedAppsData() : "";
        });
}

void BMGetExportFolderPath(Util::TString& path, bool flag)
{
    Guarded(BULK_MIGRATION_FAILURE(BMGetExportFolderPath, "caught exception while getting export folder path for BM.",
                                   "caught exception while getting export folder path for BM!! exception  : %s"),
            [&] {
                if (BMGetExportFilePath(path, flag).Failed())
                    LogError("BulkMigration::Error -  MethodName=BMGetExportFolderPath, Severe_Error=True, "
                             "Error_Message=MorvDT2NimbraBridge : unable to BMGetExportFilePath ");
            });
}

void GetAttachDocumentFolderPath(Util::TString& path)
{
    Guarded(MIGRATION_COMPLAINT("AttachmentMigration::Error - ", "GetAttachDocumentFolderPath", "True",
                                "caught exception while  getting attachment folder path.",
                                "caught exception while getting attachment folder path! exception  : %s"),
            [&] {
                if (GetAttachmentFolderPath(path).Failed())
                    LogError("AttachmentMigration::Error -  MethodName=GetAttachDocumentFolderPath, Severe_Error=True, "
                             "Error_Message=MorvDT2NimbraBridge : unable to GetAttachDocumentFolderPath ");
            });
}

// The dialog proposes the company file's own name, and the caller gets the chosen path, or the empty text.
char* BMOpenFileSaveDialog()
{
    return Guarded<char*>(
        nullptr,
        BULK_MIGRATION_FAILURE(BMOpenFileSaveDialog, "caught exception while saving the .ZPK file for BM.",
                               "caught exception while saving the .ZPK file for BM!! exception  : %s"),
        [] {
            GlueFSSpecTag file;
            TruncateToBuffer(WithoutExtension(GetMorvCurDataFSSpec().c_str()), file.path, sizeof file.path);
            if (!DoFileSaveDlg(GetMorvWinInstance(), GetMorvClientWind(), "Save as ZPK file",
                               "Compressed file format (*.ZPK)", "ZPK", &file, 1, "HAP_NO_HAP_ID", nullptr))
                return LocalCopy("");
            char* const chosen = static_cast<char*>(LocalAlloc(LMEM_ZEROINIT, kChosenPathSize));
            TruncateToBuffer(file.path, chosen, chosen ? kChosenPathSize : 0);
            return chosen;
        });
}

void BMGetCompanyFileName(Util::TString& name)
{
    const PrefsTag* const preferences = PrefGetPrefHandle();
    name = preferences ? preferences->GetCompanyName() : Util::TString();
}

int BMInitializeEncryptionKeys()
{
    return Guarded(
        0,
        BULK_MIGRATION_FAILURE(BMInitializeEncryptionKeys, "caught exception while calling BMInitializeEncryptionKeys.",
                               "caught exception while calling BMInitializeEncryptionKeys.  exception  : %s"),
        [] { return InitializeEncryptionKeys() ? 1 : 0; });
}

char* BMEncryptData(const char* text)
{
    if (!text)
    {
        LogError("BulkMigration::Error - toBeEncrypted data is NULL");
        return nullptr;
    }
    return CopyOrNull(BULK_MIGRATION_FAILURE(BMEncryptData, "caught exception while calling BMEncryptData.",
                                             "caught exception while calling BMEncryptData.  exception  : %s"),
                      [&] { return EncryptData(text); });
}

bool BMIsDTMEncryptionEnabled()
{
    return DTMEncryption::IsDTMEncryptionEnabled();
}

bool BMDidEncryptionFailForAnyField()
{
    return DTMEncryption::DidEncryptionFailForAnyField();
}

char* GetEncryptedKeyList()
{
    return LocalCopyOrEmpty(
        DESKTOP_MIGRATION_FAILURE(GetEncryptedKeyList, "False",
                                  "caught exception while fetching GetEncryptedKeyList for DTM.",
                                  "caught exception while fetching encrypted key list for DTM!! exception  : %s"),
        [] { return GetEncryptedKeyLists(); });
}

bool initializeAESCryptographyForDTMPayroll()
{
    DTMEncryption::SetDTMEncryptionEnabledFlag();
    return DTMEncryption::InitialiseAESCryptoGraphyAndSetKeys();
}

char* encryptSensitiveDataForDTMPayroll(const char* text)
{
    return LocalCopy(DTMEncryption::EncryptSensitiveData(Util::TString(text), kDTMSecurePayrollField));
}

// The keys' status says nothing here: whatever text the library left is the answer.
char* getEncryptedKeyListForDTMPayroll()
{
    Util::TString keys;
    static_cast<void>(DTMEncryption::EncryptAndEncodeAESKeys(keys));
    return LocalCopy(keys);
}

int BMIsExtAccountant()
{
    return Guarded(0,
                   BULK_MIGRATION_FAILURE(BMIsExtAccountant, "caught exception while calling BMIsExtAccountant.",
                                          "caught exception while calling BMIsExtAccountant.  exception  : %s"),
                   [] {
                       const CUser* const user = GetCurrentUser();
                       return user && user->IsAccountant() ? 1 : 0;
                   });
}

int BMIsSecAdmin()
{
    return Guarded(0,
                   BULK_MIGRATION_FAILURE(BMIsSecAdmin, "caught exception while calling BMIsSecAdmin.",
                                          "caught exception while calling BMIsSecAdmin.  exception  : %s"),
                   [] { return isUserSecAdmin() ? 1 : 0; });
}

char* BMGetUserPermissionSet()
{
    return CopyOrNull(BULK_MIGRATION_FAILURE(BMGetUserPermissionSet,
                                             "caught exception while calling BMGetUserPermissionSet.",
                                             "caught exception while calling BMGetUserPermissionSet.  exception  : %s"),
                      [] { return getUserPermissionSet(); });
}

char* GetFactsValue(const char* name)
{
    if (!name)
        return LocalCopy("");
    const auto report = NamingReport(
        LogFormat(MIGRATION_TEXT("DesktopMigration::Error - ", "GetFactsValue", "False",
                                 "caught exceptiong while fetching facts value of %s for DTM!! exception  : %s")),
        LogFormat(MIGRATION_TEXT("DesktopMigration::Error - ", "GetFactsValue", "False",
                                 "caught exceptiong while fetching facts value of %s for DTM.")),
        name);
    return LocalCopyOrEmpty(report, [&] {
        std::string value;
        GetFactValue(name, value);
        return value;
    });
}

char* GetMorvValue(const char* expression, const char* commands)
{
    const auto report =
        NamingReport(LogFormat(MIGRATION_TEXT("DesktopMigration::Error - ", "GetMorvValue", "False",
                                              "Error fetching values of %s for DTM.!! exception  : %s")),
                     LogFormat(MIGRATION_TEXT("DesktopMigration::Error - ", "GetMorvValue", "False",
                                              "Error fetching values of %s for DTM.")),
                     Given(expression));
    return LocalCopyOrEmpty(report, [&] {
        if (BrowserCDS* const browser = commands ? BrowserCDS::GetInstance() : nullptr)
            static_cast<void>(browser->MaybeExtendBrowserCDSCommands(commands));
        AppFW::IConditionEvaluator* const evaluator = AppFW::IConditionEvaluator::Find();
        Util::Variant value;
        if (!evaluator || !evaluator->Evaluate(Util::TString(expression), value).Succeeded() || !value.HasValue())
            return std::string();
        return std::string(TextView(value.GetString()));
    });
}

char* corsaVersionInstalledInPC()
{
    return CopyOrNull(DESKTOP_MIGRATION_FAILURE(
                          corsaVersionInstalledInPC, "True", "caught exception while getting installed corsa version.",
                          "caught exception while getting installed corsa version. exception  : %s"),
                      [] { return corsaVersionInstalled(); });
}

char* BMGetCyclicExpId()
{
    return CopyOrNull(BULK_MIGRATION_FAILURE(BMGetCyclicExpId, "caught exception while getting cyclic Exp Id",
                                             "caught exception while getting cyclic Exp Id!! exception  : %s"),
                      [] { return BMGetCyclicExperienceId(); });
}

int BMSetCyclicExpId(const char* id)
{
    return Guarded(0,
                   Complaint(LogFormat("BulkMigration::Error - MethodName=BMSetCyclicExpId, Severe_Error=True, "
                                       "Error_Message=MorvDT2NimbraBridge :caught exception while saving cyclic Exp "
                                       "Id!! exception  : %s"),
                             "BulkMigration::Error - MethodName=BMSetCyclicExpId, Severe_Error=True, "
                             "Error_Message=MorvDT2NimbraBridge : caught exception while saving cyclic Exp Id"),
                   [&] { return BMSetCyclicExperienceId(Util::TString(id)).Succeeded() ? 1 : 0; });
}

char* GetBatchMigrationV2ExpId()
{
    return LocalCopy(BMGetBatchMigrationV2ExpId());
}

void SetBatchMigrationV2ExpId(const char* id)
{
    BMSetBatchMigrationV2ExpId(Given(id));
}

bool GetBatchMigrationV2InProgress()
{
    return !BMGetBatchMigrationV2ExpId().empty();
}
