#pragma once

// What the merge-vendors window shows of a vendor beyond its own fields. A stateless object, made where it is used.

#include "platform/host/ListsLib/CName.h"
#include "platform/host/UtilitiesLib/TString.h"

class MergeVendorsUtility
{
public:
    // The five lines of the billing address, each of the first four followed by a line feed, empty ones too.
    Util::TString BuildAddressText(CName vendor);
    // "AllVendorTypes": for each type in list order its path and whether it is hidden. The output is the result.
    Util::TString& MergeVendorFetchAllVendorTypes(Util::TString& output);
};

// The vendor's type after the names of its parent types, each followed by ":"; empty for a vendor without type.
Util::TString VendorTypePath(const CName& vendor);
Util::TString VendorTypePathOf(const CVendorType& type);
