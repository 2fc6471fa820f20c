#pragma once

// The managed merge-vendors window.

#include "platform/windows/Types.h"

// A handle onto the window's one view model. Every operation answers false when it is refused; texts stay the
// caller's.
class MergeVendorsViewModel
{
public:
    bool AddUpdateDeleteVendor(BSTR xml, int action);
    bool SetAllVendorData(BSTR xml);
    bool SetAllVendorTypes(BSTR xml);
    bool RefreshMasterVendorEditableInfo(BSTR xml);
    bool UpdateBalance(BSTR xml);
    bool SetSelectedVendorReadOnlyDetails(BSTR xml);
    bool SetSelectedVendorTransactionDetails(BSTR xml);
    // The vendors the user has picked, as XML that the caller frees; null when there are none.
    BSTR GetSelectedVendorDetails();
};

// Constructing one hooks the view model's events, for good.
struct MergeVendorsModelEventWrapper
{
    MergeVendorsModelEventWrapper();
};

struct MergeVendorsWindow
{
    static HWND LaunchMergeVendorsForm(HWND parent, int x, int y, int width, int height);
    static void LaunchMergeVendorsWindow();
    static bool GetRunStatus();
    static void SetRunStatus(bool running);
};

void RegisterForMergeVendorsLoadCommand(void (*callback)());
void RegisterForMergeVendorsCloseCommand(void (*callback)());
