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

        // The business facts that the remote configuration names for the lending service, as one compact JSON
        // document after a "result" of success; empty, false, when no fact is named. Failures are caught and logged.
        static bool getFactsForFundingJSON(Util::TString& facts);
    };

    class CMorvDTPayrollData
    {
    public:
        // The average monthly payroll cost report for the request; empty for an empty request or one that does not
        // read. `queryFailed`, when given, tells whether a query of the report failed.
        static Util::TString getPPPLoanEligiblityDetailsJSON(const wchar_t* request, bool* queryFailed = nullptr);
    };
};
