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

    // The lending feature's switches, read afresh from the remote configuration's section "MorvCapital" at each call,
    // each with one information line. A switch whose prerequisite is off is off without being read. Only the
    // receive-payments switch catches what the host throws; the others let it through.
    class CMorvCapitalConfig
    {
    public:
        // Only "0" and "1" mean anything; nothing configured gives the default, anything else false.
        static bool getMorvCapitalBooleanConfig(const char* section, const char* key, bool defaultValue);

        // The master switch. It, the payroll centre's and the receive-payments switch can be set locally as well.
        static bool isMorvCapitalEnabled();
        static bool isMorvCapitalPPPEnabled();
        static bool isMorvCapitalPPPForgivenessEnabled();
        static bool isMorvCapitalEnabledForCoreRealm();
        static bool launchMorvCapitalUnauthenticatedPage();
        static bool isMorvCapitalEnabledForPayroll();
        // Whether a company file without a realm may go on to have one made.
        static bool shouldContinueMorvCapitalForNoRealm();
        static bool isMorvCapitalonAppshellV2();
        static bool isMorvCapitalEnabledForReceivePayments();
    };

    // Whether the current user owns the company file; false without one.
    static bool IsCurrentUserOwner();

    // The host command "morvw:morvcapital_banner_close", which the receive-payments form's lending banner runs.
    class CmdMorvCapitalBannerClose;
};
