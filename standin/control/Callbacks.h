#pragma once

// The native callbacks that the bridge has handed to the managed layer, each in a slot named after the function that
// registers it.

#include "platform/windows/CodePage.h"
#include "standin/control/Calls.h"

#include <typeinfo>

namespace standin {

namespace detail {

using AnyFunction = void (*)();
void StoreCallback(std::string_view slot, AnyFunction function, const std::type_info& signature);
AnyFunction FindCallback(std::string_view slot, const std::type_info& signature);

template <class Argument>
struct Marshalled
{
    Argument value;
    Argument Get() { return value; }
};

template <class Argument>
requires std::convertible_to<Argument, std::string_view>
struct Marshalled<Argument>
{
    Marshalled(std::string_view text) : value(WideFromAnsi(text)) {}
    std::wstring value;
    wchar_t* Get() { return value.data(); }
};

} // namespace detail

// The whole body of a registration function. A null callback clears the slot.
template <class Signature>
void RegisterCallback(std::string_view slot, Signature* callback)
{
    Record(slot);
    detail::StoreCallback(slot, reinterpret_cast<detail::AnyFunction>(callback), typeid(Signature));
}

bool IsRegistered(std::string_view slot);

// Throws when the slot is empty or holds another signature.
template <class Signature>
Signature* Callback(std::string_view slot)
{
    return reinterpret_cast<Signature*>(detail::FindCallback(slot, typeid(Signature)));
}

// Calls back as a window would. Narrow texts cross as wchar_t*; other arguments must have the callback's exact types.
template <class Result = void, class... Arguments>
Result CallBack(std::string_view slot, Arguments... arguments)
{
    using Signature = Result(decltype(std::declval<detail::Marshalled<Arguments>>().Get())...);
    return Callback<Signature>(slot)(detail::Marshalled<Arguments>{arguments}.Get()...);
}

} // namespace standin
