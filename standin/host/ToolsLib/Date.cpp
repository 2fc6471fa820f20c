/*
 * Converts dates between a DateType32 of year, month and day, a Julian day number and text. Adding
 * and subtracting days goes through Date2JDate and JDate2Date, where the number 0 stands for
 * having no date. Text is read in two steps: SplitDate cuts out three numbers, and
 * StringToDateFormat decides which is which and checks them against the calendar. The current date
 * and time come from standin::Now.
 */
#include "platform/host/ToolsLib/Date.h"

#include "standin/control/Calls.h"
#include "standin/control/Clock.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <optional>

namespace {

namespace chrono = std::chrono;

constexpr LONG kJulianDayOf1970 = 2'440'588;
constexpr int kLastYear = 9999;

chrono::year_month_day ToCivil(DateType32 date)
{
    return chrono::year(date.GetFullYear()) / date.GetMonth() / date.GetDay();
}

DateType32 FromCivil(chrono::year_month_day date)
{
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

char* WriteTwoDigits(char* out, int number)
{
    *out++ = static_cast<char>('0' + number / 10 % 10);
    *out++ = static_cast<char>('0' + number % 10);
    return out;
}

struct Field
{
    int number = 0;
    int digits = 0;
};

// Reads three runs of at most four digits with one of / - . between them, ending at the end of the
// text, a space or a T: "2024-03-15T10:00" gives 2024, 3 and 15. An empty run passes with zero
// digits, and StringToDateFormat rejects it later because its number is 0.
std::optional<std::array<Field, 3>> SplitDate(const char* text)
{
    constexpr int kMostDigits = 4;
    std::array<Field, 3> fields;
    for (Field& field : fields)
    {
        // The end of the text is tested first because strchr also finds the terminating null, and
        // the pointer would then step past it.
        if (&field != fields.data() && (!*text || !std::strchr("/-.", *text++)))
            return std::nullopt;
        for (; *text >= '0' && *text <= '9' && field.digits < kMostDigits; ++text, ++field.digits)
            field.number = field.number * 10 + (*text - '0');
    }
    return !*text || *text == ' ' || *text == 'T' ? std::optional(fields) : std::nullopt;
}

// 0, which no date has, when the field is not a year.
int FullYear(Field year)
{
    constexpr int kFirstOfLastCentury = 70;
    // Two digits turn at 70: 69 becomes 2069 and 70 becomes 1970.
    if (year.digits == 2)
        return year.number + (year.number < kFirstOfLastCentury ? 2000 : 1900);
    return year.digits == 4 ? year.number : 0;
}

} // namespace

void DateType32::Set(std::int64_t seconds, int timeZone)
{
    // The zone, in minutes, is added before the time of day is dropped, so it can move the date.
    // Rounding down keeps moments before 1970 on their own day: -1 second is 31 December 1969.
    const chrono::sys_seconds moment{chrono::seconds(seconds) + chrono::minutes(timeZone)};
    *this = seconds ? FromCivil(chrono::floor<chrono::days>(moment)) : NullDate;
}

bool DateType32::ValidDate() const
{
    return m_year >= 1 && m_year <= kLastYear && ToCivil(*this).ok();
}

DateType32 GetSystemDate()
{
    standin::Record("GetSystemDate");
    DateType32 today;
    today.Set(standin::Now());
    return today;
}

std::int64_t GetMorvRealSystemTime()
{
    standin::Record("GetMorvRealSystemTime");
    return standin::Now();
}

LONG Date2JDate(DateType32 date)
{
    if (date.IsZero())
        return 0;
    // 1 January 1970 gives 2440588. A day beyond the end of its month counts on into the next, so
    // 30 February 2023 gets the number of 2 March.
    return static_cast<LONG>(chrono::sys_days(ToCivil(date)).time_since_epoch().count()) + kJulianDayOf1970;
}

DateType32 JDate2Date(LONG julianDay)
{
    return julianDay ? FromCivil(chrono::sys_days(chrono::days(julianDay - kJulianDayOf1970))) : NullDate;
}

LONG DateMinusDate(DateType32 later, DateType32 earlier)
{
    return Date2JDate(later) - Date2JDate(earlier);
}

DateType32 CreateDate(short day, short month, short year)
{
    // A month or day beyond what a date holds would otherwise wrap into a valid one.
    if (day < 0 || day > 255 || month < 0 || month > 255 || year < 0)
        return DateType32(0, 13, 0);
    return DateType32(year, month, day);
}

DateType32 DateAdd(DateType32 date, LONG days)
{
    // The sum is taken in 64 bits so that the addition itself cannot overflow.
    return date.IsZero() ? date : JDate2Date(static_cast<LONG>(std::int64_t{Date2JDate(date)} + days));
}

DateType32 DateSub(DateType32 date, LONG days)
{
    return DateAdd(date, -days);
}

DateType32 SameDayNextMonth(DateType32 date)
{
    if (date.IsZero())
        return date;
    // Adding a month keeps the day number, so 31 January gives 31 February, which is not ok and
    // falls back to the last day of February.
    const auto next = ToCivil(date) + chrono::months(1);
    return FromCivil(next.ok() ? next : next.year() / next.month() / chrono::last);
}

char* DateToString(char* buffer, DateType32 date, AYearFormat format)
{
    char* out = buffer;
    if (!date.IsZero())
    {
        out = WriteTwoDigits(out, date.GetMonth());
        *out++ = '/';
        out = WriteTwoDigits(out, date.GetDay());
        *out++ = '/';
        if (format == kFourDigitYear)
            out = WriteTwoDigits(out, date.GetFullYear() / 100);
        out = WriteTwoDigits(out, date.GetFullYear());
    }
    *out = '\0';
    return buffer;
}

char* FormatDate(char* buffer, DateType32 date, DateFormatTag format, char separator)
{
    constexpr int kLength = 10;
    constexpr int kYearStart = 6;
    // A zero date leaves an empty string, while the rotations below need all ten characters.
    if (!*DateToString(buffer, date, kFourDigitYear))
        return buffer;
    if (format == kYearMonthDay)
    {
        // "03/15/2024" becomes "202403/15/", and then its last separator moves behind the year.
        std::rotate(buffer, buffer + kYearStart, buffer + kLength);
        std::rotate(buffer + kLength - kYearStart, buffer + kLength - 1, buffer + kLength);
    }
    std::replace(buffer, buffer + kLength, '/', separator);
    return buffer;
}

int StringToDateFormat(const char* text, DateType32* date, DateFormatTag format)
{
    const auto fields = SplitDate(text ? text : "");
    if (!fields)
        return FALSE;
    const bool yearFirst = format == kYearMonthDay;
    const Field year = (*fields)[yearFirst ? 0 : 2];
    const Field month = (*fields)[yearFirst ? 1 : 0];
    const Field day = (*fields)[yearFirst ? 2 : 1];
    const DateType32 parsed(FullYear(year), month.number, day.number);
    // The digit counts are checked as well because a month such as 257 could wrap into a valid
    // one. On failure `date` keeps its old value.
    if (month.digits > 2 || day.digits > 2 || !parsed.ValidDate())
        return FALSE;
    *date = parsed;
    return TRUE;
}

int StringToDate(const char* text, DateType32* date)
{
    return StringToDateFormat(text, date, kMonthDayYear);
}

Util::TString TimeType::GetDisplayableTime(TimeDisplayType) const
{
    Util::TString text;
    // The sign is written apart because -30 / 60 is 0 and would lose it: -30 minutes gives
    // "-0:30".
    text.Format("%s%d:%02d", m_minutes < 0 ? "-" : "", std::abs(m_minutes / 60), std::abs(m_minutes % 60));
    return text;
}

ULONG DateType32::AsULong() const
{
    return static_cast<ULONG>(Date2JDate(*this));
}
