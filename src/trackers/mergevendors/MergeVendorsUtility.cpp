#include "src/trackers/mergevendors/MergeVendorsUtility.h"

Util::TString MergeVendorsUtility::BuildAddressText(CName vendor)
{
    Util::TString text;
    for (int line = 0; line < CName::kAddressLines; ++line)
    {
        text += vendor.GetAddr(line);
        if (line + 1 < CName::kAddressLines)
            text += "\n";
    }
    return text;
}

Util::TString VendorTypePath(const CName& vendor)
{
    const CVendorType type = vendor.GetVendType();
    const Util::TString own = type.IsValid() ? type.GetName() : "";
    Util::TString gathered;
    for (CVendorType parent = type.GetParent(); parent.IsValid(); parent = parent.GetParent())
    {
        Util::TString before;
        before.Format("%s%s%s", parent.GetName(), ":", gathered);
        gathered = before;
    }
    Util::TString path;
    path.Format("%s%s", gathered, own);
    return path;
}
