// printf by the platform's rules. Each conversion takes its argument at the platform's width and is then handed to the
// C library at ours.

#include "platform/host/UtilitiesLib/Memory.h"
#include "platform/host/UtilitiesLib/StringFunctions.h"
#include "platform/windows/CodePage.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace Util {

namespace {

enum class Size
{
    Default,
    Short,
    Long, // 32 bits for a number, wide for a text
    Quad,
};

constexpr std::pair<std::string_view, Size> kSizePrefixes[] = {
    {"I64", Size::Quad}, {"I32", Size::Default}, {"ll", Size::Quad}, {"I", Size::Quad},
    {"z", Size::Quad},   {"l", Size::Long},      {"w", Size::Long},  {"h", Size::Short},
};

class Formatter
{
public:
    Formatter(const char* format, va_list arguments) : m_rest(format) { va_copy(m_arguments, arguments); }
    ~Formatter() { va_end(m_arguments); }

    std::string Run()
    {
        for (std::size_t percent; (percent = m_rest.find('%')) != m_rest.npos;)
        {
            m_out += m_rest.substr(0, percent);
            m_rest.remove_prefix(percent + 1);
            ReadLayout();
            const Size size = ReadSize();
            if (!m_rest.empty())
                Convert(Take(), size);
        }
        return std::move(m_out += m_rest);
    }

private:
    char Take()
    {
        const char next = m_rest.front();
        m_rest.remove_prefix(1);
        return next;
    }

    void ReadLayout()
    {
        m_layout = "%";
        while (!m_rest.empty() && std::strchr("-+ #.*0123456789", m_rest.front()))
        {
            if (const char next = Take(); next == '*')
                m_layout += std::to_string(va_arg(m_arguments, int));
            else
                m_layout += next;
        }
    }

    Size ReadSize()
    {
        for (const auto& [prefix, size] : kSizePrefixes)
        {
            if (m_rest.starts_with(prefix))
            {
                m_rest.remove_prefix(prefix.size());
                return size;
            }
        }
        return Size::Default;
    }

    void Convert(char conversion, Size size)
    {
        if (std::strchr("diuxXo", conversion))
            ConvertInteger(conversion, size);
        else if (std::strchr("feEgG", conversion))
            Print(conversion, va_arg(m_arguments, double));
        else if (conversion == 's' || conversion == 'S')
            ConvertText(size == Size::Long || (conversion == 'S' && size != Size::Short));
        else if (conversion == 'c')
            Print('c', va_arg(m_arguments, int));
        else if (conversion == 'p')
        {
            m_layout = "%016ll";
            Print('X', reinterpret_cast<unsigned long long>(va_arg(m_arguments, void*)));
        }
        else
            m_out += conversion;
    }

    void ConvertInteger(char conversion, Size size)
    {
        if (size == Size::Quad)
        {
            m_layout += "ll";
            return Print(conversion, va_arg(m_arguments, long long));
        }
        if (size == Size::Short)
            m_layout += 'h';
        Print(conversion, va_arg(m_arguments, int));
    }

    void ConvertText(bool wide)
    {
        const void* text = va_arg(m_arguments, const void*);
        if (!text)
            Print('s', "(null)");
        else if (wide)
            Print('s', AnsiFromWide(static_cast<const wchar_t*>(text)).c_str());
        else
            Print('s', static_cast<const char*>(text));
    }

    template <class T>
    void Print(char conversion, T value)
    {
        m_layout += conversion;
        char small[64];
        const int length = std::snprintf(small, sizeof small, m_layout.c_str(), value);
        if (length <= 0)
            return;
        const auto size = static_cast<std::size_t>(length);
        if (size < sizeof small)
            m_out.append(small, size);
        else
        {
            m_out.resize(m_out.size() + size);
            std::snprintf(m_out.data() + m_out.size() - size, size + 1, m_layout.c_str(), value);
        }
    }

    std::string_view m_rest;
    va_list m_arguments;
    std::string m_layout;
    std::string m_out;
};

// Whether every conversion is one that the platform and the C library read alike: no size prefix, no wide text, no
// pointer. Most formats are, and the C library then formats them in one pass.
bool TakesArgumentsAsWeDo(std::string_view format)
{
    for (std::size_t at = format.find('%'); at != format.npos; at = format.find('%', at))
    {
        at = format.find_first_not_of("-+ #.*0123456789", at + 1);
        if (at == format.npos || !std::strchr("diuxXofeEgGcs%", format[at]))
            return false;
        ++at;
    }
    return true;
}

} // namespace

char* FormatStringV(const char* format, va_list arguments)
{
    if (!format)
        return nullptr;
    if (char text[256]; TakesArgumentsAsWeDo(format))
    {
        va_list copy;
        va_copy(copy, arguments);
        const int length = std::vsnprintf(text, sizeof text, format, copy);
        va_end(copy);
        if (length >= 0 && static_cast<std::size_t>(length) < sizeof text)
        {
            void* copy = GetMemoryManager().Allocate(length + 1);
            return copy ? static_cast<char*>(std::memcpy(copy, text, length + 1)) : nullptr;
        }
    }
    const std::string text = Formatter(format, arguments).Run();
    void* copy = GetMemoryManager().Allocate(text.size() + 1);
    return copy ? std::strcpy(static_cast<char*>(copy), text.c_str()) : nullptr;
}

} // namespace Util
