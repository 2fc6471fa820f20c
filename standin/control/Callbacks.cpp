/*
 * Keeps a type-erased function pointer for each slot name beside the type it was stored with, and
 * hands it back only for that same type.
 */
#include "standin/control/Callbacks.h"

namespace standin {

namespace {

struct CallbackSlots
{
    struct Slot
    {
        detail::AnyFunction function = nullptr;
        const std::type_info* signature = nullptr;
    };

    std::map<std::string, Slot> byName;
};

CallbackSlots::Slot& SlotOf(std::string_view name)
{
    // Looking up an unknown name adds an empty slot, even when IsRegistered merely asks.
    return The<CallbackSlots>().byName[std::string(name)];
}

} // namespace

void detail::StoreCallback(std::string_view slot, AnyFunction function, const std::type_info& signature)
{
    SlotOf(slot) = {function, &signature};
}

detail::AnyFunction detail::FindCallback(std::string_view slot, const std::type_info& signature)
{
    // This must come first: an unfilled slot has a null signature, which the comparison below
    // would dereference.
    if (!IsRegistered(slot))
        throw std::logic_error("no callback was given to " + std::string(slot));
    if (*SlotOf(slot).signature != signature)
        throw std::logic_error("the callback given to " + std::string(slot) + " has another signature");
    return SlotOf(slot).function;
}

bool IsRegistered(std::string_view slot)
{
    return SlotOf(slot).function != nullptr;
}

} // namespace standin
