/*
 * Checks how a forgiveness request text becomes two lists of periods, and how a pay line is added
 * to a paycheck record. The parsing tests compare each list as joined texts, so both content and
 * order count. The salary test builds a new record and line for each case, so no hours or
 * compensation carry over.
 */
#include "src/payroll/forgiveness/PPPForgivenessFTEDetails.h"

#include "tests/support/HostTest.h"

#include <boost/property_tree/ptree.hpp>

namespace {

using Report = PPPForgivenessFTEDetails::PPPForgivenessFTEDetails;
using ForgivenessRequest = HostTest;

// Start and end are joined as plain text with no date parsing, so a value such as "not a date"
// reaches the comparison unchanged.
std::vector<std::string> Periods(const std::list<Report::RequestPeriod>& periods)
{
    std::vector<std::string> texts;
    for (const auto& [start, end] : periods)
        texts.push_back(start + "-" + end);
    return texts;
}

TEST_F(ForgivenessRequest, PeriodsKeepTheirTextsAndOrder)
{
    // The second period gives its keys in reverse order with an unknown one beside them, and the
    // unknown top-level object adds nothing to either list.
    const auto request = Report::ParseRequest(R"({"fteData":[
            {"periodStartDate":"12/31/2021","periodEndDate":"12/31/2021"},
            {"periodEndDate":"12/31/2021","periodStartDate":"01/01/2019","extra":"x"}],
        "forgivenessData":[{"periodStartDate":"4/1/2020","periodEndDate":"not a date"}],
        "other":{"periodStartDate":"1/1/2020"}})");
    EXPECT_THAT(Periods(request.fteData), ElementsAre("12/31/2021-12/31/2021", "01/01/2019-12/31/2021"));
    EXPECT_THAT(Periods(request.forgivenessData), ElementsAre("4/1/2020-not a date"));
}

TEST_F(ForgivenessRequest, MissingListsAreEmpty)
{
    for (const char* text : {"", R"({"fteData":[]})", R"({"unrelated":"1"})"})
    {
        const auto request = Report::ParseRequest(text);
        EXPECT_THAT(request.fteData, IsEmpty()) << text;
        EXPECT_THAT(request.forgivenessData, IsEmpty()) << text;
    }
}

TEST_F(ForgivenessRequest, ABrokenRequestThrowsTheTreesError)
{
    // A whole list may be absent, but a period that lacks one of its two dates is an error,
    // whichever list holds it.
    for (const char* text : {"not json", R"({"fteData":[{"periodStartDate":"1/1/2020"}]})",
                             R"({"forgivenessData":[{"periodEndDate":"1/1/2020"}]})"})
        EXPECT_THROW(Report::ParseRequest(text), boost::property_tree::ptree_error) << text;
}

TEST_F(ForgivenessRequest, SalaryLinesAreCountedAtFortyHoursAWeekOfTheirPayPeriod)
{
    struct Case
    {
        int type;
        int payPeriodDays; // both ends counted
        double hours;      // of the line
        bool assumed;
    };
    // For type 0 the expected hours match whole weeks rounded to the nearest, with at least one:
    // 10 days are 1.43 weeks and give 40, 11 days are 1.57 and give 80, 3 days still give 40. Type
    // 1 keeps the line's own 12.5.
    const Case cases[] = {
        {0, 14, 80.0, true}, {0, 10, 40.0, true}, {0, 11, 80.0, true},
        {0, 3, 40.0, true},  {0, 7, 40.0, true},  {1, 14, 12.5, false},
    };
    for (const auto& [type, days, hours, assumed] : cases)
    {
        Report::PaycheckRecord record;
        record.payPeriodStartDate = DateType32(2020, 2, 24);
        record.payPeriodEndDate = DateAdd(record.payPeriodStartDate, days - 1); // across the leap day
        record.cashCompensation = 100.0;
        record.hours = 1.0;
        Report::PayLineItem line("Salary", 250.25, type, 0, 12.5);
        // The call changes the line as well as the record: the hours worked out are written back
        // to it, and the item kept in the record must carry the same value.
        Report::AddCashCompItem(record, line);
        EXPECT_EQ(line.hours, hours) << type << " " << days;
        EXPECT_EQ(record.hours, 1.0 + hours) << type << " " << days;
        EXPECT_EQ(record.hoursAssumed, assumed) << type << " " << days;
        EXPECT_EQ(record.cashCompensation, 350.25);
        ASSERT_THAT(record.cashCompItems, SizeIs(1));
        EXPECT_EQ(record.cashCompItems.front().hours, hours);
        EXPECT_EQ(record.cashCompItems.front().itemName, "Salary");
    }
}

} // namespace
