#pragma once

#include "platform/host/UsageTrackingLib/Tracking.h"
#include "platform/host/UtilitiesLib/FactoryRegistrar.h"

// Stands for the tracking library's interface, so that the library is not loaded until something is to be tracked.
class Tracking_Functions final : public Tracking_FunctionsInterface
{
public:
    Tracking_Functions();

    std::int64_t Slot0(LONG value) override { return GetInterface().Slot0(value); }
    std::int64_t Slot1(std::int64_t value) override { return GetInterface().Slot1(value); }
    std::int64_t Slot2() override { return GetInterface().Slot2(); }
    std::int64_t Slot3() override { return GetInterface().Slot3(); }
    std::int64_t Slot4() override { return GetInterface().Slot4(); }
    std::int64_t Slot5(BYTE value) override { return GetInterface().Slot5(value); }
    std::int64_t Slot6() override { return GetInterface().Slot6(); }
    UsageTracker* GetUsageTracker() override { return GetInterface().GetUsageTracker(); }
    std::int64_t Slot8() override { return GetInterface().Slot8(); }
    std::int64_t Slot9(LONG first, std::int64_t second) override { return GetInterface().Slot9(first, second); }

private:
    // Both throw a std::exception* on failure, and nothing is kept of it.
    Tracking_FunctionsInterface& GetInterface();
    static std::unique_ptr<Tracking_FunctionsInterface> CreateInterface(const Util::TString& key,
                                                                        const Util::ArgumentPacket& arguments);

    Util::BasicProxyWithDeferredFactory<Tracking_FunctionsInterface, Util::BasicDeferredFactory> m_proxy;
};

Tracking_Functions& GetTrackingProxy();
