#pragma once

// One step-up from its start to its outcome. The process has one current flow, so that the completion report of the
// window, which arrives while the window is open, reaches the flow that opened it.

#include "platform/host/UtilitiesLib/TString.h"

#include <memory>

class CurrentRealm;
class TovraMFAUI;
class TovraUser;
class TrackerSupport;

// What start gives out, besides a user's eligibility code.
enum FlowErrorCode : int
{
    kFlowNotRun = -1, // a redirect window: the caller opens the page itself; also the code of a reset flow
    kFlowRan = 0,
    kFlowFailed = 5, // no page address, or an exception
};

class TovraMFAFlow
{
public:
    enum FlowType
    {
        Intrinsic = 1,
        Extrinsic = 2,
    };

    explicit TovraMFAFlow(bool ticketExpected) : ticketExpected(ticketExpected) {}
    virtual ~TovraMFAFlow();

    // Marks the flow active and takes the user's ids. The caller's code becomes 0.
    virtual bool start(TovraUser& user, const CurrentRealm& realm, TrackerSupport& tracker, TovraMFAUI& ui,
                       int& errorCode);
    virtual int getFlowType() = 0;

    // Records the outcome that the window reports; only an intrinsic flow keeps the ticket. Returns the outcome.
    bool setMFAComplete(TovraUser& user, TrackerSupport& tracker, bool succeeded, const char* reserved,
                        const char* ticket, bool ticketExpected, bool oneTimeTicket);
    // Ends an active flow for good. False when it was not active.
    bool resetFlow();

    Util::TString elevatedTicket;
    Util::TString authId;
    Util::TString iamUserId;
    bool ticketExpected;
    bool completionReported = false;
    bool oneTimeTicket = false;
    bool succeeded = false;
    bool active = false;
    bool finished = false;
    int errorCode = kFlowNotRun;
};

// The flow that runs the step-up itself in the window that closes itself.
class IntrinsicMFAFlow final : public TovraMFAFlow
{
public:
    using TovraMFAFlow::TovraMFAFlow;

    bool start(TovraUser& user, const CurrentRealm& realm, TrackerSupport& tracker, TovraMFAUI& ui,
               int& errorCode) override;
    int getFlowType() override { return Intrinsic; }

    bool canFlow(TovraUser& user, const CurrentRealm& realm, TrackerSupport& tracker);
    bool performFlow(const TovraUser& user, const CurrentRealm& realm, TrackerSupport& tracker, TovraMFAUI& ui);
    // Reports a window that closed without a completion report.
    bool completeFlow(TovraUser& user, const CurrentRealm& realm, TrackerSupport& tracker);
};

// For a plug-in that shows its own step-up page and reports the outcome; it lives for one call and keeps no ticket.
class ExtrinsicMFAFlow final : public TovraMFAFlow
{
public:
    using TovraMFAFlow::TovraMFAFlow;
    int getFlowType() override { return Extrinsic; }
};

using FlowHolder = std::shared_ptr<TovraMFAFlow>;

// The current flow of the process; empty at load.
extern FlowHolder currentFlow;

// The holder's flow while it is an unfinished intrinsic one; otherwise a new intrinsic flow, which replaces it.
void getFlow(FlowHolder& holder, FlowHolder& out, bool ticketExpected);
