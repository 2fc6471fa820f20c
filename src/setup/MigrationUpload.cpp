// What the migration keeps outside the migration library: whether the company's data was uploaded, the heartbeat file
// that a close during a batch migration leaves for the migration tool, and how often each user saw the landing page.

#include "platform/host/AppServicesLib/SystemVersion.h"
#include "platform/host/CommandsUiLib/CCommandAndArgs.h"
#include "platform/host/DataPortLib/DataPort.h"
#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/FormsLib/MessageBoxes.h"
#include "platform/host/ShellWindowLib/Instance.h"
#include "platform/host/ToolsLib/IndexedStrings.h"
#include "platform/host/ToolsLib/KillSwitchHelper.h"
#include "platform/interop/CFSearchUtility.h"
#include "platform/windows/Files.h"
#include "platform/windows/ShellFolders.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Settings.h"
#include "src/foundation/tracking/Tracking.h"
#include "src/setup/MigrationLog.h"
#include "tessara/setup.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace {

constexpr const char* kMigratedPreference = "ISDATAMIGRATEDTONIMBRA";
constexpr const char* kLandedPagePreference = "R4BrevikSBLPCount";

// The close warning: its text in the host's string list, and the action message that shows it.
constexpr short kCloseWarningList = 4700;
constexpr short kCloseWarningEntry = 268;
constexpr int kCloseWarningMessage = 19675;
constexpr std::size_t kCloseWarningSize = 3072;
constexpr int kCloseConfirmed = 1;

void TrackMigrationEvent(const char* event, const char* accessPoint)
{
    TrackUsageEvent(kGeneralUsageEvent, event, "TRIGGERED", accessPoint, "");
}

// The company file remembers the outcome, and the search utility learns of a migrated file even when the file could
// not be told.
void KeepUploadOutcome(bool uploaded, const char* method)
{
    if (WriteCompanyPreference(kMigratedPreference, uploaded ? "true" : "false").Failed())
    {
        if (uploaded)
            LogError("DesktopMigration::Error - MethodName=%s, Severe_Error=False, Error_Message=MorvDT2NimbraBridge : "
                     "Unable to write true for %s preference in  DB",
                     method, kMigratedPreference);
        else
            LogError("DesktopMigration::Error - MethodName=%s, Severe_Error=False, Error_Message=MorvDT2NimbraBridge : "
                     "Unable to write false for %s preference in DB",
                     method, kMigratedPreference);
    }
    if (uploaded)
        CFSearchUtility::SetCompanyFileMigrationStatus(true);
}

// The upload's options are a host argument list; modernization keeps the outcome to itself.
bool ModernizationEnabled(const char* options)
{
    if (!*options)
        return false;
    Util::TString value;
    return CArguments(options).GetString("isModernizationEnabled", value) && EqualsNoCase(value, "true");
}

void DoSilentOptIn()
{
    TrackMigrationEvent("DTM_STARTMIGRATION", "Do Silent OptIn");
    LogInfo("Uploading FACTS to Lake before call ExportMorvDT2NimbraV2");
    static_cast<void>(ExecuteCommand(CCommandAndArgs("morvw:doSilentOptIn", CArguments())));
}

// <local application data>\Pellion\BatchMigration\<major version>\heartbeat; nothing when the folder is unknown.
std::optional<std::string> HeartbeatPath()
{
    char folder[MAX_PATH] = "";
    if (FAILED(SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA, nullptr, 0, folder)))
        return std::nullopt;
    CMorvSysVersion version;
    static_cast<void>(GetCurrentSystemVersion(version));
    return std::string(folder) + "\\Pellion\\BatchMigration\\" + std::to_string(version.majorVersion) + "\\heartbeat";
}

// An empty file, made hidden once: the event and the log line come only when it is newly hidden. Its folders are the
// migration tool's to make.
void LeaveHeartbeat()
{
    const auto path = HeartbeatPath();
    const FileHandle file = path ? CreateFileA(path->c_str(), GENERIC_READ | GENERIC_WRITE,
                                               FILE_SHARE_READ | FILE_SHARE_WRITE, CREATE_ALWAYS)
                                 : INVALID_HANDLE_VALUE;
    if (file == INVALID_HANDLE_VALUE)
        LogError("BulkMigration::Error OnNcLButtonUp(): Failed to save DTM Batch migration file!");
    else
        CloseHandle(file);
    if (!path)
        return;
    const DWORD attributes = GetFileAttributesA(path->c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_HIDDEN) ||
        !SetFileAttributesA(path->c_str(), attributes | FILE_ATTRIBUTE_HIDDEN))
        return;
    TrackMigrationEvent("MORV_CLOSE", "Close MORV");
    LogError("BulkMigration::Info OnNcLButtonUp(): successfully saved DTM Batch migration file");
}

// The stored count when it is all digits and fits; 0 otherwise, and when it cannot be read.
int ReadLandedPageCount()
{
    Util::TString stored;
    if (!DBPreferences::GetUserDBPreference(kLandedPagePreference, stored).Succeeded())
        return 0;
    const TextView text(stored);
    int count = 0;
    if (!std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }) ||
        std::from_chars(text.data(), text.data() + text.size(), count).ec != std::errc())
        return 0;
    return count;
}

} // namespace

char* UploadMorvDataToNimbra(const char* first, const char* second, const char* third, const char* fourth)
{
    if (!first || !second || !third || !fourth)
    {
        LogError(MIGRATION_TEXT("DesktopMigration::Error - ", "UploadMorvDataToNimbra", "True",
                                "UploadMorvDataToNimbra failed due to input args."));
        return LocalCopy("failed");
    }
    // What the caller gets is the result as far as it got.
    std::string result;
    Guarded(DESKTOP_MIGRATION_FAILURE(UploadMorvDataToNimbra, "True", "UploadMorvDataToNimbra for DTM.",
                                      "UploadMorvDataToNimbra for DTM!! exception  : %s"),
            [&] {
                if (KillSwitchHelper::getInstance()->IsFeatureKeyExistAndEnabled("AnalyticsOptin", "DTMDoSilentOptIn"))
                    DoSilentOptIn();
                std::string status;
                std::string companyId;
                if (ExportMorvDT2NimbraV2(first, third, fourth, second, status, companyId) == 0)
                    LogError(MIGRATION_TEXT("DesktopMigration::Error - ", "UploadMorvDataToNimbra", "True",
                                            "UploadMorvDataToNimbra failed in ExportMorvDT2NimbraV2 for DTM."));
                result = status;
                if (!ModernizationEnabled(second))
                    KeepUploadOutcome(status == "success", "UploadMorvDataToNimbra");
                if (!companyId.empty())
                    result = status + "&companyID=" + companyId;
            });
    return LocalCopy(result);
}

void UpdateUploadStatusToMorvDT(int uploaded)
{
    Guarded(Complaint(MIGRATION_TEXT("DesktopMigration::Error - ", "UpdateUploadStatusToMorvDT", "False",
                                     "caught exception while calling UpdateUploadStatusToMorvDT.")),
            [&] { KeepUploadOutcome(uploaded != 0, "UpdateUploadStatusToMorvDT"); });
}

bool BatchMigrationV2CloseCheck(bool* flag)
{
    if (!GetBatchMigrationV2InProgress() || !IsSwitchOn("BulkMigration", "EnableMorvCloseWarning"))
        return true;
    if (flag)
        *flag = false;

    char entry[kIndexedStringLongest + 1] = "";
    GetIndStringC(entry, kCloseWarningList, kCloseWarningEntry);
    char warning[kCloseWarningSize] = "";
    TruncateToBuffer(entry, warning, sizeof warning);
    const int answer =
        MorvActionMessageO(0, Util::SourceContext(), GetMorvWinInstance(), kCloseWarningMessage, warning, false);
    if (answer != kCloseConfirmed)
    {
        TrackMigrationEvent("MORV_CLOSE", "Dont Close MORV");
        return false;
    }
    Guarded(Complaint("BulkMigration::Error OnNcLButtonUp(): Failed to save DTM Batch migration file, exception "
                      "occured!"),
            LeaveHeartbeat);
    return true;
}

int getR4BrevikSBLandedPageCount()
{
    return Guarded(0,
                   Complaint("R4Brevik Error - MethodName=getR4BrevikSBLandedPageCount, Severe_Error=True, "
                             "Error_Message=MorvDT2NimbraBridge : caught exception while getting R4Brevik Landed Page "
                             "Count."),
                   ReadLandedPageCount);
}

// False as well when something threw before the count was stored.
bool incrementR4BrevikSBLandedPageDisplayed()
{
    return Guarded(false,
                   Complaint("R4Brevik Error - MethodName=incrementR4BrevikSBLandedPageDisplayed, Severe_Error=True, "
                             "Error_Message=MorvDT2NimbraBridge : caught exception while incrementing R4Brevik Landed "
                             "Page Count."),
                   [] {
                       int count = ReadLandedPageCount();
                       if (count < 0)
                       {
                           LogError("R4Brevik Error - MethodName=incrementR4BrevikSBLandedPageDisplayed, "
                                    "Severe_Error=True, Error_Message=MorvDT2NimbraBridge : Negative value seen in "
                                    "count");
                           count = 0;
                       }
                       return DBPreferences::SetUserDBPreference(kLandedPagePreference,
                                                                 std::to_string(std::int64_t{count} + 1).c_str())
                           .Succeeded();
                   });
}
