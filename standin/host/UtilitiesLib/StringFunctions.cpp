#include "platform/host/UtilitiesLib/StringFunctions.h"

#include "platform/host/UtilitiesLib/Memory.h"
#include "platform/host/UtilitiesLib/TString.h"
#include "platform/windows/Bstr.h"
#include "platform/windows/CodePage.h"

#include <cstring>
#include <string>
#include <string_view>

namespace Util {

int CompareStrings(const char* left, const char* right, CaseSensitivity mode)
{
    return (mode == CaseSensitive ? std::strcmp : strcasecmp)(left ? left : "", right ? right : "");
}

const char* FindString(const char* text, const char* pattern, std::size_t start, CaseSensitivity mode)
{
    if (!text || !pattern || !*pattern || strnlen(text, start) < start)
        return nullptr;
    return mode == CaseSensitive ? std::strstr(text + start, pattern) : strcasestr(text + start, pattern);
}

const char* FindCharacter(const char* text, char character, std::size_t start, CaseSensitivity mode)
{
    const char pattern[] = {character, '\0'};
    return FindString(text, pattern, start, mode);
}

char* AllocStringFromBSTR(BSTR text)
{
    if (!text)
        return nullptr;
    const std::wstring_view wide(text);
    auto* narrow = static_cast<char*>(GetMemoryManager().Allocate(wide.size() + 1));
    AnsiFromWideInto(wide, narrow);
    narrow[wide.size()] = '\0';
    return narrow;
}

BSTR AllocBSTRFromString(const char* text)
{
    return SysAllocString(WideFromAnsi(text ? text : "").c_str());
}

void RemoveNonNumericCharacters(TString& text)
{
    std::string digits;
    for (const char* letter = text.c_str(); *letter; ++letter)
        if (*letter >= '0' && *letter <= '9')
            digits += *letter;
    text = digits.c_str();
}

} // namespace Util
