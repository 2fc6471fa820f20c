#include "platform/interop/EInvoice.h"

#include "platform/windows/Bstr.h"
#include "platform/windows/CodePage.h"
#include "standin/control/Calls.h"
#include "standin/control/Ledger.h"
#include "standin/control/ManagedTexts.h"
#include "standin/control/Payments.h"

using namespace standin;

void EInvoiceViewModel::WritePPremfaStatusToDB(BSTR status)
{
    const std::string text = status ? AnsiFromWide(std::wstring_view(status, SysStringLen(status))) : std::string();
    if (!Fails("EInvoiceViewModel::WritePPremfaStatusToDB", text))
        The<PaymentsSignIn>().preMfaStatus = text;
}

namespace {

wchar_t* Text(const Reply& reply, const char* usual)
{
    return const_cast<wchar_t*>(KeepManagedText(reply, usual));
}

} // namespace

const wchar_t* EInvoiceViewModel::ReadPPremfaStatusFromDB()
{
    return Text(Ask("EInvoiceViewModel::ReadPPremfaStatusFromDB"), The<PaymentsSignIn>().preMfaStatus.c_str());
}

void EInvoiceViewModel::InitPaymnetUserInfo()
{
    Record("EInvoiceViewModel::InitPaymnetUserInfo");
    auto& payments = The<PaymentsSignIn>();
    payments.paymentUserInfoLoaded = payments.merchantAccount;
}

bool EInvoiceViewModel::GetPaymentUserInfo()
{
    return Ask("EInvoiceViewModel::GetPaymentUserInfo").Or(The<PaymentsSignIn>().paymentUserInfoLoaded);
}

const wchar_t* EInvoiceViewModel::GetPaymentAuthId()
{
    return Text(Ask("EInvoiceViewModel::GetPaymentAuthId"), The<PaymentsSignIn>().authId.c_str());
}

const wchar_t* EInvoiceViewModel::GetPaymetEmailAddress()
{
    return Text(Ask("EInvoiceViewModel::GetPaymetEmailAddress"), The<PaymentsSignIn>().email.c_str());
}

bool EInvoiceViewModel::AcquirePaymentsPreMFARowLock()
{
    auto& payments = The<PaymentsSignIn>();
    if (Fails("EInvoiceViewModel::AcquirePaymentsPreMFARowLock") || payments.preMfaRowLockedElsewhere)
        return false;
    ++payments.preMfaRowLocks;
    AccountOf("payments pre-sign-in row lock").Lend();
    return true;
}

void EInvoiceViewModel::ReleasePaymentsPreMFARowLock()
{
    Note("EInvoiceViewModel::ReleasePaymentsPreMFARowLock");
    auto& payments = The<PaymentsSignIn>();
    if (payments.preMfaRowLocks == 0)
        return; // the database's release of a lock not held does nothing
    --payments.preMfaRowLocks;
    AccountOf("payments pre-sign-in row lock").TakeBack();
}

void EInvoiceViewModel::ShowPreMFAScreenForPayments(BSTR email)
{
    const std::string text = email ? AnsiFromWide(std::wstring_view(email, SysStringLen(email))) : std::string();
    Record("EInvoiceViewModel::ShowPreMFAScreenForPayments", text);
    The<PaymentsSignIn>().preMfaPromptsShown.push_back(text);
}

bool EInvoiceViewModel::SignInToPayments(bool flag)
{
    return Ask("EInvoiceViewModel::SignInToPayments", flag).Or(true);
}

bool EInvoiceViewModel::MigrateEInvoiceOAuth1TokenToOAuth2()
{
    return Ask("EInvoiceViewModel::MigrateEInvoiceOAuth1TokenToOAuth2").Or(true);
}

bool EInvoiceViewModel::IsSignedInToPayments(bool flag)
{
    return Ask("EInvoiceViewModel::IsSignedInToPayments", flag).Or(false);
}

wchar_t* EInvoiceViewModel::UploadInvoiceToSelvo(wchar_t* first, wchar_t* second)
{
    return Text(Ask("EInvoiceViewModel::UploadInvoiceToSelvo", first, second), "{}");
}

wchar_t* EInvoiceViewModel::GetInvoiceUriFromSelvo(wchar_t* first, wchar_t* second)
{
    return Text(Ask("EInvoiceViewModel::GetInvoiceUriFromSelvo", first, second), "");
}

wchar_t* EInvoiceViewModel::GetUpdateInvoiceUri(wchar_t* first, wchar_t* second, int& third)
{
    const Reply reply = Ask("EInvoiceViewModel::GetUpdateInvoiceUri", first, second, third);
    if (!reply.Failed())
        third = reply.Output<int>(1, third);
    return Text(reply, "");
}

bool EInvoiceViewModel::SendVoidInvoiceStatus(wchar_t* first, wchar_t* second)
{
    return Ask("EInvoiceViewModel::SendVoidInvoiceStatus", first, second).Or(true);
}

bool EInvoiceViewModel::SendDeleteInvoiceStatus(wchar_t* invoice)
{
    return Ask("EInvoiceViewModel::SendDeleteInvoiceStatus", invoice).Or(true);
}

wchar_t* EInvoiceViewModel::GetEInvoiceL3MerchantConsent(wchar_t* request)
{
    return Text(Ask("EInvoiceViewModel::GetEInvoiceL3MerchantConsent", request), "");
}

wchar_t* EInvoiceViewModel::SetEInvoiceL3MerchantConsent(wchar_t* first, wchar_t* second)
{
    return Text(Ask("EInvoiceViewModel::SetEInvoiceL3MerchantConsent", first, second), "");
}

void EInvoiceViewModel::InitalizePaymentCache()
{
    Record("EInvoiceViewModel::InitalizePaymentCache");
}

void EInvoiceViewModel::UpdatePaymentsCacheOnPreferenceChange(bool flag)
{
    Record("EInvoiceViewModel::UpdatePaymentsCacheOnPreferenceChange", flag);
}

void EInvoiceViewModel::StartSPAMigrationCheck()
{
    Record("EInvoiceViewModel::StartSPAMigrationCheck");
}

void EInvoiceViewModel::StartSPAMigrationEligibilityCheck()
{
    Record("EInvoiceViewModel::StartSPAMigrationEligibilityCheck");
}

void EInvoiceViewModel::CancelSPAUpgradeProcess()
{
    Record("EInvoiceViewModel::CancelSPAUpgradeProcess");
}

void EInvoiceViewModel::SPAEngineCleanUp()
{
    Record("EInvoiceViewModel::SPAEngineCleanUp");
}
