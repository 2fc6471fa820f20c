#include "platform/interop/EInvoice.h"

#include "platform/windows/Bstr.h"
#include "platform/windows/CodePage.h"
#include "standin/control/Calls.h"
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
