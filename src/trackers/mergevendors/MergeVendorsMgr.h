#pragma once

// The merge-vendors window's data side: what it loads and what it shows of the vendors picked.
class MergeVendorsMgr
{
public:
    // The window's load callback: every vendor that may be merged, with the vendor types. The change listener is
    // stopped during the load and started after it. Nothing escapes.
    static void OnMergeVendorsAllVendorLoadCommand();
};
