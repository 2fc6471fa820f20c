#pragma once

// A user's store of values that outlive the session, each a VARIANT under a text key.

#include "platform/windows/Variant.h"

class CPersistentAggregateValueManager
{
public:
    explicit CPersistentAggregateValueManager(int userId) : m_userId(userId) {}

    // Both give a negative code on failure. A read initialises `value` first; a BSTR read is the caller's to clear.
    HRESULT GetValue(const char* key, VARIANT* value) const;
    HRESULT SetValue(const char* key, const VARIANT& value);

private:
    int m_userId;
};
