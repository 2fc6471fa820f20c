/*
 * Turns loosely typed input into two strict forms: the value in a variant into a LONG, and a
 * date's text into a count of days. VariantChangeType first has the source read as a double,
 * whatever its type, then rounds it and checks its range before the target is touched.
 * VarDateFromStr cuts the text into words, decides from their shape which is year, month and day,
 * and lets the calendar of std::chrono judge the result. Both answer unusable input with an error
 * code and leave the output as it was.
 */
#include "platform/windows/Variant.h"

#include "platform/windows/Bstr.h"
#include "standin/control/Calls.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

std::optional<double> ParseNumber(const std::string& text)
{
    // std::from_chars takes neither leading blanks nor a plus sign, so both are skipped first: "
    // +42 " is parsed from the 4 up to just after the 2.
    const std::size_t start = text.find_first_not_of(" +");
    if (start == std::string::npos)
        return std::nullopt;
    const char* const end = text.data() + text.find_last_not_of(' ') + 1;
    double number = 0;
    const auto parsed = std::from_chars(text.data() + start, end, number);
    // The number must fill the whole text, so "12abc" gives nothing rather than 12.
    return parsed.ec == std::errc() && parsed.ptr == end ? std::optional(number) : std::nullopt;
}

std::optional<double> NumberOf(const VARIANT& value)
{
    switch (value.vt)
    {
    case VT_EMPTY:
        return 0;
    case VT_I4:
    case VT_INT:
        return value.lVal;
    case VT_R8:
        return value.dblVal;
    case VT_BOOL:
        // The stored number is taken as it is, so the platform's VARIANT_TRUE converts to -1, not
        // 1.
        return value.boolVal;
    case VT_BSTR:
        return ParseNumber(value.bstrVal ? AnsiFromWide(value.bstrVal) : "");
    default:
        return std::nullopt;
    }
}

} // namespace

void VariantInit(VARIANT* value)
{
    *value = {};
}

HRESULT VariantClear(VARIANT* value)
{
    // Only a string is freed here. The reset that follows also drops the pointer, so clearing
    // twice frees once. The variant must have been initialised, as its type is read first.
    if (value->vt == VT_BSTR)
        SysFreeString(value->bstrVal);
    VariantInit(value);
    return S_OK;
}

HRESULT VariantChangeType(VARIANT* target, const VARIANT* source, WORD flags, VARTYPE type)
{
    // Read before the target is cleared, so source and target may be the same variant.
    const auto number = NumberOf(*source);
    if (standin::Fails("VariantChangeType", flags, type) || !number || (type != VT_INT && type != VT_I4))
        return DISP_E_TYPEMISMATCH;
    // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes
    // 4.
    const double whole = std::nearbyint(*number);
    // Written as a negated range so that NaN, which fails every comparison, is refused too. The
    // cast below is undefined for a value outside LONG.
    if (!(whole >= std::numeric_limits<LONG>::min() && whole <= std::numeric_limits<LONG>::max()))
        return DISP_E_OVERFLOW;
    VariantClear(target);
    target->vt = type;
    target->lVal = static_cast<LONG>(whole);
    return S_OK;
}

namespace {

// 1 to 12 for an English month's name or its first three letters or more, else 0.
int MonthNamed(std::string word)
{
    static constexpr const char* kMonths[] = {"january", "february", "march",     "april",   "may",      "june",
                                              "july",    "august",   "september", "october", "november", "december"};
    for (char& letter : word)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // Two letters could mean several months, as "ma" does for March and May; three are enough to
    // tell all twelve apart.
    if (word.size() < 3)
        return 0;
    for (int month = 0; month < 12; ++month)
        if (std::string_view(kMonths[month]).starts_with(word))
            return month + 1;
    return 0;
}

// The date's words: runs of digits or of letters, up to the first that looks like a time ("10:30").
std::vector<std::string> DateWords(const std::string& text)
{
    std::vector<std::string> words;
    for (std::size_t at = 0; at < text.size();)
    {
        const auto kind = [](char c) {
            return std::isdigit(static_cast<unsigned char>(c))   ? 1
                   : std::isalpha(static_cast<unsigned char>(c)) ? 2
                                                                 : 0;
        };
        const int first = kind(text[at]);
        if (!first)
        {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && kind(text[end]) == first)
            ++end;
        // The rest of the text is dropped with the time: "Jan 5 2024 10:30" yields "Jan", "5" and
        // "2024".
        if (end < text.size() && text[end] == ':')
            break;
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

} // namespace

HRESULT VarDateFromStr(const wchar_t* text, LCID, ULONG, DATE* date)
{
    if (standin::Fails("VarDateFromStr") || !text || !date)
        return DISP_E_TYPEMISMATCH;
    std::string narrow;
    // Characters outside ASCII become blanks and so merely separate words.
    for (const wchar_t* at = text; *at; ++at)
        narrow += *at < 0x80 ? static_cast<char>(*at) : ' ';
    const std::vector<std::string> words = DateWords(narrow);
    if (words.size() != 3)
        return DISP_E_TYPEMISMATCH;
    auto number = [](const std::string& word) {
        // The limit of four digits keeps std::stoi within range; -1 marks a word that cannot be a
        // number here.
        return std::isdigit(static_cast<unsigned char>(word[0])) && word.size() <= 4 ? std::stoi(word) : -1;
    };
    int year = -1;
    int month = -1;
    int day = -1;
    // A named month settles the order. Without one, four characters in front mean year, month,
    // day, as in "2024-01-05"; otherwise "1/5/2024" is read as month, day, year.
    if (const int named = MonthNamed(words[0]))
        month = named, day = number(words[1]), year = number(words[2]);
    else if (const int named = MonthNamed(words[1]))
        day = number(words[0]), month = named, year = number(words[2]);
    else if (words[0].size() == 4)
        year = number(words[0]), month = number(words[1]), day = number(words[2]);
    else
        month = number(words[0]), day = number(words[1]), year = number(words[2]);
    // Two-digit years turn at 30: "1/5/29" is in 2029 and "1/5/30" in 1930.
    if (year >= 0 && year < 100 && words.back().size() <= 2)
        year += year < 30 ? 2000 : 1900;
    using namespace std::chrono;
    const year_month_day parsed{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                std::chrono::day(static_cast<unsigned>(day))};
    // ok() refuses days the month does not have, such as 30 February. On success the date is
    // counted from 30 December 1899, so 1 January 1900 is 2.
    if (year < 100 || month < 1 || day < 1 || !parsed.ok())
        return DISP_E_TYPEMISMATCH;
    *date = static_cast<DATE>((sys_days(parsed) - sys_days(1899y / December / 30)).count());
    return S_OK;
}
