#include "platform/interop/MergeVendors.h"

#include "platform/windows/Bstr.h"
#include "standin/control/Calls.h"
#include "standin/control/MergeVendors.h"

using namespace standin;

namespace {

bool Give(const char* operation, BSTR xml, int action = 0)
{
    if (Fails(std::string("MergeVendorsViewModel::") + operation, action))
        return false;
    The<MergeVendors>().given.push_back({operation, xml ? xml : L"", action});
    return true;
}

} // namespace

bool MergeVendorsViewModel::AddUpdateDeleteVendor(BSTR xml, int action)
{
    return Give("AddUpdateDeleteVendor", xml, action);
}

bool MergeVendorsViewModel::SetAllVendorTypes(BSTR xml)
{
    return Give("SetAllVendorTypes", xml);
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
    const wchar_t* selected = The<MergeVendors>().selected;
    if (Fails("MergeVendorsViewModel::GetSelectedVendorDetails") || !selected)
        return nullptr;
    return SysAllocString(selected);
}

MergeVendorsModelEventWrapper::MergeVendorsModelEventWrapper()
{
    Record("MergeVendorsModelEventWrapper");
}

bool MergeVendorsWindow::GetRunStatus()
{
    return The<MergeVendors>().running;
}

void MergeVendorsWindow::SetRunStatus(bool running)
{
    Record("MergeVendorsWindow::SetRunStatus", running);
    The<MergeVendors>().running = running;
}
