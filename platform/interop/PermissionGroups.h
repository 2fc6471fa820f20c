#pragma once

// The managed windows of data-level permissions: the list of groups, and a group of customers, employees or vendors.

#include "platform/windows/Types.h"

#include <string>
#include <utility>

// What a group window is opened on: the meaning of the number and the text is the windows' own.
using GroupWindowRequest = std::pair<int, std::string>;

struct DLPGroupListInterop
{
    static HWND LaunchDLPManageGroupsUI(HWND parent, int x, int y, int width, int height, const char* context);
};

struct DLPCustGroupInterop
{
    static void LaunchCustGroupWindow(GroupWindowRequest request);
};

struct DLPEmployeeGroupInterop
{
    static void LaunchEmployeeGroupWindow(GroupWindowRequest request);
};

struct DLPVendorGroupInterop
{
    static void LaunchVendorGroupWindow(GroupWindowRequest request);
};
