#pragma once

// The context of one step-up call. Every message of the step-up becomes one log line and one usage event that carry
// it. The users of a tracker fill its facts in as they learn them; a ticket never goes into it, only a placeholder.

#include "platform/host/UtilitiesLib/TString.h"

class TrackerSupport
{
public:
    enum TrackerMessageType
    {
        Info = 0,
        Warning = 1,
        Error = 2,
        Entering = 3,
        Leaving = 4,
    };

    // A call of its own, with a new transaction id.
    explicit TrackerSupport(const Util::TString& apiName);
    // A call that continues an earlier one, whose transaction id its managed caller hands back.
    TrackerSupport(const Util::TString& apiName, const Util::TString& tid);

    // An empty message is dropped. The detailed form carries the context fields.
    void trackEvent(TrackerMessageType type, const Util::TString& message, bool detailed) const;

    bool signedIn = false;
    bool elevatedBeforeStepUp = false;
    bool configAvailable = false;
    bool stepUpEnabled = false;
    Util::TString result;
    Util::TString authId;
    Util::TString apiName;
    Util::TString elevatedTicket; // only ever kTicketPlaceholder
    Util::TString requestingSource;
    bool pluginContext = false; // the detailed form is the plug-in's
    Util::TString tid;
};

// What stands in a tracker for a ticket that was handed over.
inline constexpr const char* kTicketPlaceholder = "ET Placeholder";
