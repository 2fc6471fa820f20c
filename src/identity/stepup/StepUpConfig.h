#pragma once

// Where the step-up reads its settings: the switch that turns it on, and the remote configuration that tunes it.
// No reader throws: a missing value gives the default, and a failed read gives the default with status 1.

#include "platform/host/UtilitiesLib/TString.h"
#include "platform/windows/Types.h"

class TrackerSupport;

class StepUpConfig
{
public:
    // Who may step up, as getEligibleUserType gives it.
    enum EligibleUserType : ULONG
    {
        AllUsers = 0,
        MasterAdmins = 1,
        Admins = 2,
        Members = 3,
        AnyUser = 99,
    };

    // Status: 0 read (also when the default was used), 1 an exception ended the read.
    static bool getConfigString(const Util::TString& key1, const Util::TString& key2, Util::TString& out,
                                const Util::TString& fallback, ULONG& status);
    static bool getConfigString(const Util::TString& key1, const Util::TString& key2, const Util::TString& key3,
                                Util::TString& out, const Util::TString& fallback, ULONG& status);
    // A configured text is read for its leading digits; only an empty one gives the default.
    static bool getConfigNum(const Util::TString& key1, const Util::TString& key2, ULONG& value, const ULONG fallback,
                             ULONG& status);

    static bool isStepUpEnabled();
    static bool getDefaultStepUpLevel(ULONG& level, ULONG& status);
    static ULONG getEligibleUserType();
    static bool isPhoneMandatory();
    // Whether the step-up page is asked to collect a recovery phone.
    static bool isAddPolicyDuringCollection(bool noPhone, bool ico, ULONG& status);
    static bool getConfiguredPluginId(const Util::TString& key, const Util::TString& fallback, Util::TString& out);
    static bool getTargetPreMFACheckURL(Util::TString& out);
    static bool isDiscoveryEnabled(const Util::TString& section);
    // Empty, and false, while discovery is off for the section.
    static bool getDiscoveryForFlow(const Util::TString& section, const Util::TString& flowKey,
                                    const Util::TString& fallback, Util::TString& out);

    // The page addresses.

    // The whole step-up page address, with the escaped return address as its "redirect_url".
    static bool getTargetMFAURL(const Util::TString& authId, const Util::TString& redirectUrl,
                                const Util::TString& pluginId, const Util::TString& customQueryParams, bool noPhone,
                                bool ico, const TrackerSupport& tracker, Util::TString& out);
    static bool getStepUpURL(const Util::TString& customQueryParams, bool noPhone, bool ico, Util::TString& out);
    static bool getTargetMFAURLForRedirection(bool ico, Util::TString& out);
    static bool getSTicketType(Util::TString& out);
};
