#pragma once

// The managed advanced-inventory windows.

// What the bridge tells the managed warehouse screens through CAdvInventoryInterop::HandleMorvEvents.
enum class AdvInventoryEvent : int
{
    PreferencesChanged = 1,
    TransactionChanged = 2,
    CompanyClosing = 3,
    SalesOrderWindowClosed = 4,
    PurchaseOrderWindowClosed = 5,
    SalesOrderWindowToBackground = 6,
    SalesOrderWindowToForeground = 7,
};

#include "platform/windows/Types.h"
#include "tessara/export.h"

#include <cstdint>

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

    // The screens' answer, which says nothing the bridge acts on.
    int HandleMorvEvents(int event);
    // The time now, in UTC, in the managed layer's own form; null when it gives none. The caller frees it.
    BSTR GetUtcTimeStamp();

    // The windows, under a native parent at a place within it; each gives the window's handle.
    static HWND LaunchAdvInventoryUI(HWND parent, int x, int y, int width, int height);
    static HWND LaunchAdvInventoryUI_POMgmt(HWND parent, int x, int y, int width, int height);
    static HWND LaunchActivityLogUI(HWND parent, int x, int y, int width, int height);
    static HWND LaunchCycleCountUI(HWND parent, int x, int y, int width, int height);
    // What the two numbers mean is the warehouse manager's.
    static void GetFTURect(LONG first, LONG second);

    // The address of the warehouse service, as a BSTR that the caller frees.
    static void GetWareHouseURL(BSTR* url);
    // The task ids of the order transaction that the warehouse screens work on.
    static void SetTxnTaskIDs(std::int32_t first, std::int32_t second);
    int HandleMorvCycleCountWidgetClosingEvent();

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
