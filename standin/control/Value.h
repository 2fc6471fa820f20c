#pragma once

#include "platform/host/UtilitiesLib/TString.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace standin {

// An argument in the journal or a scripted answer: null, a flag, a number, a text or an address.
// Wide text is kept narrow, so that a test need not know which kind a function takes.
class Value
{
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(double number) : m_value(number) {}
    Value(const char* text);
    Value(const wchar_t* text);
    Value(std::string text) : m_value(std::move(text)) {}
    Value(std::string_view text) : m_value(std::string(text)) {}
    Value(const std::wstring& text) : Value(text.c_str()) {}
    Value(const Util::TString& text) : Value(text.c_str()) {}
    Value(const void* address);

    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> Value(T number)
    {
        if constexpr (std::same_as<T, bool>)
            m_value = number;
        else
            m_value = static_cast<std::int64_t>(number);
    }

    bool IsNull() const { return m_value.index() == 0; }
    std::int64_t Number() const;
    // "<null>", "true" or "false", a decimal number, the text itself, or "0x" and the address.
    std::string Text() const;

    // T is a number, flag, enumeration, pointer, std::string or Util::TString. Null gives zero or the empty text.
    template <class T>
    T As() const
    {
        if constexpr (std::same_as<T, Value>)
            return *this;
        else if constexpr (std::is_floating_point_v<T>)
            return std::holds_alternative<double>(m_value) ? std::get<double>(m_value) : static_cast<T>(Number());
        else if constexpr (std::is_pointer_v<T>)
            return reinterpret_cast<T>(Number());
        else if constexpr (std::is_class_v<T>)
            return IsNull() ? T() : T(Text().c_str());
        else
            return static_cast<T>(Number());
    }

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, const void*> m_value;
};

// Wide text from the bridge in the system code page; a null text gives the empty one.
std::string Narrowed(const wchar_t* text);

} // namespace standin
