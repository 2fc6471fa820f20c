#include "src/payroll/forgiveness/PPPForgivenessFTEDetails.h"

#include "tests/support/HostTest.h"

namespace {

using Report = PPPForgivenessFTEDetails::PPPForgivenessFTEDetails;
using ForgivenessDates = HostTest;

constexpr DateType32 kUnchanged(1999, 9, 9);

TEST_F(ForgivenessDates, DateTextsReadInEitherLayout)
{
    struct Case
    {
        const char* text;
        const char* delimiter;
        Report::DateFormat format;
        DateType32 read; // kUnchanged when it fails
    };
    const Case cases[] = {
        {"04/15/2020", "/", Report::MonthDayYear, {2020, 4, 15}},
        {"4/5/2020", "/", Report::MonthDayYear, {2020, 4, 5}},
        {"2020-04-15", "-", Report::YearMonthDay, {2020, 4, 15}},
        {"2020-04-15T00:00:00", "-", Report::YearMonthDay, {2020, 4, 15}},
        {" 2020- 4-15/x", "-", Report::YearMonthDay, {2020, 4, 15}},
        {"01/02/2020/7", "/", Report::MonthDayYear, {2020, 1, 2}},
        {"2020--15", "-", Report::YearMonthDay, kUnchanged},
        {"", "/", Report::MonthDayYear, kUnchanged},
        {"2020-04", "-", Report::YearMonthDay, kUnchanged},
        {"04/xx/2020", "/", Report::MonthDayYear, kUnchanged},
        {"04/15/99999999999", "/", Report::MonthDayYear, kUnchanged},
    };
    for (const auto& [text, delimiter, format, read] : cases)
    {
        DateType32 date = kUnchanged;
        const bool fails = read == kUnchanged;
        EXPECT_EQ(Report::GetDate(text, date, delimiter, format), !fails) << text;
        EXPECT_EQ(date, read) << text;
    }
    EXPECT_THAT(LoggedErrors(), SizeIs(5));
    EXPECT_THAT(LoggedErrors(), Contains(StartsWith("Failed to GetDate JSON: ")));

    DateType32 date = kUnchanged;
    EXPECT_TRUE(Report::GetDate("04/15/2020", date, "/", static_cast<Report::DateFormat>(2)));
    EXPECT_EQ(date, kUnchanged) << "a layout that is neither";
}

TEST_F(ForgivenessDates, DaysAreCountedByTheCalendarWithBothEnds)
{
    struct Case
    {
        DateType32 from;
        DateType32 to;
        int days;
    };
    const Case cases[] = {
        {{2019, 1, 1}, {2019, 12, 31}, 365},
        {{2020, 1, 1}, {2020, 12, 31}, 366},
        {{2020, 2, 28}, {2020, 3, 1}, 3},
        {{2019, 1, 1}, {2019, 1, 31}, 31},
        {{2020, 4, 15}, {2020, 4, 15}, 1},
        {{2020, 4, 15}, {2020, 4, 6}, -8},
        {{1969, 12, 25}, {1970, 1, 7}, 14},
        {{2020, 3, 7}, {2020, 3, 9}, 3}, // across the change to summer time where
                                         // the clocks change
        {{2020, 2, 30}, {2020, 3, 9}, 1},
        {NullDate, {2020, 3, 9}, 1},
    };
    for (const auto& [from, to, days] : cases)
        EXPECT_EQ(Report::CountDaysInclusive(from, to), days)
            << from.GetFullYear() << "-" << from.GetMonth() << "-" << from.GetDay();
}

TEST_F(ForgivenessDates, OverlapsCountTheSharedDays)
{
    const DateType32 march1(2020, 3, 1);
    const DateType32 march31(2020, 3, 31);
    EXPECT_EQ(Report::CountOverlapDays(march1, march31, {2020, 3, 15}, {2020, 4, 15}), 17);
    EXPECT_EQ(Report::CountOverlapDays(march1, march31, {2020, 4, 1}, {2020, 4, 30}), 0);
    EXPECT_EQ(Report::CountOverlapDays(march1, march31, march31, {2020, 4, 30}), 1);
    EXPECT_EQ(Report::CountOverlapDays({2020, 3, 15}, {2020, 4, 15}, march1, march31), 17);
    EXPECT_EQ(Report::CountOverlapDays(march1, march31, {2020, 3, 10}, {2020, 3, 12}), 3);
}

TEST_F(ForgivenessDates, DateNumbersFollowTheCalendar)
{
    EXPECT_EQ(DateType32(2020, 3, 1).AsULong() - DateType32(2020, 2, 28).AsULong(), 2u);
    EXPECT_EQ(DateType32(2020, 1, 1).AsULong() - DateType32(2019, 12, 31).AsULong(), 1u);
    EXPECT_LT(DateType32(2019, 12, 31).AsULong(), DateType32(2020, 1, 1).AsULong());
}

TEST_F(ForgivenessDates, WideRequestsBecomeNarrowText)
{
    EXPECT_EQ(Report::BstrToString(nullptr), "");
    EXPECT_EQ(Report::BstrToString(L"{\"a\":\"caf\u00e9\"}"), "{\"a\":\"caf\xe9\"}");
}

} // namespace
