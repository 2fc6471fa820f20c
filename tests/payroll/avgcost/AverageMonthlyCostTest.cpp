// The average monthly payroll cost report through its export, against figures worked out by hand for a small company
// and the leap year 2020 (366 days):
// - Ada: two weekly checks of 40 hours at $20.00 (10 January; 14 February, whose week holds 15 February), $4.80
//   unemployment tax each, $50.00 health and $20.00 dental (not an allowed contribution) on the first, a $100.00
//   retirement wage tracked as 54 on the second. Gross $1,600.00, taxes $9.60, contributions $150.00: cost $1,759.60,
//   a month $1,759.60 / 366 x 30.41667 = $146.23.
// - Bo: a salary of $120,000.00 on 30 June with $42.00 tax, a year-to-date adjustment of $500.00 salary in March and a
//   liability adjustment of $8.00 tax in July. Gross $120,500.00 is over the cap: adjusted $100,000 / 365 x 366 =
//   $100,273.97, cost $100,323.97, a month $8,337.49.
// Lines that the employee bears, voided or marked lines, the company's own adjustment and checks outside the year
// count nowhere.

#include "src/foundation/Json.h"
#include "src/payroll/avgcost/PPPAverageMonthlyCostDetails.h"

#include "standin/control/Configuration.h"
#include "standin/control/Facts.h"
#include "standin/control/Preferences.h"
#include "tessara/payroll.h"
#include "tests/payroll/PayrollCompany.h"
#include "tests/support/FaultSweep.h"

namespace {

using namespace payroll_test;
using boost::property_tree::ptree;
using AverageMonthlyCost = HostTest;

// Both ends count, so this period has 366 days.
constexpr const wchar_t* kYear2020 = LR"({"periodStartDate":"01/01/2020","periodEndDate":"12/31/2020"})";

// Members are initialized before the constructor body runs, in the order declared, so the items
// and employees below exist when the paychecks name them. What is added stays in the host's
// records after the object is gone; the object itself holds just the numbers.
struct SmallCompany
{
    SmallCompany()
    {
        OpenCompany();
        SetPref("CompanyName", "Nix & \"Byron\" / Co");
        // 800.00 wages, 4.80 employer tax and 50.00 health count in the cost. The 90.00 withheld
        // and 25.00 dues are the employee's and lower the net amount alone; dental is listed but
        // not allowed. The last two wage lines, one marked and one with status 2, must not appear:
        // they would add 999.00 and 777.00.
        AddPaycheck(ada, {2020, 1, 10}, {2020, 1, 4}, {2020, 1, 10},
                    {{hourly, 80000, 40.0},
                     {unemployment, 480},
                     {withheld, -9000},
                     {health, 5000},
                     {dental, 2000},
                     {union_dues, -2500},
                     {hourly, 99900, 1.0, true},
                     {hourly, 77700, 1.0, false, 2}});
        // The 1,234.00 of the item of type 11 must count nowhere: Ada's gross stays 800.00 +
        // 800.00, and this check's net is 900.00.
        AddPaycheck(ada, {2020, 2, 14}, {2020, 2, 9}, {2020, 2, 15},
                    {{hourly, 80000, 40.0}, {unemployment, 480}, {retirementWage, 10000, 7.5}, {other, 123400}});
        AddPaycheck(ada, {2021, 1, 8}, {2021, 1, 2}, {2021, 1, 8}, {{hourly, 80000, 40.0}});
        AddPaycheck(bo, {2020, 6, 30}, {2020, 6, 1}, {2020, 6, 30}, {{salary, 12000000}, {unemployment, 4200}});
        // Counts in Bo's gross, 120,000.00 + 500.00, but is not listed among his paychecks.
        AddPayrollTransaction(TViewType::YtdAdjustment, bo, {2020, 3, 31}, {}, {}, {{salary, 50000}});
        AddPayrollTransaction(TViewType::LiabilityAdjustment, bo, {2020, 7, 15}, {}, {}, {{unemployment, 800}});
        AddPayrollTransaction(TViewType::LiabilityAdjustment, 0, {2020, 5, 15}, {}, {}, {{unemployment, 1000}});
    }

    // The second argument is the item type, the third the tracking type. Together with
    // employeePaid they decide where a line is counted.
    int hourly = AddPayrollItem("Hourly", 1, 0);
    int salary = AddPayrollItem("Salary", 0, 0);
    int unemployment = AddPayrollItem("Unemployment", 8, 0);
    // Same type as Unemployment, but paid by the employee, which moves it from the employer's
    // taxes to the employee's.
    int withheld = AddPayrollItem("Withheld", 8, 0, true);
    int health = AddPayrollItem("Health", 5, 70);
    // Same type as Health; tracking type 99 instead of 70 is what keeps it out of the allowed
    // contributions.
    int dental = AddPayrollItem("Dental", 5, 99);
    int union_dues = AddPayrollItem("Union dues", 4, 0);
    // A wage that counts as a contribution because of tracking type 54. By default it stays out of
    // gross: its 100.00 is in Ada's contributions and not in her 1,600.00.
    int retirementWage = AddPayrollItem("Retirement wage", 3, 54);
    int other = AddPayrollItem("Other", 11, 0);
    int ada = AddPayrollEmployee("Ada Byron");
    int bo = AddPayrollEmployee("Bo Nix");
};

// Gives back the export's success and its text separately, since a failed query still hands out a
// report. A null request is passed on as null, to test that case. The request belongs to this
// function and is freed after the call; the report is the caller's and goes to TakeBstr.
std::pair<bool, std::string> Ask(const wchar_t* request)
{
    BSTR given = request ? SysAllocString(request) : nullptr;
    wchar_t* report = nullptr;
    const bool made = GetLoanEligibilityDetails(given, report);
    SysFreeString(given);
    return {made, TakeBstr(report)};
}

// Returns a reference into the report, so the tree has to outlive its use: tests keep it in a
// variable, or read a value in the same expression that parses the text.
const ptree& Period(const ptree& report)
{
    return report.get_child("paycheckProtectionData.averageMonthlyCostData");
}

const ptree& EmployeeNamed(const ptree& report, const std::string& name)
{
    // Array elements have empty keys in the tree, so the employee is found by name. A missing one
    // throws, which fails the test at once instead of comparing another's figures.
    for (const auto& [key, employee] : Period(report).get_child("employeeData"))
        if (employee.get<std::string>("name") == name)
            return employee;
    throw std::runtime_error("no employee " + name);
}

// The last figure is the sum of the three before it, with the capped earning and not the gross:
// for Bo 100,273.97 + 50.00 + 0.00 = 100,323.97.
std::vector<std::string> Figures(const ptree& employee)
{
    std::vector<std::string> figures;
    for (const char* key :
         {"grossEarning", "adjustedEarning", "allowableEmployerTaxes", "allowableCompanyContribution", "payrollCost"})
        figures.push_back(employee.get<std::string>(key));
    return figures;
}

TEST_F(AverageMonthlyCost, ALeapYearOfTwoEmployeesWorkedOutByHand)
{
    const SmallCompany company;
    const auto [made, text] = Ask(kYear2020);
    ASSERT_TRUE(made);
    const ptree report = ReadJson(text);
    const ptree& period = Period(report);

    EXPECT_EQ(period.get<std::string>("periodStartDate"), "01/01/2020");
    EXPECT_EQ(period.get<std::string>("periodEndDate"), "12/31/2020");
    EXPECT_EQ(period.get<std::string>("companyName"), "Nix & \"Byron\" / Co");
    // True because of Bo's year-to-date adjustment. The flag below it comes from Ada's week of 9
    // to 15 February 2020.
    EXPECT_EQ(period.get<std::string>("paycheckHistoryFlag"), "true");
    EXPECT_EQ(period.get<std::string>("morvPayrollRunForMidFeb2020"), "true");
    // 1,759.60 + 100,323.97 = 102,083.57 for both employees; divided by 366 and multiplied by
    // 30.41667 this gives 8,483.72 a month.
    EXPECT_EQ(period.get<std::string>("totalPayrollCost"), "102083.57");
    EXPECT_EQ(period.get<std::string>("averageMonthlyPayrollCost"), "8483.72");
    EXPECT_THAT(Figures(EmployeeNamed(report, "Ada Byron")),
                ElementsAre("1600.00", "1600.00", "9.60", "150.00", "1759.60"));
    EXPECT_THAT(Figures(EmployeeNamed(report, "Bo Nix")),
                ElementsAre("120500.00", "100273.97", "50.00", "0.00", "100323.97"));
    EXPECT_EQ(period.get_child("employeeData").size(), 2u) << "the company's own adjustment makes no employee";
    EXPECT_THAT(Logged(Util::kLogInformation),
                Contains(StartsWith("ComputeLiabAdjAverageMonthlyCost:: Failed to find the employee id: 0")));
    EXPECT_THAT(text, testing::HasSubstr(R"("companyName":"Nix & \"Byron\" \/ Co")"))
        << "quotation mark and solidus escaped";
    EXPECT_TRUE(text.ends_with("}\n")) << "one line feed after the closing brace";
}

// Bo's salary of 30 June alone: $120,000.00 in one day is far over the cap, so the day counts $100,000 / 365 = $273.97,
// with its $42.00 tax $315.97, and a month of such days $315.97 x 30.41667 = $9,610.83. Ada's check of that day pays
// only an item that counts nowhere: it is listed, empty.
TEST_F(AverageMonthlyCost, ADayOfPayIsCappedAtThatDaysShareOfTheYear)
{
    const SmallCompany company;
    AddPaycheck(company.ada, {2020, 6, 30}, {2020, 6, 24}, {2020, 6, 30}, {{company.other, 1234, 8.0}});
    const auto [made, text] = Ask(LR"({"periodStartDate":"06/30/2020","periodEndDate":"06/30/2020"})");
    ASSERT_TRUE(made);
    const ptree report = ReadJson(text);
    EXPECT_THAT(Figures(EmployeeNamed(report, "Bo Nix")),
                ElementsAre("120000.00", "273.97", "42.00", "0.00", "315.97"));
    EXPECT_EQ(Period(report).get<std::string>("totalPayrollCost"), "315.97");
    EXPECT_EQ(Period(report).get<std::string>("averageMonthlyPayrollCost"), "9610.83");

    const ptree& ada = EmployeeNamed(report, "Ada Byron");
    EXPECT_THAT(Figures(ada), ElementsAre("0.00", "0.00", "0.00", "0.00", "0.00"));
    ASSERT_EQ(ada.get_child("paychecks").size(), 1u);
    const ptree& check = ada.get_child("paychecks").front().second;
    EXPECT_EQ(check.get<std::string>("netAmount"), "0.00");
    for (const char* list :
         {"wageDetails", "deductionDetails", "employeeTaxDetails", "employerContributions", "employerTaxDetails"})
        EXPECT_EQ(check.get<std::string>(list), "") << list;
}

// One record of the employee's list by its check date.
const ptree& RecordOn(const ptree& employee, const std::string& checkDate)
{
    // The records write the year with two digits, 01/10/20, unlike the period of the report,
    // 01/01/2020. The first record of that date is taken, so the dates looked up have to be unique
    // to one record of the employee.
    for (const auto& [key, record] : employee.get_child("paychecks"))
        if (record.get<std::string>("checkDate") == checkDate)
            return record;
    throw std::runtime_error("no record of " + checkDate);
}

// Puts each line into one string for comparison: name and amount, then rate and hours if there is
// a rate. Ada's January wage becomes "Hourly 800.00 0.00 40.00", her health contribution "Health
// 50.00".
std::vector<std::string> Lines(const ptree& record, const char* list)
{
    std::vector<std::string> lines;
    for (const auto& [key, line] : record.get_child(list))
    {
        std::string text = line.get<std::string>("name") + " " + line.get<std::string>("amount");
        if (const auto rate = line.get_optional<std::string>("rate"))
            text += " " + *rate + " " + line.get<std::string>("hours");
        lines.push_back(text);
    }
    return lines;
}

TEST_F(AverageMonthlyCost, TheDetailListsEachPaycheckAndLiabilityAdjustmentLineByLine)
{
    const SmallCompany company;
    const ptree report = ReadJson(Ask(kYear2020).second);
    const ptree& ada = EmployeeNamed(report, "Ada Byron");
    ASSERT_EQ(ada.get_child("paychecks").size(), 2u) << "the check of 2021 is outside";

    const ptree& january = RecordOn(ada, "01/10/20");
    EXPECT_EQ(january.get<std::string>("periodStartDate"), "01/04/20");
    EXPECT_EQ(january.get<std::string>("periodEndDate"), "01/10/20");
    EXPECT_EQ(january.get<std::string>("netAmount"), "685.00") << "800.00 - 25.00 dues - 90.00 withheld";
    EXPECT_EQ(january.get<std::string>("liabAdjustment"), "false");
    EXPECT_THAT(Lines(january, "wageDetails"), ElementsAre("Hourly 800.00 0.00 40.00")) << "no voided or marked line";
    EXPECT_THAT(Lines(january, "deductionDetails"), ElementsAre("Union dues -25.00"));
    EXPECT_THAT(Lines(january, "employeeTaxDetails"), ElementsAre("Withheld -90.00"));
    // The detail shows dental as well, though her allowed contributions count the 50.00 of health
    // and not these 20.00.
    EXPECT_THAT(Lines(january, "employerContributions"), ElementsAre("Health 50.00", "Dental 20.00"));
    EXPECT_THAT(Lines(january, "employerTaxDetails"), ElementsAre("Unemployment 4.80"));

    const ptree& february = RecordOn(ada, "02/14/20");
    EXPECT_EQ(february.get<std::string>("netAmount"), "900.00") << "the retirement wage counts once";
    EXPECT_THAT(Lines(february, "wageDetails"),
                ElementsAre("Hourly 800.00 0.00 40.00", "Retirement wage 100.00 0.00 7.50"));
    EXPECT_THAT(Lines(february, "employerContributions"), ElementsAre("Retirement wage 100.00"));
    EXPECT_EQ(february.get<std::string>("deductionDetails"), "") << "an empty list is the empty string";

    const ptree& bo = EmployeeNamed(report, "Bo Nix");
    ASSERT_EQ(bo.get_child("paychecks").size(), 2u) << "the year-to-date adjustment is not listed";
    const ptree& july = RecordOn(bo, "07/15/20");
    // This adjustment was given no pay period, so its period dates are empty, and employer tax is
    // no part of the net amount.
    EXPECT_EQ(july.get<std::string>("liabAdjustment"), "true");
    EXPECT_EQ(july.get<std::string>("netAmount"), "0.00");
    EXPECT_EQ(july.get<std::string>("periodStartDate"), "");
    EXPECT_THAT(Lines(july, "employerTaxDetails"), ElementsAre("Unemployment 8.00"));
    // Elements with empty keys are what the writer turns into a JSON array.
    EXPECT_EQ(bo.get_child("paychecks").back().first, "");
}

TEST_F(AverageMonthlyCost, AListedTrackingTypeMovesAWageBetweenGrossAndContributions)
{
    // Turns the gross list on with 54 in it. Without it a wage of this tracking type stays out of
    // gross, as Ada's does in the tests above; with it the wage counts there as well. The settings
    // are made before the report is asked for.
    SetRemoteValue("Payroll", "EnableGrossList", "1");
    SetRemoteValue("Payroll", "GrossListCSV", "54");
    OpenCompany();
    const int wage = AddPayrollItem("Retirement wage", 3, 54);
    const int bonus = AddPayrollItem("Bonus", 3, 7);
    const int eve = AddPayrollEmployee("Eve Marsh");
    AddPaycheck(eve, {2019, 3, 1}, {2019, 2, 23}, {2019, 3, 1}, {{wage, 10000}, {bonus, 5000}});
    AddPayrollTransaction(TViewType::LiabilityAdjustment, eve, {2019, 4, 1}, {}, {}, {{wage, 2000}});
    AddPayrollTransaction(TViewType::LiabilityAdjustment, eve, {2019, 4, 2}, {}, {}, {{bonus, 700}});
    AddPayrollTransaction(TViewType::YtdAdjustment, 0, {2019, 5, 1}, {}, {}, {{wage, 900}});

    const auto [made, text] = Ask(LR"({"periodStartDate":"01/01/2019","periodEndDate":"12/31/2019"})");
    ASSERT_TRUE(made);
    // The paycheck's $100.00 counts as gross and as a contribution, the adjustment's $20.00 as gross only; a bonus
    // of another tracking type is neither. 365 days: the cost stands as it is.
    EXPECT_THAT(Figures(EmployeeNamed(ReadJson(text), "Eve Marsh")),
                ElementsAre("120.00", "120.00", "0.00", "100.00", "220.00"));
    EXPECT_EQ(Period(ReadJson(text)).get<std::string>("averageMonthlyPayrollCost"), "18.33") << "220 / 365 x 30.41667";
    EXPECT_EQ(Period(ReadJson(text)).get<std::string>("morvPayrollRunForMidFeb2020"), "false");
    EXPECT_EQ(Period(ReadJson(text)).get<std::string>("paycheckHistoryFlag"), "false")
        << "the company's own year-to-date adjustment belongs to no employee";
}

TEST_F(AverageMonthlyCost, PeriodsOutOfRangeAreReportedWithoutAverages)
{
    const SmallCompany company;
    struct Case
    {
        const wchar_t* request;
        const char* why;
    };
    // The first period is one day longer than a leap year, 366 + 1. Both requests count as
    // answered, with success returned and the employees listed, but cost and averages stay 0.00.
    const Case cases[] = {
        {LR"({"periodStartDate":"01/01/2020","periodEndDate":"01/01/2021"})", "367 days"},
        {LR"({"periodStartDate":"12/31/2020","periodEndDate":"01/01/2020"})", "the end before the start"},
    };
    for (const Case& given : cases)
    {
        const auto [made, text] = Ask(given.request);
        EXPECT_TRUE(made) << given.why;
        const ptree report = ReadJson(text);
        EXPECT_EQ(Period(report).get<std::string>("totalPayrollCost"), "0.00") << given.why;
        EXPECT_EQ(Period(report).get<std::string>("averageMonthlyPayrollCost"), "0.00") << given.why;
        EXPECT_EQ(EmployeeNamed(report, "Ada Byron").get<std::string>("payrollCost"), "0.00") << given.why;
        // A NaN from dividing by an unusable length would show up as text that is no valid JSON
        // number.
        EXPECT_EQ(text.find("nan"), std::string::npos) << given.why;
    }
    EXPECT_THAT(LoggedErrors(), Contains("ComputePerEmployeeAverageMonthlyCostData: Failed to process the response "
                                         "Number of days passed in request API is 367"));
    // The sums stay in the records: Ada's gross of the 367 days.
    EXPECT_EQ(EmployeeNamed(ReadJson(Ask(cases[0].request).second), "Ada Byron").get<std::string>("grossEarning"),
              "1600.00");
}

TEST_F(AverageMonthlyCost, ARequestThatDoesNotReadGivesNoReport)
{
    const SmallCompany company;
    // In turn no text, empty text, JSON cut short, and JSON that parses but lacks the end date.
    for (const wchar_t* request :
         {static_cast<const wchar_t*>(nullptr), L"", L"{\"periodStartDate\":", LR"({"periodStartDate":"01/01/2020"})"})
    {
        const auto [made, text] = Ask(request);
        EXPECT_FALSE(made);
        EXPECT_EQ(text, "");
    }
    EXPECT_THAT(LoggedErrors(), Contains("getPPPLoanEligiblityDetailsJSON:: Invalid parameter passed in the input"));
    EXPECT_THAT(LoggedErrors(), Contains(StartsWith("PPPAverageMonthlyCostDetails: Failed to answer the request: ")));
}

// The queries in turn: the mid-February test, the employees, the paycheck and adjustment detail, the two sums.
TEST_F(AverageMonthlyCost, AFailedQueryIsNoSuccessThoughTheReportIsHandedOut)
{
    const SmallCompany company;
    // The number spared is how many queries pass before one fails, so the loop reaches the six
    // queries one by one. With a failed status the report is still written to its end; after an
    // exception the test asks for nothing but the missing success.
    for (int spared = 0; spared < 6; ++spared)
    {
        Fail("DQEWrapper::DoQuery", Fault::Status, spared);
        const auto [made, text] = Ask(kYear2020);
        ClearFaults();
        EXPECT_FALSE(made) << spared;
        EXPECT_TRUE(text.ends_with("}\n")) << spared;

        Fail("DQEWrapper::DoQuery", Fault::Exception, spared);
        const auto [thrownMade, thrownText] = Ask(kYear2020);
        ClearFaults();
        EXPECT_FALSE(thrownMade) << spared;
    }
    EXPECT_THAT(LoggedErrors(),
                testing::IsSupersetOf({"Failed to FetchEmployeeDataFromDB", "Failed to GetPaychecksListDBQuery",
                                       "Failed to GetYTD_LiabAdjList", "Failed to GetPaycheckNetCost",
                                       "Failed to GetLiabilityAdjustmentNetCost"}));
}

TEST_F(AverageMonthlyCost, AFailedPaycheckSumLeavesTheAdjustmentsUnsummed)
{
    const SmallCompany company;
    // Four queries pass and the fifth, the paycheck sum, fails. The adjustment sum must then not
    // run, or Bo would show the 8.00 tax of July without the 42.00 of June.
    Fail("DQEWrapper::DoQuery", Fault::Status, 4);
    const auto [made, text] = Ask(kYear2020);
    EXPECT_FALSE(made);
    EXPECT_THAT(Figures(EmployeeNamed(ReadJson(text), "Bo Nix")), ElementsAre("0.00", "0.00", "0.00", "0.00", "0.00"));
    EXPECT_THAT(LoggedErrors(), Not(Contains("Failed to GetLiabilityAdjustmentNetCost")));
}

TEST_F(AverageMonthlyCost, WithoutAnOpenFileOrAPeriodTheReportIsStillWritten)
{
    // Uses the classes directly, without the export. PreProcess is called before the report object
    // is built on the settings. An empty text is accepted by Calculate here, although the export
    // gives no report for one.
    PaycheckProtectionProgram::PaycheckProtectionProgram settings;
    settings.PreProcess();
    PPPAverageMonthlyCostDetails::PPPAverageMonthlyCostDetails report(settings);
    EXPECT_TRUE(report.Calculate(""));
    // employeeData is an empty string because the tree writer has no empty array: a node without
    // children is written as its text.
    EXPECT_EQ(report.Result(), "{\"paycheckProtectionData\":{\"averageMonthlyCostData\":{\"periodStartDate\":\"\","
                               "\"periodEndDate\":\"\",\"companyName\":\"\",\"paycheckHistoryFlag\":\"false\","
                               "\"morvPayrollRunForMidFeb2020\":\"false\",\"totalPayrollCost\":\"0.00\","
                               "\"averageMonthlyPayrollCost\":\"0.00\",\"employeeData\":\"\"}}}\n");
}

TEST_F(AverageMonthlyCost, FactsForFundingAreTheConfiguredNamesOnce)
{
    // The two lists are read as one, in order. The empty name between the commas is skipped, the
    // second A is dropped, X.Y nests Y in X, and Empty, for which there is no fact, is written
    // with empty text.
    SetRemoteValue("MorvCapital", "MiscFactsForFunding", "A,,B,X.Y");
    SetRemoteValue("MorvCapital", "SalesFactsForFunding", "A,Empty");
    The<FactsEngine>().facts = {{"A", "1"}, {"B", "two"}, {"X.Y", "deep"}};
    wchar_t* facts = nullptr;
    ASSERT_TRUE(GetFactsForFundingSupport(facts));
    EXPECT_EQ(TakeBstr(facts), "{\"result\":{\"message\":\"Success\",\"status\":\"1\"},\"companyFacts\":{\"A\":\"1\","
                               "\"B\":\"two\",\"X\":{\"Y\":\"deep\"},\"Empty\":\"\"}}\n");
}

// Every part of a dotted name is a member, an empty part one with the empty name; the writer shows an object whose
// members all have the empty name as an array. A path is found as the tree finds it, where a trailing dot adds no
// part, so "T." after "T" gives T its value. A name nested deeper than a reader takes makes a document that cannot be
// read, and is left out.
TEST_F(AverageMonthlyCost, FactNamesWithAnEmptyPartNestAsTheirPathsDo)
{
    std::string deep = "X";
    for (int part = 0; part < 199; ++part)
        deep += ".X";
    SetRemoteValue("MorvCapital", "MiscFactsForFunding", "P.,A,.,R..S,.Q,B,T,T.," + deep);
    // P. gives P one member with the empty name, hence the array ["p"]. R..S puts S two levels
    // down, through an empty name. "." and .Q share the empty-named member, which is written as an
    // object because Q has a name.
    The<FactsEngine>().facts = {{"P.", "p"},  {"A", "1"},   {".Q", "q"}, {"R..S", "rs"},
                                {".", "dot"}, {"B", "two"}, {"T", "t"},  {"T.", "t."}};
    wchar_t* facts = nullptr;
    ASSERT_TRUE(GetFactsForFundingSupport(facts));
    EXPECT_EQ(TakeBstr(facts), "{\"result\":{\"message\":\"Success\",\"status\":\"1\"},\"companyFacts\":{\"P\":[\"p\"],"
                               "\"A\":\"1\",\"\":{\"\":\"dot\",\"Q\":\"q\"},\"R\":[{\"S\":\"rs\"}],\"B\":\"two\","
                               "\"T\":\"t.\"}}\n");
    EXPECT_THAT(Logged(), Contains("getFactsForFundingJSON: the fact name " + deep + " is left out"));

    // "." after ".Q" finds the member of the empty name, which has a member already: a member that holds both a value
    // and members is one that the writer refuses, and there are no facts at all.
    ClearLog();
    // The same two names as above but the other way round; there "." came first and both were
    // kept.
    SetRemoteValue("MorvCapital", "MiscFactsForFunding", ".Q,.");
    EXPECT_FALSE(GetFactsForFundingSupport(facts));
    EXPECT_EQ(facts, nullptr);
    EXPECT_THAT(LoggedErrors(), ElementsAre(StartsWith("getFactsForFundingJSON: Failed to read facts. Error = "),
                                            "Failed to getFactsForFunding"));
}

TEST_F(AverageMonthlyCost, NoFactsConfiguredGivesNone)
{
    SetRemoteValue("MorvCapital", "MiscFactsForFunding", ",,");
    // Starts as a value other than null, so the null below must have been written by the export.
    wchar_t* facts = reinterpret_cast<wchar_t*>(1);
    EXPECT_FALSE(GetFactsForFundingSupport(facts));
    EXPECT_EQ(facts, nullptr);
    EXPECT_THAT(LoggedErrors(), ElementsAre("Failed to getFactsForFunding"));
}

// Arranging builds a SmallCompany that is gone before the act; the records it made are what the
// act needs. Neither sweep sets mayThrow, so these exports are not expected to let a host
// exception out.
FAULT_SWEEP(AverageMonthlyCost,
            {.name = "LoanEligibility", .arrange = [] { const SmallCompany company; }, .act = [] { Ask(kYear2020); }},
            {.name = "FactsForFunding",
             .arrange = [] { SetRemoteValue("MorvCapital", "MiscFactsForFunding", "A"); },
             .act =
                 [] {
                     wchar_t* facts = nullptr;
                     GetFactsForFundingSupport(facts);
                     // Still null if no facts were handed out, which SysFreeString accepts.
                     SysFreeString(facts);
                 }});

} // namespace
