#pragma once

// Payments and merchant services.

#include "tessara/export.h"

// A usage event with that id and text; nothing when there is no tracker.
TESSARA_EXPORT void TrackDuzivadu(unsigned int eventId, const char* text);
// The same, under the name that other callers use.
TESSARA_EXPORT void TrackMorvData(unsigned int eventId, const char* text);

// The company's user id at the payroll service, as a LocalAlloc copy that the caller frees with LocalFree; empty when
// the company has no payroll-service record.
TESSARA_EXPORT char* GetPSID();
