/*
 * Holds a single moment that changes only through SetNow, and converts dates to seconds and to or
 * from ISO text. SetToday, which the "today" section of a company file calls too, goes through
 * NoonOf.
 */
#include "standin/control/Clock.h"

#include "standin/control/CompanyFile.h"
#include "standin/control/Host.h"

#include <cstdio>
#include <stdexcept>

namespace standin {
namespace {

struct Clock
{
    std::int64_t now = NoonOf({2024, 3, 15});
};

const CompanySection kToday("today", kSettingsOrder, [](const JsonNode& today) { SetToday(today.Date()); });

} // namespace

std::int64_t Now()
{
    return The<Clock>().now;
}

void SetNow(std::int64_t moment)
{
    The<Clock>().now = moment;
}

void SetToday(DateType32 date)
{
    SetNow(NoonOf(date));
}

std::int64_t NoonOf(DateType32 date)
{
    // The 64-bit type keeps the product below from overflowing an int for dates after January
    // 2038.
    constexpr std::int64_t kSecondsPerHour = 3600;
    // For 1970-01-02 this is (1 * 24 + 12) * 3600 = 129600.
    return (DateMinusDate(date, {1970, 1, 1}) * 24 + 12) * kSecondsPerHour;
}

DateType32 IsoDate(const std::string& text)
{
    DateType32 date;
    if (!text.empty() && !StringToDateFormat(text.c_str(), &date, kYearMonthDay))
        throw std::invalid_argument("not a date: " + text);
    return date;
}

std::string IsoText(DateType32 date)
{
    char text[kDateTextSize] = "";
    if (!date.IsZero())
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.GetFullYear(), date.GetMonth(), date.GetDay());
    return text;
}

} // namespace standin
