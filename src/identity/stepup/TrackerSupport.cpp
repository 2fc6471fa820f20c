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

} // namespace

TrackerSupport::TrackerSupport(const Util::TString& apiName) : TrackerSupport(apiName, NewGuidText()) {}

TrackerSupport::TrackerSupport(const Util::TString& apiName, const Util::TString& tid) : apiName(apiName), tid(tid) {}

void TrackerSupport::trackEvent(TrackerMessageType type, const Util::TString& message, bool detailed) const
{
    if (message.IsEmpty())
        return;
    const int number = type;
    Util::TString text;
    if (type == Entering || type == Leaving)
    {
        text = Formatted("Function = %s, RequestingSource = %s, MessageType = %d, APIName = %s, TID = %s, Message = %s",
                         kFunction, requestingSource, number, apiName, tid, message);
        if (type == Entering)
            LogInfo("StepUp Entering %s", text);
        else
            LogInfo("StepUp Leaving %s", text);
    }
    else
    {
        if (!detailed)
            text = Formatted("Function = %s, RequestingSource = %s, MessageType = %d, APIName = %s, TID = %s, "
                             "AuthID = %s, Message = %s",
                             kFunction, requestingSource, number, apiName, tid, authId, message);
        else if (pluginContext)
            text =
                Formatted("Function = %s, RequestingSource = %s, MessageType = %d, APIName = %s, TID = %s, "
                          "Context = %s, AuthID = %s, ElevatedTicket = %s, Message = %s",
                          kFunction, requestingSource, number, apiName, tid, "PLUGIN", authId, elevatedTicket, message);
        else
            text =
                Formatted("Function = %s, RequestingSource = %s, MessageType = %d, APIName = %s, TID = %s, "
                          "Context = %s, IsConfigAvailable = %s, IsStepUpEnabled = %s, SignedIn = %s, AuthId = %s, "
                          "IsElevatedBeforeStepUp = %s, Result = %s,  Message = %s",
                          kFunction, requestingSource, number, apiName, tid, "MorvDT", YesNo(configAvailable),
                          YesNo(stepUpEnabled), YesNo(signedIn), authId, YesNo(elevatedBeforeStepUp), result, message);
        Log(LogKindOf(type), "%s", text);
    }
    // A tracker that cannot be made is one that is not there.
    Guarded(Silently, [&] { TrackText(kGeneralUsageEvent, text.c_str()); });
}
