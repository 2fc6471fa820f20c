#pragma once

#include "platform/host/UtilitiesLib/TString.h"

#include <compare>
#include <cstdint>

// A calendar date. The default is the null date, which orders before every other.
// The setters check nothing, so a date may pass through an impossible state while its fields are set one by one.
class DateType32
{
public:
    constexpr DateType32() = default;
    constexpr DateType32(int year, int month, int day)
        : m_year(static_cast<WORD>(year)), m_month(static_cast<BYTE>(month)), m_day(static_cast<BYTE>(day))
    {
    }

    constexpr int GetFullYear() const { return m_year; }
    constexpr int GetMonth() const { return m_month; }
    constexpr int GetDay() const { return m_day; }
    constexpr void SetYear(int fullYear) { m_year = static_cast<WORD>(fullYear); }
    constexpr void SetMonth(int month) { m_month = static_cast<BYTE>(month); }
    constexpr void SetDay(int day) { m_day = static_cast<BYTE>(day); }

    // The date of a moment, in seconds since 1970, in a zone that many minutes east of UTC. Moment 0 is "never": null.
    void Set(std::int64_t seconds, int timeZone = 0);
    // The fields in the host's order: month, day, year. Nothing is checked.
    constexpr void Set(int month, int day, int year)
    {
        SetMonth(month);
        SetDay(day);
        SetYear(year);
    }

    // Not above 0 when this date is not after the other.
    constexpr short Compare(const DateType32& other) const
    {
        return static_cast<short>((*this > other) - (*this < other));
    }
    // A number a day that follows the calendar, so that later dates have greater numbers and consecutive days
    // consecutive ones: the Julian day. The null date gives 0.
    ULONG AsULong() const;

    constexpr bool IsZero() const { return *this == DateType32(); }
    bool ValidDate() const;

    friend constexpr auto operator<=>(const DateType32&, const DateType32&) = default;

private:
    WORD m_year = 0;
    BYTE m_month = 0;
    BYTE m_day = 0;
};

inline constexpr DateType32 NullDate;

// A date of its fields, in the host's order. A field that a date cannot hold gives a date that is not valid.
DateType32 CreateDate(short day, short month, short year);

// Today, by the host's clock.
DateType32 GetSystemDate();
// Now by the machine's own clock, whatever date the host works at, in seconds since 1970.
std::int64_t GetMorvRealSystemTime();

// Below, at or above 0, as strcmp.
constexpr int DateCompare(DateType32 left, DateType32 right)
{
    return (left > right) - (left < right);
}

// The Julian day number, which is 0 for the null date. A day beyond its month's end counts on into the next month.
LONG Date2JDate(DateType32 date);
DateType32 JDate2Date(LONG julianDay);
// The days from `earlier` to `later`.
LONG DateMinusDate(DateType32 later, DateType32 earlier);
DateType32 DateAdd(DateType32 date, LONG days);
DateType32 DateSub(DateType32 date, LONG days);
// The last day of the next month when that is too short.
DateType32 SameDayNextMonth(DateType32 date);

enum AYearFormat : int
{
    kTwoDigitYear = 1,  // 03/15/24
    kFourDigitYear = 2, // 03/15/2024
};

inline constexpr std::size_t kDateTextSize = 19;

// Writes into a buffer of kDateTextSize and returns it. The null date gives the empty text.
char* DateToString(char* buffer, DateType32 date, AYearFormat format);

enum DateFormatTag : int
{
    kYearMonthDay = 10, // 2024-03-15
    kMonthDayYear = 13, // 03/15/2024 or 3/15/24
};

// Like DateToString, with the year in full and the fields in the format's order.
char* FormatDate(char* buffer, DateType32 date, DateFormatTag format, char separator);

// Nonzero when the text is a date that exists; otherwise `date` is left as it was.
// Fields are parted by '/', '-' or '.', and a time of day after the date is ignored.
int StringToDateFormat(const char* text, DateType32* date, DateFormatTag format);
// The same, in the form that DateToString writes.
int StringToDate(const char* text, DateType32* date);

// A date as the query engine writes it, year first. Any other text gives the null date.
class DMDateType
{
public:
    explicit DMDateType(const char* text) { StringToDateFormat(text, &m_date, kYearMonthDay); }

    DateType32 GetDateType() const { return m_date; }

private:
    DateType32 m_date;
};

enum TimeDisplayType : int
{
    kHoursAndMinutes = 0, // 1:30
};

// A length of time worked.
class TimeType
{
public:
    constexpr TimeType() = default;
    constexpr explicit TimeType(LONG minutes) : m_minutes(minutes) {}

    constexpr LONG GetMinutes() const { return m_minutes; }
    Util::TString GetDisplayableTime(TimeDisplayType type) const;

    friend constexpr auto operator<=>(const TimeType&, const TimeType&) = default;

private:
    LONG m_minutes = 0;
};
