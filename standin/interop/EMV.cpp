#include "platform/interop/EMV.h"

#include "standin/control/ManagedTexts.h"

using namespace standin;

namespace {

wchar_t* Text(const Reply& reply, const char* usual)
{
    return const_cast<wchar_t*>(KeepManagedText(reply, usual));
}

} // namespace

void EMVViewModel::InitEMVParameterDownloader()
{
    Record("EMVViewModel::InitEMVParameterDownloader");
}

void EMVViewModel::ConnectDevice()
{
    Record("EMVViewModel::ConnectDevice");
}

void EMVViewModel::DisconnectDevice()
{
    Record("EMVViewModel::DisconnectDevice");
}

bool EMVViewModel::EMVIsDeviceConnected()
{
    return Ask("EMVViewModel::EMVIsDeviceConnected").Or(false);
}

void EMVViewModel::isDeviceHere()
{
    Record("EMVViewModel::isDeviceHere");
}

void EMVViewModel::GetEmvDeviceInfo()
{
    Record("EMVViewModel::GetEmvDeviceInfo");
}

wchar_t* EMVViewModel::GetConnectionMode()
{
    return Text(Ask("EMVViewModel::GetConnectionMode"), "USB");
}

void EMVViewModel::InitializeSession()
{
    Record("EMVViewModel::InitializeSession");
}

void EMVViewModel::ResetSession()
{
    Record("EMVViewModel::ResetSession");
}

void EMVViewModel::StartEMV(wchar_t* request)
{
    Record("EMVViewModel::StartEMV", request);
}

wchar_t* EMVViewModel::ProcessCardRead(wchar_t* request, HWND parent)
{
    return Text(Ask("EMVViewModel::ProcessCardRead", request, parent), "{}");
}

void EMVViewModel::CancelCheckCard()
{
    Record("EMVViewModel::CancelCheckCard");
}

void EMVViewModel::HandleAidSelecttion()
{
    Record("EMVViewModel::HandleAidSelecttion");
}

void EMVViewModel::SendOnlineProcessResult(wchar_t* result)
{
    Record("EMVViewModel::SendOnlineProcessResult", result);
}

void EMVViewModel::ShowFinalConfirmationWindow()
{
    Record("EMVViewModel::ShowFinalConfirmationWindow");
}

wchar_t* EMVViewModel::EMVProcessorResult()
{
    return Text(Ask("EMVViewModel::EMVProcessorResult"), "{}");
}

wchar_t* EMVViewModel::EMVGetCardParameters()
{
    return Text(Ask("EMVViewModel::EMVGetCardParameters"), "{}");
}

wchar_t* EMVViewModel::GetEmvTransactionData(wchar_t* request)
{
    return Text(Ask("EMVViewModel::GetEmvTransactionData", request), "{}");
}

wchar_t* EMVViewModel::EMVGetBatchData()
{
    return Text(Ask("EMVViewModel::EMVGetBatchData"), "{}");
}

wchar_t* EMVViewModel::GetDecodedTlvData(wchar_t* first, wchar_t* second)
{
    return Text(Ask("EMVViewModel::GetDecodedTlvData", first, second), "");
}
