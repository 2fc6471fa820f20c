// Each export is one call of the managed payments layer. A view model is made on the stack for its one call.

#include "platform/interop/EInvoice.h"
#include "platform/interop/EMV.h"
#include "platform/interop/InvoicePellion.h"
#include "platform/interop/LeftNavPane.h"
#include "platform/interop/PaymentsReceipt.h"
#include "tessara/payments.h"

void CancelCheckCard()
{
    EMVViewModel::CancelCheckCard();
}

void ConnectDevice()
{
    EMVViewModel::ConnectDevice();
}

void DisconnectDevice()
{
    EMVViewModel::DisconnectDevice();
}

wchar_t* EMVGetBatchData()
{
    return EMVViewModel::EMVGetBatchData();
}

wchar_t* EMVGetCardParameters()
{
    return EMVViewModel::EMVGetCardParameters();
}

bool EMVIsDeviceConnected()
{
    return EMVViewModel::EMVIsDeviceConnected();
}

wchar_t* EMVProcessorResult()
{
    return EMVViewModel::EMVProcessorResult();
}

wchar_t* GetConnectionMode()
{
    return EMVViewModel::GetConnectionMode();
}

wchar_t* GetDecodedTlvData(wchar_t* first, wchar_t* second)
{
    return EMVViewModel::GetDecodedTlvData(first, second);
}

void GetEmvDeviceInfo()
{
    EMVViewModel::GetEmvDeviceInfo();
}

wchar_t* GetEmvTransactionData(wchar_t* request)
{
    return EMVViewModel::GetEmvTransactionData(request);
}

void HandleAidSelecttion()
{
    EMVViewModel::HandleAidSelecttion();
}

void InitializeSession()
{
    EMVViewModel::InitializeSession();
}

wchar_t* ProcessCardRead(wchar_t* request, HWND parent)
{
    return EMVViewModel::ProcessCardRead(request, parent);
}

void ResetSession()
{
    EMVViewModel::ResetSession();
}

void SendOnlineProcessResult(wchar_t* result)
{
    EMVViewModel::SendOnlineProcessResult(result);
}

void ShowFinalConfirmationWindow()
{
    EMVViewModel::ShowFinalConfirmationWindow();
}

void StartEMV(wchar_t* request)
{
    EMVViewModel::StartEMV(request);
}

void isDeviceHere()
{
    EMVViewModel::isDeviceHere();
}

void CancelSPAUpgradeProcess()
{
    EInvoiceViewModel().CancelSPAUpgradeProcess();
}

wchar_t* GetEInvoiceL3MerchantConsent(wchar_t* request)
{
    return EInvoiceViewModel().GetEInvoiceL3MerchantConsent(request);
}

wchar_t* GetInvoiceURI(wchar_t* first, wchar_t* second)
{
    return EInvoiceViewModel().GetInvoiceUriFromSelvo(first, second);
}

wchar_t* GetUpdateInvoiceURI(wchar_t* first, wchar_t* second, int* third)
{
    // A caller without a place for the third value still gets the address.
    int unused = 0;
    return EInvoiceViewModel().GetUpdateInvoiceUri(first, second, third ? *third : unused);
}

void InitalizePaymentCache()
{
    EInvoiceViewModel().InitalizePaymentCache();
}

bool IsSignedInToPayments(bool flag)
{
    return EInvoiceViewModel().IsSignedInToPayments(flag);
}

void SPAEngineCleanUp()
{
    EInvoiceViewModel().SPAEngineCleanUp();
}

bool SendDeleteInvoiceStatus(wchar_t* invoice)
{
    return EInvoiceViewModel().SendDeleteInvoiceStatus(invoice);
}

bool SendVoidInvoiceStatus(wchar_t* first, wchar_t* second)
{
    return EInvoiceViewModel().SendVoidInvoiceStatus(first, second);
}

wchar_t* SetEInvoiceL3MerchantConsent(wchar_t* first, wchar_t* second)
{
    return EInvoiceViewModel().SetEInvoiceL3MerchantConsent(first, second);
}

void StartSPAMigrationCheck()
{
    EInvoiceViewModel().StartSPAMigrationCheck();
}

void StartSPAMigrationEligibilityCheck()
{
    EInvoiceViewModel().StartSPAMigrationEligibilityCheck();
}

void UpdatePaymentsCacheOnPreferenceChange(bool flag)
{
    EInvoiceViewModel().UpdatePaymentsCacheOnPreferenceChange(flag);
}

wchar_t* UploadInvoiceToSelvo(wchar_t* first, wchar_t* second)
{
    return EInvoiceViewModel().UploadInvoiceToSelvo(first, second);
}

void ShowInvoicePellionWindow()
{
    InvoicePellionViewModel().ShowInvoicePellionWindow();
}

bool UpdatePaymentsReceiptToPayAPI(wchar_t* first, wchar_t* second, wchar_t* third)
{
    return MorvPaymentsReceiptHandlerModel::UpdatePaymentsReceiptToPayAPI(first, second, third);
}

int GetLoginStateForMyApps()
{
    return LeftNavPaneViewModel().GetLoginStateForMyApps();
}

int GetMorvUserLoginState()
{
    return GetLoginStateForMyApps();
}
