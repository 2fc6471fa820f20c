/*
 * Tests the reading, writing and arithmetic of dates and money amounts. Texts that cannot be read
 * yield a null date or an empty amount, which is then written as an empty text. Amounts carry up
 * to five decimal places and are written with at least two. The clock is simulated, so today is
 * whatever date the test has set or the fixture started with.
 */
#include "platform/host/UtilitiesLib/Money.h"
#include "standin/control/Clock.h"
#include "tests/support/HostTest.h"

namespace {

using Dates = HostTest;
using Money = HostTest;

TEST_F(Dates, OnlyDatesThatExistAreRead)
{
    const struct
    {
        const char* text;
        DateFormatTag format;
        const char* expected;
    } cases[] = {
        {"2024-02-29", kYearMonthDay, "2024-02-29"},
        {"2024-03-05 10:30:00", kYearMonthDay, "2024-03-05"},
        {"3/5/24", kMonthDayYear, "2024-03-05"},
        {"12-31-1999", kMonthDayYear, "1999-12-31"},
        {"2023-02-29", kYearMonthDay, ""},
        {"2024-257-01", kYearMonthDay, ""},
        {"2024-03", kYearMonthDay, ""},
        {"2024-03-15x", kYearMonthDay, ""},
        {"03/15/2024", kYearMonthDay, ""},
        {nullptr, kYearMonthDay, ""},
    };
    for (const auto& [text, format, expected] : cases)
    {
        DateType32 date;
        // An empty expected text stands for refusal. Month 257 must be refused although its low
        // byte is 1, and a time may follow the date but a stray letter may not.
        EXPECT_EQ(StringToDateFormat(text, &date, format) != 0, *expected != '\0') << text;
        EXPECT_EQ(IsoText(date), expected);
    }
}

TEST_F(Dates, AreWrittenInEachForm)
{
    char text[kDateTextSize];
    EXPECT_STREQ(DateToString(text, {2024, 3, 5}, kFourDigitYear), "03/05/2024");
    EXPECT_STREQ(DateToString(text, {2024, 3, 5}, kTwoDigitYear), "03/05/24");
    EXPECT_STREQ(FormatDate(text, {2024, 3, 5}, kMonthDayYear, '-'), "03-05-2024");
    EXPECT_STREQ(FormatDate(text, {2024, 3, 5}, kYearMonthDay, '-'), "2024-03-05");
    EXPECT_STREQ(DateToString(text, NullDate, kFourDigitYear), "");
    // The value counts minutes since midnight: 605 is 10 * 60 + 5.
    EXPECT_EQ(TimeType(605).GetDisplayableTime(kHoursAndMinutes), "10:05");
}

TEST_F(Dates, ArithmeticCrossesMonthsAndYears)
{
    EXPECT_EQ(Date2JDate({2000, 1, 1}), 2451545);
    EXPECT_EQ(IsoText(DateSub({2024, 3, 1}, 1)), "2024-02-29");
    // February has no 31st, so the day is cut to the last one of the month.
    EXPECT_EQ(IsoText(SameDayNextMonth({2024, 1, 31})), "2024-02-29");
    EXPECT_EQ(IsoText(SameDayNextMonth({2023, 12, 15})), "2024-01-15");
    // The simulated today is 2024-03-15, and the year before it contains 29 February, hence 366
    // days.
    EXPECT_EQ(DateMinusDate(GetSystemDate(), {2023, 3, 15}), 366);
    // Twelve hours after noon is midnight, which already belongs to the next day and here to the
    // next year.
    SetNow(NoonOf({2024, 12, 31}) + 12 * 3600);
    EXPECT_EQ(IsoText(GetSystemDate()), "2025-01-01");
}

TEST_F(Money, IsReadAndWrittenExactly)
{
    const struct
    {
        const char* text;
        UINT format;
        const char* expected;
    } cases[] = {
        {"0", kMoneyPlain, "0.00"},
        {"-.5", kMoneyPlain, "-0.50"},
        {"1.234565", kMoneyPlain, "1.23457"},
        {"-1234567.8", kMoneyGrouped, "-1,234,567.80"},
        {"-123", kMoneyGrouped | kMoneyUnsigned, "123.00"},
        {"9999999999999.99999", kMoneyPlain, "9999999999999.99999"},
        {"", kMoneyPlain, ""},
        {"1e3", kMoneyPlain, ""},
        {"99999999999999999999", kMoneyPlain, ""},
    };
    char buffer[kMoneyTextSize];
    // The sixth digit of 1.234565 is rounded away from zero. The amount with 18 digits would not
    // survive a double, and one too large to hold is refused instead of wrapping.
    for (const auto& [text, format, expected] : cases)
        EXPECT_STREQ(Money2Str(buffer, DMBalType(text), format), expected) << text;

    // 12.34 needs six bytes with its terminator, so a buffer of five gets an empty text and not a
    // shortened amount.
    EXPECT_STREQ(Money2Str_s(buffer, 5, BalType::FromCents(1234), kMoneyPlain), "");
    EXPECT_STREQ(
        Money2StrWithCurrencyFormat(buffer, DMBalType("-1234.5"), kMoneyGrouped | kMoneyWithSymbol, {"kr ", ',', '.'}),
        "-kr 1.234,50");

    // A money amount keeps hundredths; a quantity or price keeps all five places.
    EXPECT_STREQ(Money2Str(buffer, Double2Bal(2.345678, 0), kMoneyPlain), "2.35");
    EXPECT_STREQ(Money2Str(buffer, Double2Bal(-2.345678, 1), kMoneyPlain), "-2.34568");
    // Without a second argument, five places are kept, as for a quantity.
    EXPECT_STREQ(Money2Str(buffer, Double2Bal(2.345678), kMoneyPlain), "2.34568");
}

} // namespace
