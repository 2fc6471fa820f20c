#include "src/identity/stepup/TrackerSupport.h"

#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "src/foundation/tracking/Tracking.h"

namespace {

constexpr const char* kFunction = "MorvDT Step Up";

const char* YesNo(bool value)
{
    return value ? "YES" : "NO";
}

Util::LogKind LogKindOf(TrackerSupport::TrackerMessageType type)
{
    switch (type)
    {
    case TrackerSupport::Error:
        return Util::kLogError;
    case TrackerSupport::Warning:
        return Util::kLogWarning;
    default:
        return Util::kLogInformation;
    }
}

// Every event names the call; one that enters or leaves says no more, and any other carries the auth id, or with
// `detailed` the plug-in's or the step-up's own context fields.
Util::TString EventText(const TrackerSupport& tracker, TrackerSupport::TrackerMessageType type,
                        const Util::TString& message, bool detailed)
{
    const int number = type;
    if (type == TrackerSupport::Entering || type == TrackerSupport::Leaving)
        return Formatted("Function = %s, RequestingSource = %s, MessageType = %d, APIName = %s, TID = %s, Message = %s",
                         kFunction, tracker.requestingSource, number, tracker.apiName, tracker.tid, message);
    if (!detailed)
        return Formatted("Function = %s, RequestingSource = %s, MessageType = %d, APIName = %s, TID = %s, "
                         "AuthID = %s, Message = %s",
                         kFunction, tracker.requestingSource, number, tracker.apiName, tracker.tid, tracker.authId,
                         message);
    if (tracker.pluginContext)
        return Formatted("Function = %s, RequestingSource = %s, MessageType = %d, APIName = %s, TID = %s, "
                         "Context = %s, AuthID = %s, ElevatedTicket = %s, Message = %s",
                         kFunction, tracker.requestingSource, number, tracker.apiName, tracker.tid, "PLUGIN",
                         tracker.authId, tracker.elevatedTicket, message);
    return Formatted("Function = %s, RequestingSource = %s, MessageType = %d, APIName = %s, TID = %s, "
                     "Context = %s, IsConfigAvailable = %s, IsStepUpEnabled = %s, SignedIn = %s, AuthId = %s, "
                     "IsElevatedBeforeStepUp = %s, Result = %s,  Message = %s",
                     kFunction, tracker.requestingSource, number, tracker.apiName, tracker.tid, "MorvDT",
                     YesNo(tracker.configAvailable), YesNo(tracker.stepUpEnabled), YesNo(tracker.signedIn),
                     tracker.authId, YesNo(tracker.elevatedBeforeStepUp), tracker.result, message);
}

} // namespace

TrackerSupport::TrackerSupport(const Util::TString& apiName) : TrackerSupport(apiName, NewGuidText()) {}

TrackerSupport::TrackerSupport(const Util::TString& apiName, const Util::TString& tid) : apiName(apiName), tid(tid) {}

void TrackerSupport::trackEvent(TrackerMessageType type, const Util::TString& message, bool detailed) const
{
    if (message.IsEmpty())
        return;
    const Util::TString text = EventText(*this, type, message, detailed);
    if (type == Entering)
        LogInfo("StepUp Entering %s", text);
    else if (type == Leaving)
        LogInfo("StepUp Leaving %s", text);
    else
        Log(LogKindOf(type), "%s", text);
    // A tracker that cannot be made is one that is not there.
    Guarded(Silently, [&] { TrackText(kGeneralUsageEvent, text.c_str()); });
}
