// Scheduled reports: the host's task and memorised reports, the managed scheduling windows, the e-mail account that
// sends the reports, and the end of the scheduling layer's work when the company file closes.

#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/CommandsUiLib/OneTimeMessages.h"
#include "platform/host/FeatureServicesLib/EmailErrorDialogs.h"
#include "platform/host/FormsLib/MessageBoxes.h"
#include "platform/host/ReportsLib/ScheduledReportsHelper.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/SettingsLib/WebMailDBData.h"
#include "platform/host/ToolsLib/DataIni.h"
#include "platform/host/UtilitiesLib/PrivateProfile.h"
#include "platform/interop/ScheduleReport.h"
#include "platform/windows/Com.h"
#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/messages/MessageReader.h"
#include "src/foundation/tracking/Tracking.h"
#include "tessara/customers.h"

#include <cstring>
#include <memory>

namespace {

constexpr int kInformationalMessage = 2621;
constexpr ULONG kScheduledReportsEvent = 226;
constexpr int kPasswordScheme = 5;
constexpr std::size_t kTokenRoom = 512;
constexpr std::size_t kIdentityUserRoom = 256;
constexpr std::size_t kReportsToFailRoom = 1024;

const std::string kBlockingText =
    "A setting in your Morvane preference is blocking the scheduled reports.<br><br> To unblock:<br><br>";
const std::string kQuickStartText = [] {
    std::string text = "Select <b>Preferences > General > My Preferences</b> and clear the <b>Keep Morvane loaded "
                       "in the background</b> option.<br><br>";
    for (int space = 0; space < 68; ++space)
        text += "&nbsp;";
    return text + " And <br><br>";
}();
const std::string kAdministratorText =
    "Exit Morvane, right-click the Morvane icon, and select <b>Run as administrator.</b><br><br>";

class ScheduledReportsDataHandler : public CNotify<CNotifySystemClosingDataSaved>
{
private:
    void OnNotify(const CNotifySystemClosingDataSaved&) override { ScheduleReportInterop::UnInitialize(); }
};

std::unique_ptr<ScheduledReportsDataHandler>& TheListener()
{
    static std::unique_ptr<ScheduledReportsDataHandler> listener;
    return listener;
}

// The text of the message database's information record of that name; empty when there is none or it cannot be
// read.
std::string GetOCDMessageTxt(const char* key)
{
    return Guarded(
        std::string(),
        [](const Failure& failure) {
            const std::string reason = failure.IsCom() ? _com_error(failure.result).ErrorMessage() : failure.what;
            LogError("Error in ScheduledReportsBridge::GetInfoMsgURLfromOCD(): %s, \n", reason.c_str());
        },
        [&] {
            const MessageRecord record = LookUpMessageRecord(key);
            return record ? record.Value() : std::string();
        });
}

// Why the set-up window cannot make the task: the host must not stay loaded, or must run as administrator.
std::string BlockedTaskMessage()
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    const bool quickStart = preferences && preferences->GetKeepRunningForQuickStartups() == 1;
    return kBlockingText + (quickStart ? kQuickStartText : "") + kAdministratorText;
}

void Fill(char* buffer, std::size_t room, const Util::TString& text)
{
    TruncateToBuffer(text, buffer, room);
}

} // namespace

TESSARA_EXPORT HWND LaunchScheduleReportCenter(HWND parent, int x, int y, int width, int height)
{
    return ScheduleReportInterop::LaunchScheduleReportCenter(parent, x, y, width, height);
}

TESSARA_EXPORT void LaunchScheduleSetupWindow()
{
    if (!ScheduledReportsHelper().ScheduleReportTaskExists() && !ScheduleReportInterop::IsMorvRunningAsAdmin())
    {
        MorvWarnMsgO(0, Util::SourceContext(), BlockedTaskMessage().c_str(), true);
        return;
    }
    if (!OneTimeMessageAsked(kInformationalMessage, nullptr))
    {
        const std::string address = GetOCDMessageTxt("SRInfoMsgURL");
        if (ScheduleReportInterop::LaunchInformationalMessage(address.c_str()))
            SetOneTimeMessageAsked(kInformationalMessage);
    }
    ScheduleReportInterop::LaunchScheduleSetupWindow();
}

TESSARA_EXPORT bool SetupScheduleReportTask()
{
    return ScheduledReportsHelper().SetupScheduleReportTask();
}

TESSARA_EXPORT bool DeleteScheduleReportTask()
{
    return ScheduledReportsHelper().DeleteScheduleReportTask();
}

TESSARA_EXPORT bool EnableScheduleReportTaskIfDisabled()
{
    return ScheduledReportsHelper().EnableScheduleReportTaskIfDisabled();
}

TESSARA_EXPORT bool ScheduleReportTaskExists()
{
    return ScheduledReportsHelper().ScheduleReportTaskExists();
}

TESSARA_EXPORT bool IsScheduledReportDeactivatedFromOCD()
{
    return ScheduledReportsHelper().IsScheduledReportDeactivatedFromOCD();
}

TESSARA_EXPORT void GetNumberOfMemorizedReports(int& count)
{
    ScheduledReportsHelper().GetNumberOfMemorizedReports(count);
}

TESSARA_EXPORT char* GetNameOfNthMemorizedReport(int n)
{
    return TaskCopy(ScheduledReportsHelper().GetNameOfNthMemorizedReport(n));
}

TESSARA_EXPORT void RefreshMemorizedRptDetails()
{
    std::vector<MemorizedReportDetail> details;
    ScheduledReportsHelper().GetMemorizedReportDetails(details);
    ScheduleReportInterop::SetMemorizedRptDetails(details);
}

TESSARA_EXPORT int GetNumberOfActiveSchedulesSetup()
{
    return ScheduleReportInterop::GetNumberOfActiveSchedulesSetup();
}

TESSARA_EXPORT void MakeSchedulesInactive()
{
    ScheduleReportInterop::MakeSchedulesInactive();
}

TESSARA_EXPORT bool RunScheduledReports()
{
    return ScheduleReportInterop::RunScheduledReports();
}

TESSARA_EXPORT bool ScheduledReportsCompanyFileUpgrade(int value)
{
    return ScheduleReportInterop::ScheduledReportsCompanyFileUpgrade(value);
}

TESSARA_EXPORT bool HasEmailIdSet()
{
    CWebMailDBData mail;
    mail.LoadRegMailsFromDBPref();
    mail.LoadDefaultMailFromDBPref();
    return mail.HasEmailId();
}

TESSARA_EXPORT void LoadEMailData(char* server, char* serverKind, char* mailId, char* password, char* token,
                                  char* identityUser, int* port, int* ssl, int* reserved, int* extendedSecurity,
                                  int size)
{
    CWebMailDBData mail;
    mail.LoadRegMailsFromDBPref();
    mail.LoadDefaultMailFromDBPref();
    const std::size_t room = size > 0 ? static_cast<std::size_t>(size) : 0;
    for (char* buffer : {server, serverKind, mailId, password})
        std::memset(buffer, 0, room);
    std::memset(token, 0, kTokenRoom);
    std::memset(identityUser, 0, kIdentityUserRoom);
    *reserved = 0;

    const Util::TString id = mail.GetDefaultId();
    Fill(mailId, room, id);
    Fill(server, room, mail.GetServerIP(id));
    Fill(serverKind, room, mail.GetMailServerTypeStr(id));
    Fill(password, room, GetDecryptedPassword(mail.GetPasswordOfMailId(id), kPasswordScheme));
    Fill(token, kTokenRoom, mail.GetPAUTHTokenForMailId(id));
    Fill(identityUser, kIdentityUserRoom, mail.GetAssociatedTovraUserForMailId(id));
    *port = mail.GetPortNum(id);
    *ssl = mail.GetSSL(id);
    *extendedSecurity = mail.GetExtendedSecurity(id);
}

TESSARA_EXPORT void CreateEmailErrorDialog()
{
    ShowErrorDialog();
}

TESSARA_EXPORT void CreateMorvEmailErrorDialog()
{
    ShowMorvEmailErrorDialog();
}

TESSARA_EXPORT void InfoMsgHTMLForDotNet(const char* html)
{
    MorvInfoMsgO(0, Util::SourceContext(), html, true);
}

TESSARA_EXPORT char* DebugGetMemorizedReportsToFail()
{
    char value[kReportsToFailRoom] = {};
    _UtilGetPrivateProfileString("SCHEDULED_REPORTS", "REPORTSTOFAIL", "", value, sizeof value,
                                 GetMorvDataIniFileName());
    return LocalCopy(value);
}

TESSARA_EXPORT void TrackScheduledReportInfo(const char* text)
{
    if (text)
        TrackText(kScheduledReportsEvent, text);
}

TESSARA_EXPORT void InitDataChangeListener()
{
    if (!TheListener())
        TheListener() = std::make_unique<ScheduledReportsDataHandler>();
}

TESSARA_EXPORT void TerminateDataChangeListener()
{
    TheListener().reset();
}
