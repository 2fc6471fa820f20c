// At each company-file open: the hard expiry of the stored tokens where it was asked for, the token manager's turn,
// and which pre-sign-in prompts the user sees, the payments one and the product's own.

#include "src/payments/premfa/TokenExpiryMgr.h"
#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/CommandsUiLib/MorvCommand.h"
#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/ToolsLib/Notify.h"
#include "src/foundation/Guard.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/Settings.h"
#include "src/foundation/Text.h"
#include "src/foundation/tracking/Tracking.h"
#include "src/identity/expiry/TokenExpiry.h"
#include "src/identity/oauth/UtilityForOAuth.h"
#include "src/identity/premfa/PreMfaResult.h"
#include "src/payments/premfa/PaymentsPreMFA.h"

#include <string>

namespace {

constexpr ULONG kAuthIdEvent = 228;
constexpr const char* kUpgrade = "UPGRADE";
constexpr const char* kCoreChoices = "COREPREMFAPOS";
constexpr const char* kCoreRefusals = "COREPREMFANEG";
// What the product's own screen is told beside the user: the managed layer's own numbers.
constexpr int kCoreScreenKind = 60;

// The bits of the two flag sets that the product's own pre-sign-in result command shares.
constexpr int kChoiceBits = 0x03;   // the choice made: 1 or 2, or 3 once the e-mail change was asked for
constexpr int kAnsweredBit = 0x80;  // the screen has been answered at least once
constexpr int kReminderBits = 0x60; // counts the opens between reminders
constexpr int kAllChosen = 135;     // bits 0, 1, 2 and 7: nothing more to ask

int ReadFlags(const char* key)
{
    return LeadingNumberOrZero(ReadUserPreference(key));
}

void WriteFlags(const char* key, int value)
{
    static_cast<void>(DBPreferences::SetUserDBPreference(key, Formatted("%d", value).c_str()));
}

Util::TString IamUserId()
{
    Util::TString id;
    GetUtilityForOAuth()->GetCurrentIamUserId(id);
    return id;
}

// The product's own tokens, for the identity user.
class TokenExpiryMgr : public CNotify<CNotifyOpenSystemFinish>
{
    void OnNotify(const CNotifyOpenSystemFinish&) override
    {
        Guarded("Failed to Expire tokens", [] {
            TokenExpiryViaOCD* const expiry = TokenExpiryViaOCD::GetInstance();
            if (expiry->GetHardExpiryKillSwitchFlag(false))
                return;
            if (ReadUserPreference("TOKENEXPIRED") == kUpgrade)
                static_cast<void>(DBPreferences::SetUserDBPreference(
                    "TOKENEXPIRED", Formatted("%s", expiry->GetHardExpiry(false).c_str()).c_str()));
            std::string user(IamUserId().c_str());
            static_cast<void>(GetUtilityForOAuth()->ManageTokens(user.data(), false, Util::TString(), false));
        });
    }
};

class TokenExpiryMgrForPreMFA : public CNotify<CNotifyOpenSystemFinish>
{
    void OnNotify(const CNotifyOpenSystemFinish&) override { PreMfaTokenExpiry::OnCompanyOpened(); }
};

TokenExpiryMgr g_coreTokens;
TokenExpiryMgrForPreMFA g_paymentsTokens;

} // namespace

namespace PreMfaTokenExpiry {

bool CheckPaymentTokenExpiry()
{
    CPaymentsPreMFA* const payments = CPaymentsPreMFA::GetInstance();
    bool managed = false;
    TokenExpiryViaOCD* const expiry = TokenExpiryViaOCD::GetInstance();
    if (!expiry->GetHardExpiryKillSwitchFlag(true) && payments->IsEligibleForPreMFA())
    {
        if (ReadCompanyPreference("PAYMENTTOKENEXPIRED") == kUpgrade)
            static_cast<void>(WriteCompanyPreference("PAYMENTTOKENEXPIRED",
                                                     Formatted("%s", expiry->GetHardExpiry(true).c_str()).c_str()));
        if (const Util::TString email = payments->GetPaymentEmailAddress(); !email.IsEmpty())
        {
            std::string user(email.c_str());
            managed = GetUtilityForOAuth()->ManageTokens(user.data(), false, Util::TString(), true);
            if (managed)
                payments->WritePaymentsPreMfaStatusToDB(kPreMfaNotExpiring);
        }
    }
    payments->SetTokensManaged(managed);
    return managed;
}

bool CompareAuthIds(const Util::TString& paymentsAuthId)
{
    if (paymentsAuthId.IsEmpty())
        return true;
    const Util::TString status = CPaymentsPreMFA::GetInstance()->ReadPreMfaStatusFromDB();
    const Util::TString coreAuthId = GetUtilityForOAuth()->GetCoreAuthId(IamUserId());
    if (!(paymentsAuthId == coreAuthId))
    {
        TrackText(kAuthIdEvent, Formatted("Payments and Core Auth Ids are different. Payment-AuthId:%s, Core-AuthId:%s",
                                          paymentsAuthId.c_str(), coreAuthId.c_str())
                                    .c_str());
        return !CPaymentsPreMFA::IsPreMfaPending(status);
    }
    TrackText(kAuthIdEvent, Formatted("Payments and Core Auth Id are same. AuthId:%s", paymentsAuthId.c_str()).c_str());
    if (CPaymentsPreMFA::IsPreMfaChoiceMade(status))
    {
        // The payments choice stands for the product's own: all three choices count as made.
        WriteFlags(kCoreChoices, kAllChosen);
        return false;
    }
    return !CPaymentsPreMFA::IsPreMfaPending(status);
}

bool AdvanceCoreReminder(int choices, bool useEcrApi, int refusals)
{
    if (choices & kChoiceBits)
        return false;
    const int refused = useEcrApi ? 0x18 : 0x06;
    if ((refusals & refused) == refused)
        return false;
    // The counter in bits 5-6 runs 0, 1, 2 and back to 0, so the screen comes back every third open; a count of 3,
    // which this never writes, starts again with the answered bit set.
    const int count = (choices & kReminderBits) >> 5;
    static constexpr int kNext[] = {1 << 5, 2 << 5, 0, kAnsweredBit};
    WriteFlags(kCoreChoices, (choices & ~kReminderBits) | kNext[count]);
    return count == 0;
}

bool ShouldShowCorePreMFA(bool useEcrApi)
{
    if (!MorvCommands.Exists(kPreMfaChoiceCommand))
        RegisterPreMfaResultCommand();
    const Util::TString stored = ReadUserPreference(kCoreChoices);
    if (stored.IsEmpty())
        return true;
    const int choices = LeadingNumberOrZero(stored);
    if (!(choices & kAnsweredBit))
        return true;
    return AdvanceCoreReminder(choices, useEcrApi, ReadFlags(kCoreRefusals));
}

void SaveCoreChoice(int answer)
{
    const Util::TString stored = ReadUserPreference(kCoreChoices);
    int choices = LeadingNumberOrZero(stored);
    if (!stored.IsEmpty() && (choices & kChoiceBits))
        return;
    if (answer == 1)
    {
        WriteFlags(kCoreChoices, kAllChosen);
        return;
    }
    if (answer == 3)
    {
        // Kept as it has always been: the stored bits are masked with 135, not replaced by it.
        WriteFlags(kCoreChoices, choices & kAllChosen);
        return;
    }
    if (!(choices & kAnsweredBit))
        choices = (choices & 0x9F) | 0x20;
    choices = (choices & 0x7F) | kAnsweredBit;
    int refusals = ReadFlags(kCoreRefusals);
    if (answer == 4)
        refusals = (refusals & 0x7F) | 0x80;
    else if (answer == 5)
        refusals = (refusals & 0xFE) | 1;
    WriteFlags(kCoreRefusals, refusals);
    WriteFlags(kCoreChoices, choices);
}

void OnCompanyOpened()
{
    CPaymentsPreMFA* const payments = CPaymentsPreMFA::GetInstance();
    payments->InitPaymentUserInfo();
    const bool handled = CheckPaymentTokenExpiry();
    Util::TString authId;
    bool useEcrApi = true;
    if (OCDToUseECRAPIOrNot* const reader = OCDToUseECRAPIOrNot::GetInstance())
    {
        useEcrApi = reader->GetOcdValueForECRApi();
        payments->SetUseEcrApi(useEcrApi);
    }
    if (!handled && payments->ShouldShowPreMFA(kPreMfaFileOpen, useEcrApi, authId))
        payments->ShowPaymentsPreMFAScreen();
    if (!CompareAuthIds(authId))
        return;
    Log(Util::LogKind{2, 5}, "Entered Core flow for PRE-MFA");
    if (ShouldShowCorePreMFA(useEcrApi))
        SaveCoreChoice(GetUtilityForOAuth()->ShowPreMFAScreenForCore(IamUserId(), Util::TString(), useEcrApi,
                                                                     kCoreScreenKind, {}));
}

} // namespace PreMfaTokenExpiry
