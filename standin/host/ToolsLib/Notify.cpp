#include "standin/control/Host.h"
#include "standin/control/Notices.h"

#include <cstdint>
#include <string>

namespace {

struct Listeners
{
    // A notification walks by serial number, so it keeps its place whatever its listeners add or delete.
    using List = std::map<std::uint64_t, CNotificationBase*>;

    // By name, not by address: a kind's type_info goes away with the module that first mentioned it.
    std::map<std::string, List, std::less<>> byKind;
    std::uint64_t nextSerial = 1;
};

Listeners::List& ListOf(const std::type_info& kind)
{
    auto& byKind = standin::The<Listeners>().byKind;
    const auto found = byKind.find(kind.name());
    return found != byKind.end() ? found->second : byKind[kind.name()];
}

} // namespace

CNotificationBase::CNotificationBase(const std::type_info& kind) : m_kind(kind)
{
    ListOf(kind).emplace(standin::The<Listeners>().nextSerial++, this);
}

CNotificationBase::~CNotificationBase()
{
    std::erase_if(ListOf(m_kind), [this](const auto& entry) { return entry.second == this; });
}

void CNotificationBase::NotifyAll(const std::type_info& kind, const void* notice)
{
    const auto& list = ListOf(kind);
    const std::uint64_t end = standin::The<Listeners>().nextSerial;
    for (auto next = list.begin(); next != list.end() && next->first < end;)
    {
        const auto [serial, listener] = *next;
        listener->NotifyPasser(notice);
        next = list.upper_bound(serial);
    }
}

std::size_t standin::ListenerCount(const std::type_info& kind)
{
    return ListOf(kind).size();
}

std::size_t standin::ListenerCount()
{
    std::size_t count = 0;
    for (const auto& [kind, list] : standin::The<Listeners>().byKind)
        count += list.size();
    return count;
}
