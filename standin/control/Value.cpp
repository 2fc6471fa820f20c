#include "standin/control/Value.h"

#include <cstdio>
#include <cstdlib>

namespace standin {

namespace {

template <class T>
std::string Print(const char* format, T value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

struct AsNumber
{
    std::int64_t operator()(std::monostate) const { return 0; }
    std::int64_t operator()(const std::string& text) const { return std::strtoll(text.c_str(), nullptr, 10); }
    std::int64_t operator()(const void* address) const { return reinterpret_cast<std::intptr_t>(address); }
    std::int64_t operator()(auto number) const { return static_cast<std::int64_t>(number); }
};

struct AsText
{
    std::string operator()(std::monostate) const { return "<null>"; }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    std::string operator()(double number) const { return Print("%.15g", number); }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(const void* address) const { return Print("%p", address); }
};

} // namespace

Value::Value(const char* text)
{
    if (text)
        m_value = std::string(text);
}

Value::Value(const wchar_t* text)
{
    if (text)
        m_value = AnsiFromWide(text);
}

Value::Value(const void* address)
{
    if (address)
        m_value = address;
}

std::int64_t Value::Number() const
{
    return std::visit(AsNumber(), m_value);
}

std::string Value::Text() const
{
    return std::visit(AsText(), m_value);
}

std::string Narrowed(const wchar_t* text)
{
    return text ? AnsiFromWide(text) : std::string();
}

} // namespace standin
