#include "platform/interop/PermissionGroups.h"

#include "standin/control/Calls.h"
#include "standin/control/Windows.h"

using namespace standin;

HWND DLPGroupListInterop::LaunchDLPManageGroupsUI(HWND parent, int x, int y, int width, int height, const char* context)
{
    return LaunchWindow("DLPGroupListInterop::LaunchDLPManageGroupsUI", parent, x, y, width, height,
                        context ? context : "");
}

void DLPCustGroupInterop::LaunchCustGroupWindow(GroupWindowRequest request)
{
    Record("DLPCustGroupInterop::LaunchCustGroupWindow", request.first, request.second);
}

void DLPEmployeeGroupInterop::LaunchEmployeeGroupWindow(GroupWindowRequest request)
{
    Record("DLPEmployeeGroupInterop::LaunchEmployeeGroupWindow", request.first, request.second);
}

void DLPVendorGroupInterop::LaunchVendorGroupWindow(GroupWindowRequest request)
{
    Record("DLPVendorGroupInterop::LaunchVendorGroupWindow", request.first, request.second);
}
