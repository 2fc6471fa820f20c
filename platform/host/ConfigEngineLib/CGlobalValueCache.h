#pragma once

#include "platform/windows/Variant.h"

// Named values that the host's libraries share for as long as the process lives.
class CGlobalValueCache
{
public:
    // Null while the host has none.
    static CGlobalValueCache* GetCache();

    // `value` is initialised, and the caller clears it. An unknown key fails.
    HRESULT GetValue(const char* key, VARIANT* value) const;
    HRESULT SetValue(const char* key, const VARIANT& value);
};
