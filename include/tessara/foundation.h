#pragma once

// What every feature stands on. Narrow text is in the system code page; a comment says who frees a returned text.

#include "platform/windows/Types.h"
#include "tessara/export.h"

// Returned text

// Frees a text that another export returned from the free store. Null is allowed.
TESSARA_EXPORT void DeleteString(void* text);

// Loading and unloading

// For the platform's loader, which calls it after the library's globals are built and again before they are destroyed.
// FALSE makes the load fail.
TESSARA_EXPORT BOOL DllMain(HINSTANCE instance, DWORD reason, void* reserved);

// Usage tracking
// Without a tracker an event is dropped. When the tracking library cannot be reached, a std::exception* is thrown,
// which the catcher deletes.

TESSARA_EXPORT void TrackOAuth2Info(const char* text);
// Null and empty texts are left out of the event.
TESSARA_EXPORT void TrackingToSplunkAndDataLake(const char* event, const char* userAction, const char* accessPoint,
                                                const char* parameters);
TESSARA_EXPORT void TrackingToSplunkAndDataLakeWithEventType(ULONG eventId, const char* event, const char* userAction,
                                                             const char* accessPoint, const char* parameters);
// The text is sent as it is; a null one is not sent.
TESSARA_EXPORT void TrackingToSplunkOnlyWithEventType(ULONG eventId, const char* text);

// The managed WCF service

TESSARA_EXPORT bool InitWCFServer();
TESSARA_EXPORT void StopWCFServer();

// Feature switches

TESSARA_EXPORT bool IsSATUploadMakeOverEnabled();
// 1 when realm merging is on as a whole and for this key, else 0. The answer is also sent as a usage event.
TESSARA_EXPORT int checkifRealmMergeisEnabled(const char* key);
// False when the switch cannot be read.
TESSARA_EXPORT bool isFeatureEnabledInIniOrDCE(const char* section, const char* key);
