/*
 * Sends usage events to the host's tracker, which each send fetches anew through GetTracker.
 * TrackUsageEvent joins its labelled parts and the session id into one text for TrackText, and the
 * two functions named for Splunk and the data lake pass their arguments on to it.
 */
#include "src/foundation/tracking/Tracking.h"

#include "platform/windows/Guid.h"
#include "src/foundation/tracking/TrackingProxy.h"
#include "tessara/foundation.h"

namespace {

constexpr ULONG kOAuthInfoEvent = 228;
constexpr int kNoOptions = 0;

void FreeUuidText(char* text)
{
    RpcStringFreeA(&text);
}

const std::string& SessionId()
{
    // One id serves the whole process, made on first use. An empty result is not kept: the next
    // call tries again.
    static std::string id;
    if (id.empty())
        id = NewGuidText();
    return id;
}

} // namespace

std::string NewGuidText()
{
    UUID id{};
    Owner<char*, FreeUuidText> text;
    // UuidCreate must return 0, so a UUID that is unique only on this computer also gives an empty
    // text. The result is copied into the string before the owner frees the system's text.
    return UuidCreate(&id) == 0 && UuidToStringA(&id, text.Put()) == 0 ? text.Get() : "";
}

UsageTracker* GetTracker()
{
    return GetTrackingProxy().GetUsageTracker();
}

void TrackText(ULONG eventId, const char* text)
{
    if (UsageTracker* tracker = GetTracker())
        tracker->SendEvent(eventId, text, kNoOptions);
}

void TrackCount(ULONG eventId, short count)
{
    if (UsageTracker* tracker = GetTracker())
        tracker->SendCount(eventId, count, kNoOptions);
}

void TrackNumber(ULONG eventId, LONG number)
{
    if (UsageTracker* tracker = GetTracker())
        tracker->SendNumber(eventId, number, kNoOptions);
}

void TrackUsageEvent(ULONG eventId, TextView event, TextView userAction, TextView accessPoint, TextView parameters)
{
    const std::pair<const char*, std::string_view> parts[] = {
        {"Event=", event}, {"UserAction=", userAction}, {"AccessPoint=", accessPoint}, {"PARAMS=", parameters}};
    std::string text;
    // Each part brings its own comma, so leaving one out needs no repair: event a and parameters d
    // alone give "Event=a,PARAMS=d," before the session id.
    for (const auto& [label, value] : parts)
        if (!value.empty())
            text.append(label).append(value).append(",");
    text.append("SessionID=").append(SessionId());
    TrackText(eventId, text.c_str());
}

void TrackOAuth2Info(const char* text)
{
    TrackText(kOAuthInfoEvent, text);
}

void TrackingToSplunkAndDataLake(const char* event, const char* userAction, const char* accessPoint,
                                 const char* parameters)
{
    TrackUsageEvent(kGeneralUsageEvent, event, userAction, accessPoint, parameters);
}

void TrackingToSplunkAndDataLakeWithEventType(ULONG eventId, const char* event, const char* userAction,
                                              const char* accessPoint, const char* parameters)
{
    TrackUsageEvent(eventId, event, userAction, accessPoint, parameters);
}

void TrackingToSplunkOnlyWithEventType(ULONG eventId, const char* text)
{
    // A null text sends no event.
    if (text)
        TrackText(eventId, text);
}
