#include "src/payments/premfa/PaymentsPreMFA.h"

#include "platform/host/AppServicesLib/System.h"
#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/CommandsUiLib/MorvCommand.h"
#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/MerchantLib/CreditCardPayment.h"
#include "platform/host/SettingsLib/Permissions.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/ToolsLib/Notify.h"
#include "platform/interop/EInvoice.h"
#include "platform/interop/OAuth2Header.h"
#include "src/foundation/FirstUse.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/Owner.h"
#include "src/foundation/Settings.h"
#include "src/foundation/Text.h"
#include "src/identity/oauth/UtilityForOAuth.h"
#include "src/identity/premfa/PreMfaResult.h"

#include <initializer_list>

namespace {

FirstUse<CPaymentsPreMFA> g_instance;

constexpr const char* kIniSection = "PAYMENT_PREMFA";
constexpr const char* kFileOpenCount = "PreMFA_On_File_Open";

bool IsOneOf(const Util::TString& status, std::initializer_list<const char*> statuses)
{
    for (const char* text : statuses)
        if (EqualsExactly(status, text))
            return true;
    return false;
}

// 3 stands in for a threshold that the ini leaves at 0.
int Threshold(const char* key)
{
    const int value = IniNumber(kIniSection, key, 0);
    return value == 0 ? 3 : value;
}

// Holds the status's row lock for the scope in a multi-user file, and gives it up however the scope ends. Outside
// multi-user mode nobody else can change the status, so no lock is taken and the scope may go on.
class StatusRowLock
{
public:
    StatusRowLock()
        : m_multiUser(MultiUserMode()), m_held(!m_multiUser || EInvoiceViewModel().AcquirePaymentsPreMFARowLock())
    {
    }
    StatusRowLock(const StatusRowLock&) = delete;
    StatusRowLock& operator=(const StatusRowLock&) = delete;
    ~StatusRowLock()
    {
        if (m_multiUser && m_held)
            EInvoiceViewModel().ReleasePaymentsPreMFARowLock();
    }

    // False when another user holds the lock: the status must not change.
    bool Held() const { return m_held; }

private:
    bool m_multiUser;
    bool m_held;
};

// Reads the thresholds at each open, and forgets the counters in memory at each close.
class PaymentsPreMFAListener : public CNotify<CNotifyDataCloseSystem>, public CNotify<CNotifyDataOpenSystem>
{
    void OnNotify(const CNotifyDataCloseSystem&) override { CPaymentsPreMFA::DeleteInstance(); }

    void OnNotify(const CNotifyDataOpenSystem&) override
    {
        CPaymentsPreMFA* const payments = CPaymentsPreMFA::GetInstance();
        payments->fileOpenThreshold = Threshold("FILE_OPEN_COUNTER");
        payments->eInvoiceThreshold = Threshold("EINVOICE_OPEN_COUNTER");
    }
};

PaymentsPreMFAListener g_listener;

} // namespace

CPaymentsPreMFA* CPaymentsPreMFA::GetInstance()
{
    return &g_instance.Get();
}

void CPaymentsPreMFA::DeleteInstance()
{
    g_instance.Release();
}

void CPaymentsPreMFA::WritePaymentsPreMfaStatusToDB(const Util::TString& status)
{
    const Bstr text = ToSystemBstr(status);
    EInvoiceViewModel().WritePPremfaStatusToDB(text.Get());
}

bool CPaymentsPreMFA::IsPreMfaChoiceMade(const Util::TString& status)
{
    return IsOneOf(status, {kPreMfaUseThisEmail, kPreMfaUseDifferentEmail, kPreMfaEcrRequested, kPreMfaDoNotShow});
}

bool CPaymentsPreMFA::IsPreMfaPending(const Util::TString& status)
{
    return IsOneOf(status, {kPreMfaNoAction, kPreMfaEcrPage});
}

bool CPaymentsPreMFA::IsTokenNotExpiring(const Util::TString& status)
{
    return IsOneOf(status, {"", kPreMfaNotExpiring});
}

Util::TString CPaymentsPreMFA::GetPaymentAuthId()
{
    EInvoiceViewModel viewModel;
    return viewModel.GetPaymentUserInfo() ? Util::TString(ToNarrow(viewModel.GetPaymentAuthId())) : Util::TString();
}

Util::TString CPaymentsPreMFA::GetPaymentEmailAddress()
{
    EInvoiceViewModel viewModel;
    return viewModel.GetPaymentUserInfo() ? Util::TString(ToNarrow(viewModel.GetPaymetEmailAddress()))
                                          : Util::TString();
}

Util::TString CPaymentsPreMFA::ReadPreMfaStatusFromDB()
{
    return Util::TString(ToNarrow(EInvoiceViewModel().ReadPPremfaStatusFromDB()));
}

void CPaymentsPreMFA::InitPaymentUserInfo()
{
    EInvoiceViewModel().InitPaymnetUserInfo();
}

Util::TString CPaymentsPreMFA::GetECRSubmissionStatus(const Util::TString& email)
{
    Util::TString status;
    if (email.IsEmpty())
        return status;
    const Bstr none = ToBstr("");
    const Bstr address = ToBstr(email);
    const Bstr answer(OAuth2HeaderInterop().GetECRSubmissionstatus(none.Get(), address.Get()));
    AssignTStringFromBstr(status, answer.Get());
    return status;
}

bool CPaymentsPreMFA::IsPaymentsSignInApplicable()
{
    if (!CreditCardPayment::UserHasMAS())
        return false;
    const PrefsTag* const preferences = PrefGetPrefHandle();
    if (!preferences || !preferences->GetAutoLogonToServices())
        return false;
    Util::TString migrated;
    static_cast<void>(DBPreferences::GetCompanyDBPreference("KEINVOICE_MIGRATEOAUTH1TOOAUTH2", migrated));
    return migrated == "1";
}

bool CPaymentsPreMFA::HasPreMFAPermission()
{
    // Asked without a message to the user; the host's own mode is put back however the question ends.
    const int previous = PermissionSetErrorMode(1);
    const ScopeExit restore([previous] { PermissionSetErrorMode(previous); });
    return FeaturePermissionAvailable(static_cast<ProgramFeature>(1), UserAction::Create, true);
}

bool CPaymentsPreMFA::IsEligibleForPreMFA()
{
    return IsPaymentsSignInApplicable() && HasPreMFAPermission();
}

bool CPaymentsPreMFA::CheckOpenCounter(int accessPoint)
{
    int threshold = eInvoiceThreshold;
    int count = 0;
    if (accessPoint == kPreMfaFileOpen)
    {
        threshold = fileOpenThreshold;
        Util::TString stored = ReadCompanyPreference(kFileOpenCount);
        if (stored.IsEmpty())
        {
            stored = "0";
            static_cast<void>(WriteCompanyPreference(kFileOpenCount, "0"));
        }
        count = LeadingNumberOrZero(stored);
    }
    else
        count = accessPoint == kPreMfaEInvoice ? eInvoiceCounter : otherCounter;

    bool due = false;
    int next = count + 1;
    if (count >= threshold || (count == 0 && accessPoint == kPreMfaFileOpen))
    {
        next = 1;
        due = true;
    }

    if (accessPoint == kPreMfaFileOpen)
        static_cast<void>(WriteCompanyPreference(kFileOpenCount, Formatted("%d", next).c_str()));
    else if (accessPoint == kPreMfaEInvoice)
        eInvoiceCounter = next;
    else
        otherCounter = next;
    return due;
}

bool CPaymentsPreMFA::CheckPageCount(bool preMfaPage)
{
    const char* const key = preMfaPage ? "PREMFA_PAGE_COUNT" : "ECR_PAGE_COUNT";
    const Util::TString stored = ReadCompanyPreference(key);
    // Only exactly "3" ends the count; any other text counts on from the number it begins with.
    if (stored == "3")
        return false;
    const int next = stored.IsEmpty() ? 1 : LeadingNumberOrZero(stored) + 1;
    static_cast<void>(WriteCompanyPreference(key, Formatted("%d", next).c_str()));
    return next != 3;
}

void CPaymentsPreMFA::ApplyCoreChoice(const Util::TString& authId, Util::TString& status)
{
    if (!(authId == GetUtilityForOAuth()->GetCoreAuthId(Util::TString())))
        return;
    const StatusRowLock lock;
    if (!lock.Held())
        return;
    static constexpr const char* kChoices[] = {nullptr, kPreMfaUseThisEmail, kPreMfaUseDifferentEmail,
                                               kPreMfaEcrRequested};
    const int choice = LeadingNumberOrZero(ReadUserPreference("COREPREMFAPOS")) & 3;
    if (const char* const chosen = kChoices[choice])
    {
        WritePaymentsPreMfaStatusToDB(chosen);
        status = chosen;
    }
}

void CPaymentsPreMFA::UpdatePreMfaStatus(bool useEcrApi, Util::TString& status)
{
    if (!status.IsEmpty() && !IsPreMfaPending(status))
        return;
    const StatusRowLock lock;
    if (!lock.Held())
        return;

    // A status left on the ECR page counts its pages; after the third it is not shown again.
    const auto afterEcrPage = [&](bool preMfaPage) {
        return CheckPageCount(preMfaPage) ? Util::TString(kPreMfaNoAction) : Util::TString(kPreMfaDoNotShow);
    };
    Util::TString next;
    if (useEcrApi)
    {
        if (const Util::TString email = GetPaymentEmailAddress(); !email.IsEmpty())
        {
            const Util::TString submitted = GetECRSubmissionStatus(email);
            if (submitted == "true")
                next = kPreMfaEcrRequested;
            else if (submitted == "false")
                next = status.IsEmpty() ? kPreMfaNotExpiring : kPreMfaNoAction;
            else if (status.IsEmpty())
                next = kPreMfaNotExpiring;
            else if (EqualsExactly(status, kPreMfaEcrPage))
                next = afterEcrPage(false);
        }
    }
    else if (status.IsEmpty())
        next = kPreMfaNotExpiring;
    else if (EqualsExactly(status, kPreMfaEcrPage))
        next = afterEcrPage(true);

    // Also an empty status is written: it clears one left without action.
    WritePaymentsPreMfaStatusToDB(next);
    status = next;
}

bool CPaymentsPreMFA::ShouldShowPreMFA(int accessPoint, bool useEcrApi, Util::TString& authId)
{
    const PrefsTag* const preferences = PrefGetPrefHandle();
    if (!IsPaymentsSignInApplicable() || (preferences && preferences->GetIsAccntntCopy()))
        return false;
    if (!HasPreMFAPermission() || tokensManaged)
        return false;
    if (accessPoint == kPreMfaFileOpen)
        authId = GetPaymentAuthId();
    Util::TString status = ReadPreMfaStatusFromDB();
    if (IsTokenNotExpiring(status) || IsPreMfaPending(status))
    {
        if (!CheckOpenCounter(accessPoint))
            return false;
        ApplyCoreChoice(authId, status);
        UpdatePreMfaStatus(useEcrApi, status);
    }
    return !IsPreMfaChoiceMade(status);
}

void CPaymentsPreMFA::ShowPaymentsPreMFAScreen()
{
    if (!MorvCommands.Exists(kPreMfaChoiceCommand))
        RegisterPreMfaResultCommand();
    const Util::TString email = GetPaymentEmailAddress();
    if (email.IsEmpty())
        return;
    const Bstr address = ToBstr(email);
    EInvoiceViewModel().ShowPreMFAScreenForPayments(address.Get());
}
