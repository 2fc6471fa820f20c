#pragma once

#include "platform/windows/Types.h"

// Takes usage events. The bridge always passes 0 for the options.
class UsageTracker
{
public:
    virtual void SendNumber(ULONG eventId, LONG number, int options) = 0;
    virtual void SendCount(ULONG eventId, short count, int options) = 0;
    virtual void SendEvent(ULONG eventId, const char* text, int options) = 0;

protected:
    ~UsageTracker() = default;
};

// What the library's factory makes. The operations that mean nothing to the bridge are named after their slots.
class Tracking_FunctionsInterface
{
public:
    static constexpr const wchar_t* kFactoryKey = L"Tracking_Functions::CTOR()::80be2cd9-2de3-42ad-ac54-cc6b9970df17";
    static constexpr const wchar_t* kLibraryFile = L"UsageTrackingLib";

    virtual std::int64_t Slot0(LONG value) = 0;
    virtual std::int64_t Slot1(std::int64_t value) = 0;
    virtual std::int64_t Slot2() = 0;
    virtual std::int64_t Slot3() = 0;
    virtual std::int64_t Slot4() = 0;
    virtual std::int64_t Slot5(BYTE value) = 0;
    virtual std::int64_t Slot6() = 0;
    // The tracker stays the library's. Null when tracking is off.
    virtual UsageTracker* GetUsageTracker() = 0;
    virtual std::int64_t Slot8() = 0;
    virtual std::int64_t Slot9(LONG first, std::int64_t second) = 0;

    virtual ~Tracking_FunctionsInterface() = default;
};
