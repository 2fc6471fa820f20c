#pragma once

#include "platform/host/UtilitiesLib/TString.h"

// The lending helper's reads of the open company file.
class CFundingHelper
{
public:
    class CMorvDTData
    {
    public:
        // Each empties `realmId`, then fills it with the company's realm of that kind; empty without an open file or
        // such a realm, and after a failed read. True when it is not empty.
        // The core realm's read lets an exception through; the payments realm's catches and logs it.
        static bool getCoreRealm(Util::TString& realmId);
        static bool getPaymentsRealm(Util::TString& realmId);
    };
};
