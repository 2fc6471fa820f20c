// The company's e-mail method word, the user's choice to combine mails, and a few requests that pass through to the
// host's mail message and the send-forms window.

#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/CommandsUiLib/OneTimeMessages.h"
#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/FeatureServicesLib/EmailFlows.h"
#include "platform/host/FeatureServicesLib/MailMessage.h"
#include "platform/host/FeatureServicesLib/TransactionMessage.h"
#include "platform/host/SettingsLib/CUser.h"
#include "platform/host/ToolsLib/KillSwitchHelper.h"
#include "platform/interop/SendForm.h"
#include "src/email/sendforms/EmailMethod.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Settings.h"
#include "src/foundation/Text.h"
#include "src/foundation/tracking/Tracking.h"
#include "tessara/email.h"
#include "tessara/identity.h"

#include <memory>

namespace {

constexpr int kCombineUsedMessage = 2657;
constexpr WORD kNoMailMessage = 0x4005;
constexpr const char* kCombineSwitch = "CombineMultipleEmails";
constexpr const char* kCombineSwitchKey = "FeatureEnabled";

// Without a company the enumeration's zero value goes through the switch. A value that matches no
// case gives an empty word, not null.
const char* MethodWord(std::optional<EMAILSendPrefType> method)
{
    switch (method.value_or(EMAILSendPrefType{}))
    {
    case EMAILSendPrefType::HostService:
        return "MORVEMAIL";
    case EMAILSendPrefType::Mapi:
        return "MAPI";
    case EMAILSendPrefType::WebMail:
        return "WEBMAIL";
    }
    return "";
}

// Reminder e-mails keep a choice of their own.
const char* CombineKey()
{
    // Chosen again on each call, so a read and a write each follow the flow that is on at that
    // moment, and the two stored choices do not overwrite each other.
    return ReminderEmailStateHandler::IsReminderEmailFlowEnabled() ? "REMINDER_COMBINE_EMAILS"
                                                                   : "COMBINE_MULTIPLE_MAILS";
}

bool CombineChosen()
{
    Util::TString value;
    // A preference that cannot be read counts as not chosen, and so does a text other than "true".
    return DBPreferences::GetUserDBPreference(CombineKey(), value).Succeeded() && EqualsExactly(value, "true");
}

// A switch that cannot be read leaves the feature allowed.
template <class Read>
bool CombineSwitch(Read read)
{
    bool enabled = true;
    // The value is assigned after the read has returned, so a read that throws leaves the starting
    // value in place for the return below.
    Guarded(Complaint("isCombineMultipleEmailsFeatureEnabled::Unable to read DCE flag").As(Util::kLogInformation),
            [&] { enabled = read(*KillSwitchHelper::getInstance()); });
    return enabled;
}

// Records the company's method, for the owner only, each time a company has been opened.
class MorvEmailing : public CNotify<CNotifyOpenSystemFinish>
{
    void OnNotify(const CNotifyOpenSystemFinish&) override
    {
        Guarded("Unable to record the e-mail method", [] {
            if (IsAdminUser() != 1)
                return;
            // Read afresh at each opening, since another company may carry another method; without
            // a preferences handle nothing is written.
            if (PrefsTag* preferences = PrefGetPrefHandle())
                static_cast<void>(
                    preferences->WriteDBPreferences("MORVEMAILOPTIONS", MethodWord(EmailSendPreference())));
        });
    }
};

// Nothing here calls this object: it must exist for the notification to reach it through its base
// class.
MorvEmailing gMorvEmailing;

// The host's callers may hand over any byte for the flag; only 1 turns combining on. The byte is read as it came.
bool ExactlyOne(const bool& flag)
{
    // The compiler may assume that a bool holds 0 or 1 and fold a plain comparison away; the
    // volatile byte read prevents that. A byte of 2 therefore gives false.
    return *reinterpret_cast<const volatile unsigned char*>(&flag) == 1;
}

std::unique_ptr<CMailMessage> NewMailMessage()
{
    return std::unique_ptr<CMailMessage>(CMailMessage::Create());
}

} // namespace

TESSARA_EXPORT bool GetCombineMultipleMailsFlagPreference()
{
    return Guarded(false, "Unable to read the combine-mails choice", [] { return CombineChosen(); });
}

TESSARA_EXPORT void SetCombineMultipleMailsFlagPreference(bool on)
{
    Guarded("Unable to store the combine-mails choice", [&] {
        const char* value = ExactlyOne(on) ? "true" : "false";
        const char* key = CombineKey();
        // The first store outside the reminder flow, whether it turns combining on or off, sends
        // one usage event; the one-time message is the marker that keeps later stores quiet.
        if (!ReminderEmailStateHandler::IsReminderEmailFlowEnabled() &&
            OneTimeMessageAsked(kCombineUsedMessage, nullptr) != 1)
        {
            SetOneTimeMessageAsked(kCombineUsedMessage);
            const CUser* user = GetCurrentUser();
            TrackUsageEvent(kGeneralUsageEvent, "FEATURE_DISCOVERY", "CombineMultipleEmailFeatureUsed", "SendForms",
                            Formatted(" UserId=%d", user ? user->GetUserID() : 0));
        }
        static_cast<void>(DBPreferences::SetUserDBPreference(key, value));
    });
}

TESSARA_EXPORT bool isCombineMultipleEmailsEnabled()
{
    return Guarded(false, "Unable to tell whether mails are combined", [] {
        // The group flow rules combining out before the switch or the user's choice is read. The
        // outbox relies on this answer for the names of jobs and for payment links.
        return !DLPGroupEmailStateHandler::IsDLPGroupEmailFlowEnabled() && isCombineMultipleEmailsFeatureEnabled() &&
               CombineChosen();
    });
}

TESSARA_EXPORT bool isCombineMultipleEmailsFeatureEnabled()
{
    return CombineSwitch(
        [](const KillSwitchHelper& switches) { return switches.IsFeatureEnabled(kCombineSwitch, kCombineSwitchKey); });
}

TESSARA_EXPORT bool isCombineMultipleEmailsFeatureEnabledForMorvEmail()
{
    return CombineSwitch([](const KillSwitchHelper& switches) {
        return switches.IsFeatureEnabled(kCombineSwitch, kCombineSwitchKey, "MorvEmailSupportEnabled");
    });
}

TESSARA_EXPORT WORD SendMapiMessage(const char* first, const char* second, const char* third, const char* fourth,
                                    const char* fifth)
{
    return Guarded<WORD>(kNoMailMessage, "Unable to send the mail", [&] {
        const auto message = NewMailMessage();
        if (!message)
            return kNoMailMessage;
        const HRESULT result = message->SendBulkWithoutPreview(first, second, third, fourth, Util::TString(fifth));
        // The low 16 bits of the result are returned: 0 stays 0, and 0x80004005 becomes 0x4005,
        // the same word that a missing message or an exception gives.
        return static_cast<WORD>(static_cast<ULONG>(result) & 0xFFFF);
    });
}

TESSARA_EXPORT bool PromptEMailPasswordIfRequired()
{
    return Guarded(false, "Unable to ask for the e-mail password", [] {
        const auto message = NewMailMessage();
        // Zero and positive results count as success; a missing message, a negative result or an
        // exception gives false.
        return message && message->PromptPasswordIfRequired() >= 0;
    });
}

TESSARA_EXPORT void ShowEInvoiceL3MerchantConsentMessage()
{
    LogInfo("L3MerchantConsent: Show sending L3 data message Window");
    // The path is joined straight onto the remote value, which therefore must come without a
    // closing slash.
    const std::string address = RemoteValue("HELP", "ArticleHost", "https://help.morvane.com") +
                                "/help/merchant-services/level-3-data-processing";
    MorvSendFormInterop::ShowL3MerchantConsentMessage(ToBstr(address).Get());
}

TESSARA_EXPORT bool IsDuplicateInvoiceTransactionNumberFixDisabled()
{
    return CTransactionMessage::GetConfigFlag("DuplicateTransEmailIssue", "InvoiceNumberFixDisabled");
}
