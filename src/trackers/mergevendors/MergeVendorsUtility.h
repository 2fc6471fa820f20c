#pragma once

// What the merge-vendors window shows of a vendor beyond its own fields. A stateless object, made where it is used.

#include "platform/host/ListsLib/CName.h"
#include "platform/host/UtilitiesLib/TString.h"

class MergeVendorsUtility
{
public:
    // The five lines of the billing address, each of the first four followed by a line feed, empty ones too.
    Util::TString BuildAddressText(CName vendor);
};

// The vendor's type after the names of its parent types, each followed by ":"; empty for a vendor without type.
Util::TString VendorTypePath(const CName& vendor);
