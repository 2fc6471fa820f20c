#include "standin/control/Tracking.h"

#include "platform/host/UsageTrackingLib/Tracking.h"
#include "platform/host/UtilitiesLib/FactoryRegistrar.h"
#include "standin/control/Calls.h"

#include <ostream>

namespace standin {

namespace {

class Library final : public Tracking_FunctionsInterface, UsageTracker
{
    std::int64_t Slot0(LONG value) override { return Unused(0, value); }
    std::int64_t Slot1(std::int64_t value) override { return Unused(1, value); }
    std::int64_t Slot2() override { return Unused(2); }
    std::int64_t Slot3() override { return Unused(3); }
    std::int64_t Slot4() override { return Unused(4); }
    std::int64_t Slot5(BYTE value) override { return Unused(5, value); }
    std::int64_t Slot6() override { return Unused(6); }
    std::int64_t Slot8() override { return Unused(8); }
    std::int64_t Slot9(LONG first, std::int64_t second) override { return Unused(9, first, second); }

    UsageTracker* GetUsageTracker() override
    {
        return !Fails("Tracking_FunctionsInterface::GetUsageTracker") && The<Tracking>().hasTracker ? this : nullptr;
    }

    void SendNumber(ULONG eventId, LONG number, int options) override
    {
        Take("UsageTracker::SendNumber", {eventId, std::to_string(number), UsageEvent::Number}, options);
    }

    void SendCount(ULONG eventId, short count, int options) override
    {
        Take("UsageTracker::SendCount", {eventId, std::to_string(count), UsageEvent::Count}, options);
    }

    void SendEvent(ULONG eventId, const char* text, int options) override
    {
        Take("UsageTracker::SendEvent", {eventId, Value(text).Text()}, options);
    }

    static void Take(std::string_view call, UsageEvent event, int options)
    {
        Record(call, event.id, event.text, options);
        The<Tracking>().events.push_back(std::move(event));
    }

    template <class... Arguments>
    static std::int64_t Unused(int slot, Arguments... arguments)
    {
        return Ask("Tracking_FunctionsInterface::Slot", slot, arguments...).Or(std::int64_t{0});
    }
};

struct LibraryFactory final : Util::Factory
{
    void* Create(const Util::ArgumentPacket&) override
    {
        return Fails("Util::Factory::Create") ? nullptr : static_cast<Tracking_FunctionsInterface*>(new Library);
    }
};

} // namespace

std::ostream& operator<<(std::ostream& out, const UsageEvent& event)
{
    constexpr const char* kKinds[] = {"text", "number", "count"};
    return out << event.id << ' ' << kKinds[event.kind] << " \"" << event.text << '"';
}

const std::vector<UsageEvent>& UsageEvents()
{
    return The<Tracking>().events;
}

std::vector<std::string> UsageTexts(ULONG id)
{
    constexpr std::string_view kLabel = "SessionID=";
    constexpr std::size_t kIdLength = 36;
    std::vector<std::string> texts;
    for (const UsageEvent& event : UsageEvents())
    {
        if (event.id != id || event.kind != UsageEvent::Text)
            continue;
        std::string& text = texts.emplace_back(event.text);
        if (text.size() > kIdLength && std::string_view(text).substr(0, text.size() - kIdLength).ends_with(kLabel))
            text.replace(text.size() - kIdLength, kIdLength, "<session>");
    }
    return texts;
}

} // namespace standin

// The tracking library is the only one that the bridge reaches through a factory.
Util::Factory* Util::FactoryRegistrar::GetFactory(const TString& key, const TString& libraryFile)
{
    const bool known = key == TString(Tracking_FunctionsInterface::kFactoryKey) &&
                       libraryFile == TString(Tracking_FunctionsInterface::kLibraryFile);
    const bool failed = standin::Fails("Util::FactoryRegistrar::GetFactory", key, libraryFile);
    return known && !failed ? &standin::The<standin::LibraryFactory>() : nullptr;
}
