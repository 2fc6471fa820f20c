#pragma once

#include "platform/windows/Variant.h"

// Facts about the company and its user that the host keeps in its profile, by dotted key such as "Company.Industry".
class CProfileManager
{
public:
    // The host's one manager; never null, and not the caller's to free.
    static CProfileManager* Create();

    // `value` is initialised, and the caller clears it. Below 0 when the value cannot be read.
    HRESULT GetValue(const char* key, VARIANT* value);
};
