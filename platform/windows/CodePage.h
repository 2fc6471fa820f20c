#pragma once

#include "platform/windows/Types.h"

#include <string>
#include <string_view>

// The system's and the thread's code page are both Windows-1252: one byte is one character.
inline constexpr UINT CP_ACP = 0;
inline constexpr UINT CP_THREAD_ACP = 3;

// Both give the count of characters written, or needed when `capacity` is 0, and 0 when the output is too small.
// A `length` of -1 takes the text with its terminator. A character outside the code page becomes '?'.
int MultiByteToWideChar(UINT codePage, DWORD flags, const char* text, int length, wchar_t* out, int capacity);
int WideCharToMultiByte(UINT codePage, DWORD flags, const wchar_t* text, int length, char* out, int capacity,
                        const char* defaultCharacter, BOOL* usedDefault);

inline std::wstring WideFromAnsi(std::string_view text)
{
    std::wstring wide(text.size(), L'\0');
    const int length = static_cast<int>(text.size());
    MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), length);
    return wide;
}

// Into a block of one byte a character, as the system's code pages are.
inline void AnsiFromWideInto(std::wstring_view text, char* narrow)
{
    const int length = static_cast<int>(text.size());
    WideCharToMultiByte(CP_ACP, 0, text.data(), length, narrow, length, nullptr, nullptr);
}

inline std::string AnsiFromWide(std::wstring_view text)
{
    std::string narrow(text.size(), '\0');
    AnsiFromWideInto(text, narrow.data());
    return narrow;
}

// For the libraries that speak only UTF-8. A byte that is not valid UTF-8 is kept as it is.
std::string Utf8FromAnsi(std::string_view text);
std::string AnsiFromUtf8(std::string_view text);
