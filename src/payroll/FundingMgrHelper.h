#pragma once

#include "platform/host/UtilitiesLib/Status.h"
#include "platform/host/UtilitiesLib/TString.h"
#include "platform/windows/Types.h"

// The lending helper's reads of the open company file.
class CFundingHelper
{
public:
    class CMorvDTData
    {
    public:
        // Which of the company file's realms a lending page is opened for. It decides only which realm id the log
        // lines and usage events carry; any value but these two is none.
        enum OfferingRealmType : int
        {
            NoRealm = 0,
            CoreRealm = 1,
            PaymentsRealm = 2,
        };

        // Whether the lending pages have been shown for this company file: its preference holds "1". False, and a
        // failed status, without an open file.
        static bool ReadPrefMorvCapitalVisited();
        static Util::Status WritePrefMorvCapitalVisited(bool visited);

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

    // The lending pages' addresses, from the remote configuration, with a built-in address for each that has none.
    // The first four are read in the app shell's cloud environment; a failed read is logged and gives what was read
    // by then. The market place's is read plainly and lets a failure through.
    static Util::TString GetMorvCapitalPPPForgivenessURL();
    static Util::TString GetMorvCapitalPPPURL();
    static Util::TString GetMorvCapitalURL();
    static Util::TString GetMorvCapitalUnauthenticatedURL();
    static Util::TString GetMorvMarketPlaceURL();

    // Each opens one page through a host command and gives its result, below 0 on failure; E_FAIL when something
    // failed before the command ran. A page that opened is logged and tracked.
    using RealmType = CMorvDTData::OfferingRealmType;
    static LONG LaunchMorvaneCapitalDirectLending(int authType, RealmType realmType, const Util::TString& url);
    static LONG LaunchMorvaneCapitalPPP(int authType, RealmType realmType, const Util::TString& url,
                                        const Util::TString& kind);
    static LONG LaunchMorvaneCapitalLearnMorepage(RealmType realmType, const Util::TString& url);
    static LONG LaunchMorvaneCapitalMarketPlace(RealmType realmType, const Util::TString& url);

    // An error line naming the realm: `realmId`, or when that is empty the company file's realm of that type.
    static void LogError(RealmType realmType, const Util::TString& realmId, Util::TString errorType,
                         Util::TString errorMessage);
    // The lending usage event, naming the realm as LogError does, and the caller's access point and tracking code
    // when it has both.
    static void TrackEventForFundedRealm(RealmType realmType, const Util::TString& realmId,
                                         const Util::TString& eventText, const Util::TString& src,
                                         const Util::TString& track);

    // Which lending page opens for the user and the company file: the loan pages, or the PPP pages for a loan type
    // of "ppp" or "ppp_forgiveness". The result is the page launch's, or E_FAIL when none opened.
    static LONG performMorvCapitalCommand(const Util::TString& src, const Util::TString& track);
    static LONG performMorvCapitalPPPCommand(const Util::TString& src, const Util::TString& track,
                                             const Util::TString& loanType);

    // The host command "morvw:morvcapital_banner_close", which the receive-payments form's lending banner runs.
    class CmdMorvCapitalBannerClose;
};
