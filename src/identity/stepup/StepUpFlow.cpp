#include "src/identity/stepup/StepUpFlow.h"

#include "src/foundation/Guard.h"
#include "src/identity/stepup/CurrentRealm.h"
#include "src/identity/stepup/StepUpConfig.h"
#include "src/identity/stepup/StepUpWindow.h"
#include "src/identity/stepup/TovraUser.h"
#include "src/identity/stepup/TrackerSupport.h"

FlowHolder currentFlow;

void getFlow(FlowHolder& holder, FlowHolder& out, bool ticketExpected)
{
    const FlowHolder flow = holder;
    if (flow && !flow->finished && flow->getFlowType() == TovraMFAFlow::Intrinsic)
    {
        out = flow;
        return;
    }
    holder = std::make_shared<IntrinsicMFAFlow>(ticketExpected);
    out = holder;
}

TovraMFAFlow::~TovraMFAFlow()
{
    Guarded([] { LogError("~TovraMFAFlow threw an exception"); }, [this] { resetFlow(); });
    LogInfo("StepUp: ~TovraMFA Flow. Flow completed");
}

bool TovraMFAFlow::start(TovraUser& user, const CurrentRealm&, TrackerSupport&, TovraMFAUI&, int& code)
{
    LogInfo("Step Up Entering TovraMFAFlow::start");
    active = true;
    succeeded = false;
    completionReported = false;
    finished = false;
    ticketExpected = false;
    oneTimeTicket = false;
    elevatedTicket.Clear();
    code = kFlowRan;
    return Guarded(Silently, [&] {
        authId = user.authId;
        iamUserId = user.iamUserId;
    });
}

bool TovraMFAFlow::setMFAComplete(TovraUser& user, TrackerSupport& tracker, bool outcome, const char*,
                                  const char* ticket, bool expected, bool oneTime)
{
    LogInfo("StepUp TovraMFAFlow Inside setMFAComplete");
    completionReported = true;
    ticketExpected = expected;
    if (ticket && *ticket)
        tracker.elevatedTicket = kTicketPlaceholder;
    tracker.authId = user.authId;
    tracker.trackEvent(TrackerSupport::Info, "Inside setMFAComplete", true);
    succeeded = outcome;
    if (succeeded)
    {
        tracker.trackEvent(TrackerSupport::Info, "Step Up Succeeded", true);
        if (ticketExpected && getFlowType() == Intrinsic)
        {
            oneTimeTicket = oneTime;
            elevatedTicket = ticket;
            tracker.trackEvent(TrackerSupport::Info, oneTimeTicket ? "OT Provided" : "CBT Provided", false);
        }
        authId = user.authId;
    }
    else
    {
        tracker.trackEvent(TrackerSupport::Error, "Step Up Failed", true);
        elevatedTicket.Clear();
        authId.Clear();
    }
    errorCode = user.eligibilityCode;
    return succeeded;
}

bool TovraMFAFlow::resetFlow()
{
    LogInfo("Step Up Entering TovraMFAFlow::resetFlow");
    if (!active)
        return false;
    active = false;
    succeeded = false;
    finished = true;
    errorCode = kFlowNotRun;
    elevatedTicket.Clear();
    authId.Clear();
    return true;
}

bool IntrinsicMFAFlow::start(TovraUser& user, const CurrentRealm& realm, TrackerSupport& tracker, TovraMFAUI& ui,
                             int& code)
{
    bool result = false;
    bool redirect = false;
    const auto failed = [&] {
        LogError("Step Up Exception occured in IntrinsicMFAFlow::start");
        code = kFlowFailed;
        result = false;
    };
    Guarded(failed, [&] {
        LogInfo("Step Up IntrinsicMFAFlow Entering start");
        TovraMFAFlow::start(user, realm, tracker, ui, code);
        redirect = ui.isRedirectUI();
        if (redirect)
        {
            result = true;
            code = kFlowNotRun;
        }
        else if (!canFlow(user, realm, tracker))
        {
            result = false;
            code = user.eligibilityCode;
        }
        else
        {
            result = performFlow(user, realm, tracker, ui);
            code = result ? kFlowRan : errorCode;
        }
    });
    if (!redirect)
        completeFlow(user, realm, tracker);
    LogInfo("Step Up IntrinsicMFAFlow Leaving start with errorCode = %d", code);
    return result;
}

bool IntrinsicMFAFlow::canFlow(TovraUser& user, const CurrentRealm&, TrackerSupport& tracker)
{
    LogInfo("Step Up IntrinsicMFAFlow Entering canFlow");
    if (!user.signedIn)
        return true;
    if (user.isStepUpAllowedForLoggedInTovraUser(tracker, true))
        return true;
    tracker.trackEvent(TrackerSupport::Error,
                       "StepUp Not allowed for logged in user. User Failed isStepUpAllowedForLoggedInTovraUser "
                       "criteria.",
                       true);
    return false;
}

bool IntrinsicMFAFlow::performFlow(const TovraUser& user, const CurrentRealm&, TrackerSupport& tracker, TovraMFAUI& ui)
{
    const auto failed = [this] {
        LogError("Step Up Exception occured in IntrinsicMFAFlow::performFlow");
        errorCode = kFlowFailed;
    };
    return Guarded(false, failed, [&] {
        LogInfo("Step Up IntrinsicMFAFlow Entering performFlow");
        const bool noPhone = user.registeredPhoneCount == 0;
        Util::TString plugin;
        ui.getPluginId(plugin);
        Util::TString query;
        ui.getCustomQueryStringParams(query, tracker);
        const bool oneWindow = ui.ico && user.signedIn && !user.hasUnverifiedPhone && user.registeredPhoneCount != 0;

        Util::TString address;
        StepUpConfig::getTargetMFAURL(user.authId, "", plugin, query, noPhone, oneWindow, tracker, address);
        if (address.IsEmpty())
        {
            tracker.trackEvent(TrackerSupport::Error, "Failed to get Modal StepUp URL.", false);
            errorCode = kFlowFailed;
            return false;
        }
        active = ui.show(user.signedIn, address, user.authId, tracker);
        if (succeeded)
            tracker.trackEvent(TrackerSupport::Info, "StepUp complete", false);
        else
            tracker.trackEvent(TrackerSupport::Error, "StepUp Did not complete", true);
        return succeeded;
    });
}

bool IntrinsicMFAFlow::completeFlow(TovraUser& user, const CurrentRealm&, TrackerSupport& tracker)
{
    LogInfo("Step Up IntrinsicMFAFlow Entering completeFlow");
    return Guarded(
        false, [] { LogError("Step Up Exception occured in IntrinsicMFAFlow::completeFlow"); },
        [&] {
            if (!active || completionReported)
                return true;
            if (!user.iamUserId.IsEmpty() && !user.authId.IsEmpty())
            {
                tracker.authId = user.authId;
                tracker.trackEvent(TrackerSupport::Info, "Tovra StepUp Logged In User Aborted Step Up.", true);
            }
            else
                tracker.trackEvent(TrackerSupport::Info, "Tovra StepUp UnSigned User Aborted Step Up.", true);
            return true;
        });
}
