// The Paycheck Protection Program's forgiveness report: a company paying Ada weekly and Bo every other week from
// 2019 to 2021, with adjustments and the taxes that the payroll service says were paid, asked for two FTE periods and
// two forgiveness periods; then the average monthly payroll cost of the loan eligibility for 2019 and for 2020.

#include "platform/windows/Bstr.h"
#include "runner/JsonReply.h"
#include "runner/Scenario.h"
#include "standin/control/Configuration.h"
#include "standin/control/Identity.h"
#include "standin/control/Lists.h"
#include "standin/control/Payroll.h"
#include "standin/control/Transactions.h"
#include "tessara/payroll.h"

#include <boost/property_tree/ptree.hpp>

#include <algorithm>

using namespace runner;
using namespace standin;
using boost::property_tree::ptree;

namespace {

// One amount of a transaction, in whole cents so that no fraction is lost on the way to
// BalType::FromCents: a wage of $800.00 is 80000. Pay turns each PayLine into one TransactionLine.
struct PayLine
{
    int item;
    std::int64_t cents;
    // Stays 0 on a line that pays for no time, such as a tax, a contribution or Bo's salary.
    double hours;
};

// Books one payroll transaction. The given days are the length of the pay period that ends on the
// date itself, and 0 stands for a transaction without a pay period, as the adjustments are. An
// employee of 0 leaves the transaction without a person, which the company's liability adjustment
// relies on.
void Pay(TViewType type, int employee, DateType32 date, LONG days, const std::vector<PayLine>& lines)
{
    TransactionRecord record{.type = type, .date = date, .name = employee};
    // Both ends belong to the period, hence the one day less: 7 days ending on Friday 4 January
    // 2019 begin on Saturday 29 December 2018. The prorated figures checked in ShowForgiveness
    // depend on this count.
    record.payPeriodStart = days ? DateSub(date, days - 1) : DateType32();
    record.payPeriodEnd = days ? date : DateType32();
    for (const PayLine& line : lines)
    {
        TransactionLine& made = record.lines.emplace_back();
        made.payItem = line.item;
        made.amount = BalType::FromCents(line.cents);
        // The time is cut to whole seconds first and then scaled to the units that FromUnits
        // takes: 40.0 hours become 144000 seconds, times kUnitsPerOne. The cast makes the scaling
        // a 64-bit integer multiplication.
        made.seconds = BalType::FromUnits(static_cast<std::int64_t>(line.hours * 3600) * MorvDecimal64::kUnitsPerOne);
    }
    AddTransaction(std::move(record));
}

// Adds the person and files the social security number separately in Payroll, under the record
// number that the list gave out. The report's "ssn" column needs that entry, and Pay needs the
// returned number.
int Employee(const char* name, const char* first, const char* last, const char* ssn)
{
    const int recNum = AddEmployee({.name = name, .firstName = first, .lastName = last});
    The<Payroll>().socialSecurityNumbers[recNum] = ssn;
    return recNum;
}

// Lays down everything that the reports are later checked against, so a changed amount or date
// here changes the figures worked out by hand in ShowForgiveness and ShowAverageCosts.
void SetUpThePayroll()
{
    const int hourly = AddPayItem({.name = "Hourly wage", .itemType = 1});
    const int salary = AddPayItem({.name = "Salary", .itemType = 0});
    const int unemployment = AddPayItem({.name = "Federal unemployment", .itemType = 8});
    const int health = AddPayItem({.name = "Health insurance", .itemType = 5, .trackingType = 70});
    const int pension = AddPayItem({.name = "401(k) match", .itemType = 5, .trackingType = 66});
    // This item is paid by the employee. The expected taxes count $4.80 for each of Ada's checks
    // and leave out the $90.00 withheld from it.
    const int withheld = AddPayItem({.name = "Income tax withheld", .itemType = 8, .employeePaid = true});
    const int ada = Employee("Ada Byron", "Ada", "Byron", "123-45-6789");
    const int bo = Employee("Bo Nix", "Bo", "Nix", "987-65-4321");

    // Shared by both loops, which count up in their step expressions: 157 Fridays for Ada, the
    // last being 31 December 2021 itself, and 78 checks for Bo, the last on 24 December 2021, 235
    // in all.
    int checks = 0;
    for (DateType32 friday(2019, 1, 4); friday <= DateType32(2021, 12, 31); friday = DateAdd(friday, 7), ++checks)
        Pay(TViewType::Paycheck, ada, friday, 7,
            {{hourly, 80000, 40.0},
             {unemployment, 480, 0},
             {health, 5000, 0},
             {pension, 2400, 0},
             {withheld, 9000, 0}});
    // Bo's first check comes a week after Ada's, yet his 14 days also begin on 29 December 2018.
    // His later paydays follow from this date, among them 29 May 2020 and 26 November 2021, whose
    // periods run past the end of a forgiveness period.
    for (DateType32 friday(2019, 1, 11); friday <= DateType32(2021, 12, 31); friday = DateAdd(friday, 14), ++checks)
        Pay(TViewType::Paycheck, bo, friday, 14, {{salary, 200000, 0}, {unemployment, 1200, 0}});
    // Dated on the last day of 2019, so it raises Bo's gross of that year from 26 x $2,000.00 to
    // $52,100.00 and leaves 2020 alone.
    Pay(TViewType::YtdAdjustment, bo, {2019, 12, 31}, 0, {{salary, 10000, 0}});
    // Belongs to no employee. It falls into the first forgiveness period and brings the taxes
    // incurred there from $86.40 to $96.40.
    Pay(TViewType::LiabilityAdjustment, 0, {2020, 5, 15}, 0, {{unemployment, 1000, 0}});
    Say("The company paid " + std::to_string(checks) +
        " checks from 2019 to 2021: Ada 40 hours a week at $20.00 on "
        "Fridays, Bo a salary of $2,000.00 every other Friday; Bo has a year-to-date adjustment of 2019 and the "
        "company a liability adjustment of $10.00 on 15 May 2020.");

    // The switch, the signed-in user and the service's user id are all in place before
    // AskForTheReport makes its call.
    SetSwitch("Payroll", "IsForgivenessAPIAvailable");
    SignIn("iam-7", "auth-7");
    The<Payroll>().serviceUserId = "9130354";
    // Builds one payment record as the service would send it. The one date serves as payroll run,
    // paycheck and payment date, while the payment period is April 2020 for every record. The
    // 60.00 expected in the 2021 period therefore has to be placed by one of those three dates and
    // not by the payment period.
    const auto payment = [](const char* date, const char* amount, const char* status) {
        return std::string(R"({"paymentPeriod":{"beginDate":"2020-04-01","endDate":"2020-04-30"},)") +
               R"("payrollRunDate":")" + date + R"(","paycheckDate":")" + date + R"(","paymentDate":")" + date +
               R"(","paymentAmount":")" + amount +
               R"(","sourceDescription":"SUI","sourceId":"1","companyPaid":"true",)"
               R"("stateTax":"y","paymentStatus":")" +
               status + R"(","company":{"activationDate":"2021-06-15"}})";
    };
    // The 50.00 and the 25.00 are dated within 1 April to 26 May 2020 and make the 75.00 of taxes
    // paid in the first period; the 60.00 of 30 July 2021 is that of the second. The 99.00 is
    // pending and dated 30 May 2020, after the first period's end, so it is part of neither total.
    Script("NetworkCalls::sendCommand", 0,
           {"[" + payment("2020-04-30", "50.00", "acknowledgedByAgency") + "," +
            payment("2020-05-20", "25.00", "sentToAgency") + "," + payment("2020-05-30", "99.00", "pending") + "," +
            payment("2021-07-30", "60.00", "sentToAgency") + "]"});
    Say("The payroll service answers with state taxes paid on 30 April 2020, 20 May 2020 and 30 July 2021, and one "
        "pending; it says that the company's service was activated on 15 June 2021.");
}

// Asks once for all four periods and returns the parsed reply, from which the two Show functions
// for FTE and forgiveness each take their own part. The second FTE period is a single Saturday on
// which no check is dated; it lies in the pay periods of the checks of 21 February 2020, Ada's
// from 15 February and Bo's from 8 February.
ptree AskForTheReport()
{
    // Not const, because the call takes a writable buffer from data().
    std::wstring request = LR"({"fteData":[{"periodStartDate":"01/01/2019","periodEndDate":"12/31/2019"},)"
                           LR"({"periodStartDate":"02/15/2020","periodEndDate":"02/15/2020"}],)"
                           LR"("forgivenessData":[{"periodStartDate":"04/01/2020","periodEndDate":"05/26/2020"},)"
                           LR"({"periodStartDate":"06/01/2021","periodEndDate":"11/15/2021"}]})";
    wchar_t* report = nullptr;
    const bool made = BRIDGE(GetPPPForgivenessFTEDetails)(request.data(), report);
    // The length has to be read before JsonReply frees the text. SysStringLen gives 0 for a null
    // pointer, so this line holds even when no report was made.
    const UINT length = SysStringLen(report);
    const ptree tree = JsonReply(report); // frees it, and ends the scenario when there is none
    Require(made && length > 0, "a forgiveness report");
    Say("The report is " + std::to_string(length) + " characters of JSON on one line.");
    return tree;
}

// Tabulates the FTE part and checks it. The get and get_child calls without a default throw when a
// key is missing, so a renamed key in the report ends in an exception and not in an empty cell.
void ShowFullTimeEquivalents(const ptree& report)
{
    std::vector<Texts> rows;
    // A JSON array becomes a property tree whose children have empty keys, so only the value of
    // each pair is of use.
    for (const auto& [unused, period] : report.get_child("fteData"))
        rows.push_back({period.get<std::string>("periodStartDate") + " - " + period.get<std::string>("periodEndDate"),
                        period.get<std::string>("simplified"), period.get<std::string>("regular"),
                        period.get<std::string>("hasPayHistory")});
    Say("Full-time equivalents:");
    PrintTable({"Period", "Simplified", "Regular", "Pay history"}, rows);
    // The figures are compared as text, so their one decimal place is part of what is checked.
    // Ada's 40 hours a week and Bo's salary count as one full-time employee each.
    Require(rows.size() == 2 && rows[0][1] == "2.0" && rows[0][2] == "2.0" && rows[1][1] == "2.0",
            "two full-time employees in 2019 and on 15 February 2020");
}

// Collects one row for each employee in each period and one company row for each period. The
// checks at the end address cells by position, so a column added in the middle shifts what they
// compare.
void ShowForgiveness(const ptree& report)
{
    std::vector<Texts> people;
    std::vector<Texts> totals;
    for (const auto& [unused, period] : report.get_child("forgivenessData"))
    {
        const std::string name =
            period.get<std::string>("periodStartDate") + " - " + period.get<std::string>("periodEndDate");
        for (const auto& [key, employee] : period.get_child("employeeData"))
            people.push_back(
                {name, employee.get<std::string>("name"), employee.get<std::string>("ssn"),
                 employee.get<std::string>("cashCompensation"), employee.get<std::string>("proratedCashCompensation"),
                 employee.get<std::string>("taxesIncurred"), employee.get<std::string>("avgNoOfHoursPaidPerWeek"),
                 employee.get<std::string>("minPaycheckDate") + " - " + employee.get<std::string>("maxPaycheckDate")});
        const ptree& company = period.get_child("companyData");
        // The first period's prorated taxes come from two checks of 29 May 2020. Ada's covers 23
        // to 29 May, with 4 of 7 days in the period: 4/7 x $4.80 = $2.74. Bo's covers 16 to 29
        // May, with 11 of 14 days: 11/14 x $12.00 = $9.43. Together they make $12.17.
        totals.push_back(
            {name, company.get<std::string>("totalIncurredTaxes"), company.get<std::string>("totalProratedTaxes"),
             company.get<std::string>("totalPaidTaxes"), company.get<std::string>("totalInsuranceBenefit"),
             company.get<std::string>("totalRetirementBenefit"), company.get<std::string>("isDIYToAssistedMigrator")});
    }
    Say("Forgiveness, by employee:");
    PrintTable({"Period", "Employee", "SSN", "Cash", "Prorated", "Taxes", "Hours a week", "Checks"}, people);
    Say("Forgiveness, the company:");
    PrintTable({"Period", "Taxes incurred", "Prorated taxes", "Taxes paid", "Health", "Retirement", "Migrated"},
               totals);
    // 8 weekly checks of $800.00 and 4 salaries of $2,000.00 from 1 April to 26 May 2020, with 4/7 of Ada's check of
    // 29 May and 11/14 of Bo's prorated; their taxes and the company's adjustment: $38.40 + $48.00 + $10.00.
    Require(totals.size() == 2 && totals[0][1] == "96.40" && totals[0][2] == "12.17" && totals[0][3] == "75.00",
            "the first period's taxes worked out by hand");
    // 24 weeks from 1 June to 15 November 2021; the checks of 19 and 26 November pay 3 of their days in the period.
    Require(totals[1][6] == "true" && totals[1][3] == "60.00", "the service activated within the second period");
    // The period's name starts with its month, so the second character tells "06/01/2021" from
    // "04/01/2020". A further period beginning in a month that ends in 6 would need a stricter
    // test.
    const auto ada = std::find_if(people.begin(), people.end(),
                                  [](const Texts& row) { return row[0][1] == '6' && row[1] == "Ada Byron"; });
    // 24 checks from 4 June to 12 November 2021 at $800.00 make $19,200.00; that of 4 June counts
    // whole although its week began on 29 May. The check of 19 November covers 13 to 19 November,
    // 3 days of which are in the period: 3/7 x $800.00 = $342.86. The first test keeps a missing
    // row from being read.
    Require(ada != people.end() && (*ada)[3] == "19200.00" && (*ada)[4] == "342.86",
            "Ada's 24 checks and 3/7 of the next");
}

// Asks for the average cost of one period. The request is a BSTR that this function allocates and
// frees; the report is a BSTR that JsonReply frees. Both are released before the result is
// required, so a failed check leaves neither behind.
ptree AskForTheAverageCost(const wchar_t* request)
{
    BSTR given = SysAllocString(request);
    wchar_t* report = nullptr;
    const bool made = BRIDGE(GetLoanEligibilityDetails)(given, report);
    SysFreeString(given);
    const ptree tree = JsonReply(report);
    Require(made, "an average monthly cost report");
    // get_child returns a reference into the local tree; returning by value copies the part out
    // before that tree is gone.
    return tree.get_child("paycheckProtectionData.averageMonthlyCostData");
}

// Asks for the two years separately and gathers both into the same two tables, so the year is the
// first cell of each row.
void ShowAverageCosts()
{
    std::vector<Texts> people;
    std::vector<Texts> totals;
    for (const wchar_t* request : {LR"({"periodStartDate":"01/01/2019","periodEndDate":"12/31/2019"})",
                                   LR"({"periodStartDate":"01/01/2020","periodEndDate":"12/31/2020"})"})
    {
        const ptree period = AskForTheAverageCost(request);
        // The date is written as month, day and year, so what follows the sixth character of
        // "12/31/2019" is "2019".
        const std::string year = period.get<std::string>("periodEndDate").substr(6);
        for (const auto& [key, employee] : period.get_child("employeeData"))
            people.push_back(
                {year, employee.get<std::string>("name"), employee.get<std::string>("grossEarning"),
                 employee.get<std::string>("adjustedEarning"), employee.get<std::string>("allowableEmployerTaxes"),
                 employee.get<std::string>("allowableCompanyContribution"), employee.get<std::string>("payrollCost"),
                 std::to_string(employee.get_child("paychecks").size())});
        totals.push_back(
            {year, period.get<std::string>("totalPayrollCost"), period.get<std::string>("averageMonthlyPayrollCost"),
             period.get<std::string>("paycheckHistoryFlag"), period.get<std::string>("morvPayrollRunForMidFeb2020")});
    }
    // Rows compare cell by cell, first by year and then by name. The last check needs this order:
    // row 0 is Ada in 2019 and row 1 is Bo in 2019, whatever order the report lists them in.
    std::sort(people.begin(), people.end());
    Say("Average monthly payroll cost, by employee:");
    PrintTable({"Year", "Employee", "Gross", "Adjusted", "Employer taxes", "Contributions", "Cost", "Checks"}, people);
    Say("Average monthly payroll cost, the company (the report's key figures):");
    PrintTable(
        {"Year", "totalPayrollCost", "averageMonthlyPayrollCost", "paycheckHistoryFlag", "morvPayrollRunForMidFeb2020"},
        totals);
    // 2019: Ada's 52 checks of $800.00 with $4.80 tax and $74.00 contributions make $45,697.60; Bo's 26 salaries of
    // $2,000.00 and the year-to-date $100.00 with $12.00 tax a check make $52,412.00. A month is each cost / 365 x
    // 30.41667: $3,808.13 + $4,367.67. 2020 has 366 days, and Bo no adjustment: $3,797.73 + $4,347.42.
    Require(totals.size() == 2 && totals[0][1] == "98109.60" && totals[0][2] == "8175.80" && totals[0][3] == "true",
            "the company's figures of 2019 worked out by hand");
    // $45,697.60 for Ada and 26 x $2,012.00 = $52,312.00 for Bo make $98,009.60, so the company's
    // liability adjustment of $10.00 in May 2020 is not part of this cost.
    Require(totals[1][1] == "98009.60" && totals[1][2] == "8145.15" && totals[1][4] == "true",
            "the company's figures of 2020 worked out by hand");
    // Six rows are expected for two paid employees over two years, so the report holds entries
    // besides theirs. Ada's cost is 52 x $878.80; Bo's cell is his gross, before the $312.00 of
    // taxes that bring his cost to $52,412.00.
    Require(people.size() == 6 && people[0][6] == "45697.60" && people[1][2] == "52100.00",
            "each employee's cost of 2019");
}

// The payroll has to be set up first, since both kinds of report are drawn from it. The FTE and
// forgiveness tables share one reply, while the average costs are asked for anew.
void PlayPpp()
{
    SetUpThePayroll();
    const ptree report = AskForTheReport();
    ShowFullTimeEquivalents(report);
    ShowForgiveness(report);
    ShowAverageCosts();
}

const Scenario kPpp("ppp", PlayPpp);

} // namespace
