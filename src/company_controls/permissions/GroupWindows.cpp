// The host opens the data-level permission windows here. A managed window that fails to open is logged and
// forgotten: the host carries on without it.

#include "platform/host/CommandsUiLib/OneTimeMessages.h"
#include "platform/interop/PermissionGroups.h"
#include "src/foundation/Guard.h"
#include "tessara/company_controls.h"

// When the launch throws, the caller gets a null handle; otherwise it gets the handle that the
// managed side returned.
HWND LaunchDLPManageGroupsUI(HWND parent, int x, int y, int width, int height, const char* context)
{
    return Guarded<HWND>(
        nullptr, Complaint("LaunchDLPManageGroupsUI : Error during Launch of DLP manage groups UI."),
        [&] { return DLPGroupListInterop::LaunchDLPManageGroupsUI(parent, x, y, width, height, context); });
}

// Nothing is returned, so the caller learns of a failed launch only through the log. The request
// is handed on as it came.
void LaunchCustGroupWindow(std::pair<int, std::string> request)
{
    Guarded(Complaint("DLPUIMgr: Error during Launch of customer group DLP UI."),
            [&] { DLPCustGroupInterop::LaunchCustGroupWindow(request); });
}

void LaunchEmployeeGroupWindow(std::pair<int, std::string> request)
{
    Guarded(Complaint("DLPUIMgr: Error during Launch of employee group DLP UI."),
            [&] { DLPEmployeeGroupInterop::LaunchEmployeeGroupWindow(request); });
}

void LaunchVendorGroupWindow(std::pair<int, std::string> request)
{
    Guarded(Complaint("DLPUIMgr: Error during Launch of vendor group DLP UI."),
            [&] { DLPVendorGroupInterop::LaunchVendorGroupWindow(request); });
}

// Only an answer of exactly 1 from the host counts as true; any other number gives false.
bool ShowDLPOTMMsg(WORD id)
{
    return OneTimeMessage(nullptr, id, nullptr, nullptr, nullptr) == 1;
}
