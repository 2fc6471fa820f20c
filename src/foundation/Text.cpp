/*
 * Converts text between narrow strings, BSTRs and the host's TString, and holds the small
 * comparing, splitting and formatting helpers. The BSTR makers that take narrow text end in
 * ConvertToBstr and differ in the code page they name. In the other direction, AssignManagedReply
 * adds a rule for null to AssignTStringFromBstr.
 */
#include "src/foundation/Text.h"

#include "platform/windows/Com.h"

#include <charconv>

namespace {

Bstr ConvertToBstr(std::span<const std::string_view> pieces, UINT codePage)
{
    // The code page has one byte a character, so no size query is needed.
    std::size_t length = 0;
    for (const std::string_view piece : pieces)
        length += piece.size();
    // With a null source this only reserves the characters and sets the terminator; the loop below
    // fills them in.
    Bstr wide(SysAllocStringLen(nullptr, static_cast<UINT>(length)));
    if (!wide)
        throw _com_error(E_OUTOFMEMORY);
    wchar_t* out = wide.Get();
    for (const std::string_view piece : pieces)
    {
        const int size = static_cast<int>(piece.size());
        // An empty piece is skipped because MultiByteToWideChar rejects a zero length. Any count
        // other than the byte count throws, since the total and the steps of `out` rely on one
        // wide character per byte.
        if (size > 0 && MultiByteToWideChar(codePage, 0, piece.data(), size, out, size) != size)
            throw _com_error(E_OUTOFMEMORY);
        // For "ab" and "c" the total is 3, and the pieces land at offsets 0 and 2.
        out += size;
    }
    return wide;
}

} // namespace

Bstr ToBstr(TextView text)
{
    const std::string_view whole = text;
    return ConvertToBstr({&whole, 1}, CP_THREAD_ACP);
}

Bstr ToBstr(std::span<const std::string_view> pieces)
{
    return ConvertToBstr(pieces, CP_THREAD_ACP);
}

Bstr ToSystemBstr(TextView text)
{
    const std::string_view whole = text;
    return ConvertToBstr({&whole, 1}, CP_ACP);
}

Bstr ToBstrOrNull(const char* text)
{
    return text ? ToBstr(text) : Bstr();
}

std::string ToNarrow(const wchar_t* text)
{
    return text ? AnsiFromWide(text) : std::string();
}

void AssignTStringFromBstr(Util::TString& target, BSTR text)
{
    // SysStringLen gives 0 for a null BSTR too, so both cases end here.
    if (SysStringLen(text) == 0)
        return target.Clear();
    char* narrow = Util::AllocStringFromBSTR(text);
    // Frees the host's buffer on every way out, including an exception from the assignment below.
    const ScopeExit giveBack([&] { Util::GetMemoryManager().Free(narrow); });
    const std::size_t length = std::strlen(narrow);
    target.MakeWritable(true, 2 * (length + 1));
    target.Assign(narrow, static_cast<int>(length));
}

void AssignManagedReply(Util::TString& target, BSTR text)
{
    // Without this check a null reply would clear the target, as AssignTStringFromBstr does.
    if (text)
        AssignTStringFromBstr(target, text);
}

int TokenizeTString(const Util::TString& source, const char* delimiters, std::vector<Util::TString>& tokens)
{
    const Util::TString text = source; // the source may be one of the old tokens
    tokens.clear();
    // The condition first skips delimiters, then stops at the terminator. With "," as the
    // delimiter, ",a,,b" gives "a" and "b", and trailing delimiters add no token.
    for (const char* next = text.c_str(); *(next += std::strspn(next, delimiters));)
    {
        const std::size_t length = std::strcspn(next, delimiters);
        tokens.emplace_back(next, length);
        next += length;
    }
    return static_cast<int>(tokens.size());
}

bool EqualsExactly(const char* left, const char* right)
{
    return Util::CompareStrings(left, right, Util::CaseSensitive) == 0;
}

bool EqualsNoCase(TextView left, TextView right)
{
    // Views may lack a terminator, so terminated copies are compared, and only when the lengths
    // match.
    return left.size() == right.size() &&
           Util::CompareStrings(std::string(left).c_str(), std::string(right).c_str(), Util::CaseInsensitive) == 0;
}

Util::TString FixedDecimals(double number, int decimals)
{
    char text[352]; // the longest double written whole, with nine decimals
    // to_chars writes no terminator; `ptr` marks where it belongs. 2.5 with two decimals gives
    // "2.50".
    const auto written = std::to_chars(text, text + sizeof text, number, std::chars_format::fixed, decimals);
    *written.ptr = '\0';
    return text;
}

std::string PercentEncoded(TextView text)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char character : text)
    {
        // A plain char may be negative for bytes from 0x80 up, which would spoil the ranges and
        // the table index below.
        const auto byte = static_cast<unsigned char>(character);
        const bool letter = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
        if (letter || (byte >= '0' && byte <= '9') || character == '-' || character == '.' || character == '_' ||
            character == '~')
            encoded += character;
        else
            encoded.append({'%', kDigits[byte >> 4], kDigits[byte & 0xF]});
    }
    return encoded;
}
