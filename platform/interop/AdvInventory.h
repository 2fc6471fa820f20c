#pragma once

// The managed advanced-inventory windows.

#include "platform/windows/Types.h"
#include "tessara/export.h"

// A handle on the managed side of the advanced-inventory screens. The bridge has its copies; the rest is the interop
// library's.
class CAdvInventoryInterop
{
public:
    explicit CAdvInventoryInterop(void* managed = nullptr) : m_managed(managed) {}
    TESSARA_API_INLINE CAdvInventoryInterop(const CAdvInventoryInterop& other) : m_managed(other.m_managed) {}
    TESSARA_API_INLINE CAdvInventoryInterop& operator=(const CAdvInventoryInterop& other)
    {
        m_managed = other.m_managed;
        return *this;
    }
    virtual ~CAdvInventoryInterop();

    void* Managed() const { return m_managed; }

private:
    void* m_managed;
};

class AltVendorInterop
{
public:
    // Opens the window in which the user picks a vendor for the item; what the arguments after the parent mean is the
    // window's.
    static void LaunchAlternateVendorSelectionWindow(HWND parent, int first, const char* second, const char* third,
                                                     int fourth);
};
