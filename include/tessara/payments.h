#pragma once

// Payments and merchant services.

#include "tessara/export.h"

#include <string>

// A usage event with that id and text; nothing when there is no tracker.
TESSARA_EXPORT void TrackDuzivadu(unsigned int eventId, const char* text);
// The same, under the name that other callers use.
TESSARA_EXPORT void TrackMorvData(unsigned int eventId, const char* text);

// Card tokenisation, straight to the tokenisation service over HTTPS, and the void of a charge through the managed
// network layer. Card data is never logged, and the bridge's copies of it are zeroed before they are freed.

// Headers are CR LF separated lines, handed on as they stand. Gives the reply JSON as a new BSTR that the caller
// frees, or null when tokenisation is switched off or the request could not be made. Network failures come back
// inside the reply: {"ResponseBody": ..., "ResponseError": "...", "ResponseHeader": "..."}.
TESSARA_EXPORT wchar_t* GetCardBasedToken(wchar_t* headers, wchar_t* body);
// The same against the second endpoint; with `authorise` not 0 the payments user's authorisation line goes first.
TESSARA_EXPORT wchar_t* GetCardBasedToken2(int authorise, wchar_t* headers, wchar_t* body);
// Voids the charge. Gives the managed call's code, or -1 when it was not made; `response` and `status` take the
// reply texts that the call gives and keep their values otherwise.
TESSARA_EXPORT int voidPayment(std::string body, std::string headers, std::string chargeId, std::string& response,
                               std::string& status);
