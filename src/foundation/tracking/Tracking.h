#pragma once

// Usage events. Without a tracker an event is dropped. When the tracking library cannot be reached, everything here
// throws a std::exception* (which a guard deletes), and the next call tries again.

#include "platform/host/UsageTrackingLib/Tracking.h"
#include "src/foundation/Text.h"

// The id of plain messages and of the standard event text. A feature with an id of its own names it.
inline constexpr ULONG kGeneralUsageEvent = 242;

// The text of a new GUID, 36 lower-case characters without braces, as sessions and transactions are named in the
// events; empty when the system cannot make one.
std::string NewGuidText();

// Null when tracking is off.
UsageTracker* GetTracker();

// The text goes to the tracker as it is.
void TrackText(ULONG eventId, const char* text);
void TrackCount(ULONG eventId, short count);
void TrackNumber(ULONG eventId, LONG number);

// Sends "Event=a,UserAction=b,AccessPoint=c,PARAMS=d,SessionID=" and this process's id, without the empty parts.
void TrackUsageEvent(ULONG eventId, TextView event, TextView userAction, TextView accessPoint, TextView parameters);
