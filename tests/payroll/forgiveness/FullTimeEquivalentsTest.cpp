#include "src/payroll/forgiveness/PPPForgivenessFTEDetails.h"

#include "tests/support/HostTest.h"

namespace {

using Report = PPPForgivenessFTEDetails::PPPForgivenessFTEDetails;
using FullTimeEquivalents = HostTest;

// An employee paid `count` checks of `hours` each, `every` days apart from the period's start, each paying the days
// since the one before.
Report::Employee PaidEvery(int every, int count, double hours, DateType32 first)
{
    Report::Employee employee(1);
    for (int n = 0; n < count; ++n)
    {
        Report::PaycheckRecord& paycheck = employee.paychecks[n + 1];
        paycheck.paycheckID = n + 1;
        paycheck.paycheckDate = DateAdd(first, n * every);
        paycheck.payPeriodStartDate = DateSub(paycheck.paycheckDate, every - 1);
        paycheck.payPeriodEndDate = paycheck.paycheckDate;
        paycheck.hours = hours;
    }
    return employee;
}

TEST_F(FullTimeEquivalents, EachEmployeeCountsByHisHoursAWeek)
{
    struct Case
    {
        double hours; // of the one check in a week
        double simplified;
        double regular;
    };
    const Case cases[] = {
        {40.0, 1.0, 1.0}, {60.0, 1.0, 1.0}, {39.9, 0.5, 1.0}, {20.0, 0.5, 0.5},
        {20.1, 0.5, 0.6}, {14.0, 0.5, 0.4}, {0.1, 0.5, 0.1},  {0.0, 0.0, 0.0},
    };
    const DateType32 start(2020, 3, 2);
    const DateType32 end(2020, 3, 8);
    Report report;
    for (const auto& [hours, simplified, regular] : cases)
    {
        const Report::EmployeeTable employees{{1, PaidEvery(7, 1, hours, end)}};
        double gotSimplified = -1.0;
        double gotRegular = -1.0;
        ASSERT_TRUE(report.CalculateFteForCompany(employees, start, end, gotSimplified, gotRegular));
        EXPECT_EQ(gotSimplified, simplified) << hours;
        EXPECT_DOUBLE_EQ(gotRegular, regular) << hours;
    }
}

// The hours of an ordinary period are added up, capped per check, and divided once: a steady wage gives exactly its
// weekly hours, however many checks it took.
TEST_F(FullTimeEquivalents, HoursAWeekAreExactAndCappedPerCheck)
{
    const DateType32 start(2021, 1, 1);
    const DateType32 end(2021, 12, 30); // 364 days, 52 weeks
    struct Case
    {
        const char* what;
        Report::Employee employee;
        DateType32 start;
        DateType32 end;
        double perWeek;
    };
    const Case cases[] = {
        {"52 weekly checks of 40 hours", PaidEvery(7, 52, 40.0, DateAdd(start, 6)), start, end, 40.0},
        {"26 biweekly checks of 40 hours", PaidEvery(14, 26, 40.0, DateAdd(start, 13)), start, end, 20.0},
        {"four checks of 80 hours in eight weeks",
         PaidEvery(14, 4, 80.0, {2020, 4, 14}),
         {2020, 4, 1},
         {2020, 5, 26},
         40.0},
        {"one check of 400 hours in a week", PaidEvery(7, 1, 400.0, {2020, 3, 8}), {2020, 3, 2}, {2020, 3, 8}, 40.0},
        {"two checks of 40 hours in a week", PaidEvery(3, 2, 40.0, {2020, 3, 3}), {2020, 3, 2}, {2020, 3, 8}, 80.0},
        {"a three-day period is a week", PaidEvery(3, 1, 30.0, {2020, 3, 4}), {2020, 3, 2}, {2020, 3, 4}, 30.0},
        {"ten days are a week", PaidEvery(10, 1, 50.0, {2020, 3, 11}), {2020, 3, 2}, {2020, 3, 11}, 40.0},
        {"eleven days are two weeks", PaidEvery(11, 1, 60.0, {2020, 3, 12}), {2020, 3, 2}, {2020, 3, 12}, 30.0},
        {"a day counts its checks by their own weeks",
         PaidEvery(14, 1, 100.0, {2020, 3, 14}),
         {2020, 3, 5},
         {2020, 3, 5},
         40.0},
        {"a day outside every pay period", PaidEvery(7, 1, 40.0, {2020, 3, 14}), {2020, 3, 5}, {2020, 3, 5}, 0.0},
        {"no checks", Report::Employee(1), start, end, 0.0},
    };
    for (const Case& given : cases)
        EXPECT_EQ(Report::GetAvgHoursPaidPerWeek(given.employee, given.start, given.end), given.perWeek) << given.what;

    Report report;
    double simplified = 0.0;
    double regular = 0.0;
    const Report::EmployeeTable biweekly{{1, cases[1].employee}};
    ASSERT_TRUE(report.CalculateFteForCompany(biweekly, start, end, simplified, regular));
    EXPECT_EQ(simplified, 0.5);
    EXPECT_EQ(regular, 0.5) << "not 0.6 from hours a hair above 20";
    const Report::EmployeeTable weekly{{1, cases[0].employee}};
    ASSERT_TRUE(report.CalculateFteForCompany(weekly, start, end, simplified, regular));
    EXPECT_EQ(simplified, 1.0) << "not 0.5 from hours a hair below 40";
}

} // namespace
