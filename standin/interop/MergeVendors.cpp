#include "platform/interop/MergeVendors.h"

#include "platform/windows/Bstr.h"
#include "standin/control/Callbacks.h"
#include "standin/control/Calls.h"
#include "standin/control/MergeVendors.h"
#include "standin/control/Windows.h"

using namespace standin;

namespace {

bool Give(const char* operation, BSTR xml, int action = 0)
{
    if (Fails(std::string("MergeVendorsViewModel::") + operation, action))
        return false;
    The<MergeVendorsView>().given.push_back({operation, xml ? xml : L"", action});
    return true;
}

} // namespace

bool MergeVendorsViewModel::AddUpdateDeleteVendor(BSTR xml, int action)
{
    return Give("AddUpdateDeleteVendor", xml, action);
}

bool MergeVendorsViewModel::SetAllVendorData(BSTR xml)
{
    return Give("SetAllVendorData", xml);
}

bool MergeVendorsViewModel::SetAllVendorTypes(BSTR xml)
{
    return Give("SetAllVendorTypes", xml);
}

bool MergeVendorsViewModel::RefreshMasterVendorEditableInfo(BSTR xml)
{
    return Give("RefreshMasterVendorEditableInfo", xml);
}

bool MergeVendorsViewModel::UpdateBalance(BSTR xml)
{
    return Give("UpdateBalance", xml);
}

bool MergeVendorsViewModel::SetSelectedVendorReadOnlyDetails(BSTR xml)
{
    return Give("SetSelectedVendorReadOnlyDetails", xml);
}

bool MergeVendorsViewModel::SetSelectedVendorTransactionDetails(BSTR xml)
{
    return Give("SetSelectedVendorTransactionDetails", xml);
}

BSTR MergeVendorsViewModel::GetSelectedVendorDetails()
{
    const wchar_t* selected = The<MergeVendorsView>().selected;
    if (Fails("MergeVendorsViewModel::GetSelectedVendorDetails") || !selected)
        return nullptr;
    return SysAllocString(selected);
}

MergeVendorsModelEventWrapper::MergeVendorsModelEventWrapper()
{
    Record("MergeVendorsModelEventWrapper");
}

HWND MergeVendorsWindow::LaunchMergeVendorsForm(HWND parent, int x, int y, int width, int height)
{
    const HWND window =
        standin::LaunchWindow("MergeVendorsWindow::LaunchMergeVendorsForm", parent, x, y, width, height);
    if (window)
        The<MergeVendorsView>().running = true;
    return window;
}

void MergeVendorsWindow::LaunchMergeVendorsWindow()
{
    Record("MergeVendorsWindow::LaunchMergeVendorsWindow");
    The<MergeVendorsView>().running = true;
}

bool MergeVendorsWindow::GetRunStatus()
{
    return The<MergeVendorsView>().running;
}

void MergeVendorsWindow::SetRunStatus(bool running)
{
    Record("MergeVendorsWindow::SetRunStatus", running);
    The<MergeVendorsView>().running = running;
}

void RegisterForMergeVendorsLoadCommand(void (*callback)())
{
    RegisterCallback(__func__, callback);
}

void RegisterForMergeVendorsCloseCommand(void (*callback)())
{
    RegisterCallback(__func__, callback);
}
