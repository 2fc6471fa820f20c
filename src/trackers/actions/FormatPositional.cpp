#include "src/trackers/actions/FormatPositional.h"

#include <string>

Util::TString& FormatPositional(Util::TString& output, const char* text, std::initializer_list<const char*> arguments)
{
    const std::string_view source = text ? text : "";
    std::string filled;
    for (std::size_t at = 0; at < source.size(); ++at)
    {
        const char next = at + 1 < source.size() ? source[at + 1] : '\0';
        if (source[at] != '%' || next < '1' || next > '9')
        {
            filled += source[at];
            continue;
        }
        const auto place = static_cast<std::size_t>(next - '1');
        if (place < arguments.size() && arguments.begin()[place])
            filled += arguments.begin()[place];
        ++at;
    }
    output = filled.c_str();
    return output;
}
