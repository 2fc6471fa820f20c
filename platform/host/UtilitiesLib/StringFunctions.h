#pragma once

#include "platform/windows/Types.h"

#include <cstdarg>
#include <type_traits>

namespace Util {

enum CaseSensitivity : int
{
    CaseSensitive = 0,
    CaseInsensitive = 1,
};

// Below, at or above 0, as strcmp. Null is the empty text.
int CompareStrings(const char* left, const char* right, CaseSensitivity mode);

// The first occurrence at or after `start`, or null. An empty pattern is never found.
const char* FindString(const char* text, const char* pattern, std::size_t start, CaseSensitivity mode);
const char* FindCharacter(const char* text, char character, std::size_t start, CaseSensitivity mode);

class TString;
// Deletes every character that is not a decimal digit, in place.
void RemoveNonNumericCharacters(TString& text);

// printf by the platform's rules: "%ld" and "%lu" take 32 bits, "%I64d" and "%lld" 64, "%S" and "%ls" wide text.
// The result, null for a null format, goes back through the memory manager.
char* FormatStringV(const char* format, va_list arguments);

// The result, null for a null BSTR, goes back through the memory manager.
char* AllocStringFromBSTR(BSTR text);
// The result, null when memory runs out, goes back through SysFreeString.
BSTR AllocBSTRFromString(const char* text);

// What stands for a value among printf-style arguments: a string's characters, an enumerator's number.
template <class T>
auto Printable(const T& value)
{
    if constexpr (requires { value.c_str(); })
        return value.c_str();
    else if constexpr (std::is_enum_v<T>)
        return static_cast<std::underlying_type_t<T>>(value);
    else
    {
        static_assert(!std::is_class_v<T>, "printf cannot take an object");
        return value;
    }
}

} // namespace Util
