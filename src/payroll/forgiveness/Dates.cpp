/*
 * Reads dates from text and counts the days of periods, both ends included. GetDate splits the
 * text and converts its parts, and a part that is missing or not a number ends in its guard as a
 * logged failure. The overlap count narrows two periods to their common part and passes that to
 * the plain day count.
 */
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "src/payroll/forgiveness/PPPForgivenessFTEDetails.h"

#include <stdexcept>
#include <vector>

namespace PPPForgivenessFTEDetails {

namespace {

// The delimiter must not be empty, or the search would never advance. An empty stretch is kept as
// a part, so "4//2020" gives three, the middle one failing in Number.
std::vector<std::string> Split(const std::string& text, const std::string& delimiter)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find(delimiter); at != std::string::npos; at = text.find(delimiter, from))
    {
        parts.push_back(text.substr(from, at - from));
        from = at + delimiter.size();
    }
    parts.push_back(text.substr(from));
    return parts;
}

// Leading blanks, a sign and the digits after it; what follows is ignored. Throws when there are no digits or the
// number is beyond an int.
int Number(const std::vector<std::string>& parts, std::size_t index)
{
    if (index >= parts.size())
        throw std::out_of_range("the date has no part " + std::to_string(index + 1));
    return std::stoi(parts[index], nullptr, 10);
}

} // namespace

bool PPPForgivenessFTEDetails::GetDate(const std::string& text, DateType32& date, const std::string& delimiter,
                                       DateFormat format)
{
    if (format != MonthDayYear && format != YearMonthDay)
        return true;
    return Guarded(Complaint("Failed to GetDate JSON: %s", "Failed to GetDate JSON"), [&] {
        const std::vector<std::string> parts = Split(text, delimiter);
        // Month and day are neighbours in both layouts, so one index places them: 0 and 1, or 1
        // and 2 after the year.
        const std::size_t first = format == MonthDayYear ? 0 : 1;
        const int month = Number(parts, first);
        const int day = Number(parts, first + 1);
        const int year = Number(parts, format == MonthDayYear ? 2 : 0);
        date.Set(month, day, year);
    });
}

int PPPForgivenessFTEDetails::CountDaysInclusive(DateType32 from, DateType32 to)
{
    if (!from.ValidDate() || !to.ValidDate())
        return 1;
    return static_cast<int>(DateMinusDate(to, from)) + 1;
}

int PPPForgivenessFTEDetails::CountOverlapDays(DateType32 aStart, DateType32 aEnd, DateType32 bStart, DateType32 bEnd)
{
    // The shared part runs from the later start to the earlier end.
    const DateType32 start = aStart.Compare(bStart) < 0 ? bStart : aStart;
    const DateType32 end = aEnd.Compare(bEnd) < 0 ? aEnd : bEnd;
    return start.Compare(end) <= 0 ? CountDaysInclusive(start, end) : 0;
}

std::string PPPForgivenessFTEDetails::BstrToString(const wchar_t* text)
{
    return ToNarrow(text);
}

} // namespace PPPForgivenessFTEDetails
