#include "platform/windows/CodePage.h"

#include "standin/control/CodePages.h"
#include "standin/control/Host.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <map>
#include <mutex>
#include <string>
#include <type_traits>

namespace {

using Table = std::array<wchar_t, 256>;

constexpr UINT kWestern = 1252;

// The bytes that the code page leaves undefined stand for themselves, as on the platform, so that every narrow text
// survives a round trip. A code page that the converter does not know reads as Windows-1252.
Table ReadCodePage(UINT number)
{
    Table table;
    iconv_t converter = iconv_open("WCHAR_T", ("CP" + std::to_string(number)).c_str());
    if (converter == reinterpret_cast<iconv_t>(-1))
        converter = iconv_open("WCHAR_T", "CP1252");
    for (std::size_t code = 0; code < table.size(); ++code)
    {
        table[code] = static_cast<wchar_t>(code);
        char byte = static_cast<char>(code);
        char* in = &byte;
        char* out = reinterpret_cast<char*>(&table[code]);
        std::size_t inLeft = 1;
        std::size_t outLeft = sizeof(wchar_t);
        iconv(converter, &in, &inLeft, &out, &outLeft);
    }
    iconv_close(converter);
    return table;
}

const Table& CodePage(UINT codePage = CP_ACP)
{
    static const Table western = ReadCodePage(kWestern);
    const auto& pages = standin::The<standin::CodePages>();
    const UINT number = codePage == CP_ACP ? pages.system : codePage == CP_THREAD_ACP ? pages.thread : codePage;
    if (number == kWestern)
        return western;
    static std::mutex guard;
    static std::map<UINT, Table> others;
    const std::scoped_lock lock(guard);
    auto found = others.find(number);
    if (found == others.end())
        found = others.emplace(number, ReadCodePage(number)).first;
    return found->second;
}

wchar_t Widen(const Table& table, char byte)
{
    return table[static_cast<unsigned char>(byte)];
}

char Narrow(const Table& table, wchar_t character)
{
    // Most characters are ASCII or, like the accented letters, keep their number.
    if (character >= 0 && character < 0x80)
        return static_cast<char>(character);
    if (character >= 0 && character < 0x100 && table[static_cast<std::size_t>(character)] == character)
        return static_cast<char>(character);
    const auto found = std::ranges::find(table, character);
    return found == table.end() ? '?' : static_cast<char>(found - table.begin());
}

template <auto Convert, class From, class To>
int Transcode(UINT codePage, const From* text, int length, To* out, int capacity)
{
    if (!text)
        return 0;
    if (length < 0)
        length = static_cast<int>(std::char_traits<From>::length(text)) + 1;
    if (capacity == 0)
        return length;
    if (capacity < length)
        return 0;
    const Table& table = CodePage(codePage);
    // Texts are mostly ASCII, which needs no table: a block of it is copied across in one go, as vector code.
    constexpr int kBlock = 32;
    int at = 0;
    for (; at + kBlock <= length; at += kBlock)
    {
        std::uint32_t bits = 0;
        for (int index = 0; index < kBlock; ++index)
            bits |= static_cast<std::make_unsigned_t<From>>(text[at + index]);
        if (bits < 0x80)
        {
            // Converted into a block of its own first: the compiler then knows that the text is not overwritten.
            To converted[kBlock];
            for (int index = 0; index < kBlock; ++index)
                converted[index] = static_cast<To>(text[at + index]);
            std::memcpy(out + at, converted, sizeof converted);
        }
        else
            std::transform(text + at, text + at + kBlock, out + at, [&](From each) { return Convert(table, each); });
    }
    std::transform(text + at, text + length, out + at, [&](From each) { return Convert(table, each); });
    return length;
}

// The length of the multi-byte sequence at the start of the text, or 0 when there is none.
std::size_t DecodeUtf8(std::string_view text, wchar_t& character)
{
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || length > text.size())
        return 0;
    character = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1))
    {
        if ((byte & 0xC0) != 0x80)
            return 0;
        character = character << 6 | (byte & 0x3F);
    }
    return character < 0x80 ? 0 : length;
}

} // namespace

int MultiByteToWideChar(UINT codePage, DWORD, const char* text, int length, wchar_t* out, int capacity)
{
    return Transcode<Widen>(codePage, text, length, out, capacity);
}

int WideCharToMultiByte(UINT codePage, DWORD, const wchar_t* text, int length, char* out, int capacity, const char*,
                        BOOL*)
{
    return Transcode<Narrow>(codePage, text, length, out, capacity);
}

std::string Utf8FromAnsi(std::string_view text)
{
    std::string utf8;
    utf8.reserve(text.size());
    for (const char byte : text)
    {
        const wchar_t character = Widen(CodePage(), byte);
        const auto trail = [&](int shift) { return static_cast<char>(0x80 | (character >> shift & 0x3F)); };
        if (character < 0x80)
            utf8 += byte;
        else if (character < 0x800)
            utf8 += {static_cast<char>(0xC0 | character >> 6), trail(0)};
        else
            utf8 += {static_cast<char>(0xE0 | character >> 12), trail(6), trail(0)};
    }
    return utf8;
}

std::string AnsiFromUtf8(std::string_view text)
{
    std::string ansi;
    ansi.reserve(text.size());
    while (!text.empty())
    {
        wchar_t character = 0;
        const std::size_t length = DecodeUtf8(text, character);
        ansi += length ? Narrow(CodePage(), character) : text.front();
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return ansi;
}
