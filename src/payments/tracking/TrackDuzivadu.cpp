#include "src/foundation/tracking/Tracking.h"
#include "tessara/payments.h"

TESSARA_EXPORT void TrackDuzivadu(unsigned int eventId, const char* text)
{
    TrackText(eventId, text);
}

TESSARA_EXPORT void TrackMorvData(unsigned int eventId, const char* text)
{
    TrackDuzivadu(eventId, text);
}
