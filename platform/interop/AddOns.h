#pragma once

// The managed add-on windows for customer relations and e-commerce, and their switches. The classes have no state on
// this side; their destructors are compiled by the bridge and marked for export.

#include "platform/windows/Types.h"
#include "tessara/export.h"

class CRMAddOnLaunch
{
public:
    TESSARA_API ~CRMAddOnLaunch();

    // The text is the add-on's own; it may be null.
    static void CRMAddOnLaunchWindow(BSTR text);
    static bool IsCRMConfigured();
    static bool iskillswitchEnabled();
    // Forgets what the add-on knew of the company file.
    static void resetCRMStatus();
};

class ECommerceAddOnLaunch
{
public:
    TESSARA_API ~ECommerceAddOnLaunch();

    static void ECommerceAddOnLaunchWindow(BSTR text);
    static bool IsECommerceConfigured();
    static bool IsECommercekillswitchEnabled();
};
