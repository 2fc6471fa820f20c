// The host's and the windows' ways into a step-up.

#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "src/identity/stepup/CurrentRealm.h"
#include "src/identity/stepup/ElevatedSession.h"
#include "src/identity/stepup/StepUpConfig.h"
#include "src/identity/stepup/StepUpFlow.h"
#include "src/identity/stepup/StepUpText.h"
#include "src/identity/stepup/StepUpWindow.h"
#include "src/identity/stepup/TovraUser.h"
#include "src/identity/stepup/TrackerSupport.h"
#include "tessara/identity.h"

namespace {

enum EntryCode : int
{
    kStepUpDisabled = 3,
    kBadRedirectLength = 7,
};

// The redirect address holds 1 to 1024 characters.
constexpr UINT kLongestRedirect = 1024;

void TrackRealm(TrackerSupport& tracker, const CurrentRealm& realm, bool detailed)
{
    const char* text = !realm.available()  ? "Attempting Step Up Without Realm"
                       : realm.isCoreRealm ? "Attempting Step Up With Core Realm"
                                           : "Attempting Step Up With Payment Realm";
    tracker.trackEvent(TrackerSupport::Info, text, detailed);
}

// The current flow unless a plug-in's own step-up is meant, or there is none: then a flow for this call alone.
FlowHolder FlowForReport(int flowType)
{
    if (!currentFlow || flowType == TovraMFAFlow::Extrinsic)
        return std::make_shared<ExtrinsicMFAFlow>(false);
    return currentFlow;
}

// What the tracker is told of the user before the step-up. `detailed` is for the user who is not signed in.
void NoteSignedInUser(TovraUser& user, TrackerSupport& tracker, bool detailed)
{
    if (user.signedIn)
    {
        LogInfo("StepUp: User is already signed in.");
        tracker.trackEvent(TrackerSupport::Info, "StepUp User has signed in before stepUp", true);
        if (user.isSteppedUp())
        {
            tracker.elevatedBeforeStepUp = true;
            tracker.authId = user.authId;
            tracker.trackEvent(TrackerSupport::Warning, "StepUp: User has already stepped up before starting", true);
        }
    }
    else
    {
        LogInfo("StepUp Doing user sign in before stepUp, since user is not signedin.");
        tracker.trackEvent(TrackerSupport::Info, "StepUp Doing user sign in before stepUp, since user is not signedin",
                           detailed);
    }
}

// Shows the page; with runFlow the current flow follows it and its outcome is the result.
bool ShowPage(TovraMFAUI& ui, TovraUser& user, const CurrentRealm& realm, TrackerSupport& tracker,
              const Util::TString& address, bool runFlow, FlowHolder& flow, int& code)
{
    if (!runFlow)
        return ui.show(user.signedIn, address, user.authId, tracker);
    getFlow(currentFlow, flow, true);
    flow->start(user, realm, tracker, ui, code);
    return ui.show(user.signedIn, address, user.authId, tracker) && flow->succeeded;
}

// What one call of doMFAFlow or doMFAFlowAndRedirect keeps from its entry to its leaving: its tracker, which is told
// of the entry, the caller's code, which starts at 0, the result, false until the step-up succeeds, and the flow that
// the call takes, if any.
struct StepUpCall
{
    StepUpCall(const char* apiName, int& code) : apiName(apiName), tracker(apiName), code(code)
    {
        tracker.trackEvent(TrackerSupport::Entering, Formatted("Inside %s", apiName), false);
        code = 0;
    }

    // An exception in the body is tracked, with context, and leaves the result as the body left it.
    template <class Body>
    void Run(Body body)
    {
        Guarded([this] { tracker.trackEvent(TrackerSupport::Error, Formatted("Exception in %s", apiName), true); },
                body);
    }

    // False, with code 3, while the step-up is switched off.
    bool Enabled()
    {
        if (!StepUpConfig::isStepUpEnabled())
        {
            LogError("StepUp Not doing MFA since it is disabled.");
            code = kStepUpDisabled;
            return false;
        }
        tracker.stepUpEnabled = true;
        return true;
    }

    // Ends the flow that the call took, so that the next call starts a new one.
    void EndFlow()
    {
        if (flow)
            Guarded(Silently, [this] { flow->resetFlow(); });
    }

    const char* apiName;
    TrackerSupport tracker;
    int& code;
    bool result = false;
    FlowHolder flow;
};

// The ticket and the auth id are handed back together or not at all, and only then is the step-up a success for the
// caller.
void HandBackSession(const TovraMFAFlow& flow, wchar_t*& elevatedTicket, wchar_t*& authId, bool& oneTimeTicket)
{
    const ElevatedSession session(flow.elevatedTicket, flow.iamUserId, flow.authId, flow.oneTimeTicket);
    Bstr ticket = NewBstr(session.elevatedTicket);
    Bstr owner = NewBstr(session.authId);
    elevatedTicket = ticket.Detach();
    authId = owner.Detach();
    oneTimeTicket = session.oneTimeTicket;
}

// The redirect address holds 1 to 1024 characters; otherwise the call ends with code 7.
bool RedirectLengthFits(wchar_t* redirectUrl, const TrackerSupport& tracker, int& code)
{
    // An empty address wraps round to the largest length.
    const UINT length = redirectUrl ? SysStringLen(redirectUrl) : 0;
    if (length - 1 <= kLongestRedirect - 1)
        return true;
    LogError("Step Up: MFA Failed. Invalid Input Parameter. Redirect URL not between expected size");
    tracker.trackEvent(TrackerSupport::Error,
                       "Step Up: MFA Failed. Invalid Input Parameter. Redirect URL is not between expected size",
                       false);
    code = kBadRedirectLength;
    return false;
}

// A signed-in user must pass the eligibility test before the redirecting page opens; a user who is not signed in
// goes on, since the page signs the user in first. A refusal ends the call with the user's eligibility code.
bool UserMayGoOn(TovraUser& user, TrackerSupport& tracker, int& code)
{
    if (!user.signedIn)
    {
        NoteSignedInUser(user, tracker, true);
        return true;
    }
    tracker.authId = user.authId;
    if (user.isStepUpAllowedForLoggedInTovraUser(tracker, true))
        NoteSignedInUser(user, tracker, true);
    else
        LogError("doMFAFlowAndRedirect Failed. User failed Eligibility citeria");
    if (user.eligibilityCode == kEligible)
        return true;
    code = user.eligibilityCode;
    LogError("doMFAFlowAndRedirect Failed. User failed Eligibility citeria with code %d. Will not continue", code);
    return false;
}

// The redirecting page's address, with the window's own query and plug-in id. False when it cannot be made.
bool RedirectPageAddress(TovraMFARedirectUI& ui, const TovraUser& user, wchar_t* redirectUrl, TrackerSupport& tracker,
                         Util::TString& address)
{
    Util::TString query;
    ui.getCustomQueryStringParams(query, tracker);
    Util::TString plugin;
    ui.getPluginId(plugin);
    const bool noPhone = !user.signedIn || user.registeredPhoneCount == 0;
    const bool oneWindow = ui.ico && user.signedIn && !user.hasUnverifiedPhone && !noPhone;
    return StepUpConfig::getTargetMFAURL(user.authId, FromBstr(redirectUrl), plugin, query, noPhone, oneWindow, tracker,
                                         address);
}

} // namespace

bool isStepUpEnabled()
{
    return StepUpConfig::isStepUpEnabled();
}

bool doMFAFlow(wchar_t* pluginId, wchar_t* customPluginContext, wchar_t*& elevatedTicket, wchar_t*& authId,
               bool& oneTimeTicket, int& code)
{
    LogInfo("StepUp API call doMFAFlow");
    oneTimeTicket = false;
    StepUpCall call("doMFAFlow", code);
    call.Run([&] {
        const CurrentRealm realm;
        TrackRealm(call.tracker, realm, false);
        if (!call.Enabled())
            return;
        LogInfo("Step Up: Step Up is enabled.");
        TovraUser user;
        user.loadUserDetails(false);
        call.tracker.signedIn = user.signedIn;
        getFlow(currentFlow, call.flow, true);
        NoteSignedInUser(user, call.tracker, false);
        // The flow tests the user's eligibility itself.
        TovraMFAAndCloseUI ui(true, true, nullptr);
        ui.pluginId = FromBstr(pluginId);
        ui.customPluginContext = FromBstr(customPluginContext);
        if (!call.flow->start(user, realm, call.tracker, ui, code))
            return;
        HandBackSession(*call.flow, elevatedTicket, authId, oneTimeTicket);
        call.result = true;
    });
    if (call.result)
        call.tracker.trackEvent(TrackerSupport::Info, "User completed Step Up", true);
    else
        call.tracker.trackEvent(TrackerSupport::Error, "User failed to complete Step Up", true);
    call.EndFlow();
    LogInfo("Leaving doMFAFlow");
    return call.result;
}

bool doMFAFlowAndRedirect(wchar_t* redirectUrl, wchar_t* title, wchar_t* pluginId, wchar_t* customPluginContext,
                          int& code, bool runFlow, wchar_t* requestingSource)
{
    LogInfo("StepUp API call doMFAFlowAndRedirect");
    StepUpCall call("doMFAFlowAndRedirect", code);
    call.tracker.requestingSource = FromBstr(requestingSource);
    call.Run([&] {
        const CurrentRealm realm;
        TrackRealm(call.tracker, realm, true);
        if (!call.Enabled() || !RedirectLengthFits(redirectUrl, call.tracker, code))
            return;
        LogInfo("Step Up: Step Up is enabled.");
        TovraUser user;
        user.loadUserDetails(false);
        call.tracker.signedIn = user.signedIn;
        if (!UserMayGoOn(user, call.tracker, code))
            return;
        const Util::TString narrowTitle = FromBstr(title);
        TovraMFARedirectUI ui(runFlow, true, narrowTitle.c_str());
        ui.pluginId = FromBstr(pluginId);
        ui.customPluginContext = FromBstr(customPluginContext);
        Util::TString address;
        if (RedirectPageAddress(ui, user, redirectUrl, call.tracker, address))
            call.result = ShowPage(ui, user, realm, call.tracker, address, runFlow, call.flow, code);
    });
    if (runFlow)
        call.EndFlow();
    if (call.result)
        call.tracker.trackEvent(TrackerSupport::Info, "User succeeded doMFAFlowAndRedirect", false);
    else
        call.tracker.trackEvent(TrackerSupport::Error, "User failed doMFAFlowAndRedirect", false);
    LogInfo("Leaving doMFAFlowAndRedirect with error code = %d", code);
    return call.result;
}

bool performPluginStepUp(wchar_t* url, wchar_t* pluginId, wchar_t* customPluginContext, bool runFlow,
                         wchar_t* requestingSource)
{
    bool result = false;
    FlowHolder flow;
    Guarded([] { LogError("StepUp API call performPluginStepUp test function threw exception"); },
            [&] {
                TrackerSupport tracker("TestFunc: performPluginStepUp");
                tracker.requestingSource = FromBstr(requestingSource);
                const CurrentRealm realm;
                TovraUser user;
                user.loadUserDetails(false);
                TovraMFARedirectUI ui(runFlow, true, "Extrinsic MFA Tester");
                ui.pluginId = FromBstr(pluginId);
                ui.customPluginContext = FromBstr(customPluginContext);
                Util::TString query;
                ui.getCustomQueryStringParams(query, tracker);
                const Util::TString page = FromBstr(url);
                const Util::TString address = query.IsEmpty() ? Formatted("%s&userId=%s", page, user.authId)
                                                              : Formatted("%s&userId=%s&%s", page, user.authId, query);
                int code = 0;
                result = ShowPage(ui, user, realm, tracker, address, runFlow, flow, code);
            });
    if (runFlow && flow)
        Guarded(Silently, [&] { flow->resetFlow(); });
    return result;
}

bool setMFAComplete(bool succeeded, const char* reserved, const char* elevatedTicket, bool ticketExpected, int flowType,
                    bool oneTimeTicket, const char* tid)
{
    LogInfo("StepUp API call setMFAComplete");
    bool result = false;
    Guarded([] { LogError("StepUp Exception occured in setMFAComplete"); },
            [&] {
                TrackerSupport tracker("setMFAComplete", tid);
                tracker.pluginContext = true;
                // A reported failure stops here, so the flow that opened the window counts it as abandoned.
                if (!succeeded)
                    return;
                const FlowHolder flow = FlowForReport(flowType);
                TovraUser user;
                user.loadUserDetails(false);
                result = flow->setMFAComplete(user, tracker, succeeded, reserved, elevatedTicket, ticketExpected,
                                              oneTimeTicket);
            });
    return result;
}

bool isStepUpAllowedForLoggedInTovraUser(int flowType, int* eligibilityCode, bool checkPhone, int* registeredPhoneCount,
                                         bool* hasUnverifiedPhone, const char* tid)
{
    LogInfo("StepUp API call isStepUpAllowedForLoggedInTovraUser");
    bool allowed = false;
    TrackerSupport tracker("isStepUpAllowedForLoggedInTovraUser", tid);
    const auto failed = [&] {
        tracker.trackEvent(TrackerSupport::Error, "Exception occured. Abondoning check", false);
    };
    Guarded(failed, [&] {
        if (!eligibilityCode || !registeredPhoneCount)
        {
            LogError("StepUp API isStepUpAllowedForLoggedInTovraUser. Invalid Parameter received");
            return;
        }
        *eligibilityCode = 0;
        TovraUser user;
        user.loadUserDetails(false);
        *registeredPhoneCount = 0;
        allowed = user.isStepUpAllowedForLoggedInTovraUser(tracker, checkPhone);
        if (allowed)
            *registeredPhoneCount = user.registeredPhoneCount;
        else
            *eligibilityCode = user.eligibilityCode;
        if (hasUnverifiedPhone)
            *hasUnverifiedPhone = user.hasUnverifiedPhone;
        FlowForReport(flowType)->errorCode = *eligibilityCode;
    });
    return allowed;
}
