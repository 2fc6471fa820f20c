// The forgiveness report through its export, against figures worked out by hand for a small company paid through
// 2020: Ada weekly, 40 hours at $20.00 on Fridays from 3 January; Bo a biweekly salary of $2,000.00 on Fridays from
// 10 January, counted at 80 hours. Both pay 0.6% unemployment tax on each check, Ada also $50.00 health and $24.00
// pension contributions.

#include "src/foundation/Json.h"
#include "src/payroll/forgiveness/PPPForgivenessFTEDetails.h"

#include "standin/control/Configuration.h"
#include "standin/control/Identity.h"
#include "tessara/payroll.h"
#include "tests/payroll/PayrollCompany.h"
#include "tests/support/FaultSweep.h"

namespace {

using namespace payroll_test;
using Report = PPPForgivenessFTEDetails::PPPForgivenessFTEDetails;
using ForgivenessReport = HostTest;
using boost::property_tree::ptree;

constexpr const char* kSend = "NetworkCalls::sendCommand";

struct SmallCompany
{
    SmallCompany()
    {
        OpenCompany();
        SetSwitch("Payroll", "IsForgivenessAPIAvailable");
        SignIn("iam-7", "auth-7");
        The<Payroll>().serviceUserId = "9130354";
        for (DateType32 friday(2020, 1, 3); friday.GetFullYear() == 2020; friday = DateAdd(friday, 7))
            AddPaycheck(ada, friday, DateSub(friday, 6), friday,
                        {{hourly, 80000, 40.0}, {unemployment, 480}, {health, 5000}, {pension, 2400}});
        for (DateType32 friday(2020, 1, 10); friday.GetFullYear() == 2020; friday = DateAdd(friday, 14))
            AddPaycheck(bo, friday, DateSub(friday, 13), friday, {{salary, 200000}, {unemployment, 1200}});
        AddPayrollTransaction(TViewType::YtdAdjustment, ada, {2020, 4, 15}, {}, {}, {{hourly, 10000, 5.0}});
        AddPayrollTransaction(TViewType::YtdAdjustment, bo, {2019, 12, 31}, {}, {}, {{salary, 10000}});
        AddPayrollTransaction(TViewType::LiabilityAdjustment, 0, {2020, 5, 15}, {}, {}, {{unemployment, 1000}});
        AddPayrollTransaction(TViewType::LiabilityAdjustment, 0, {2020, 6, 15}, {}, {}, {{unemployment, 9900}});
        Script(kSend, 0,
               {R"([{"paymentPeriod":{"beginDate":"2020-04-01","endDate":"2020-04-30"},"payrollRunDate":"2020-04-30",)"
                R"("paycheckDate":"2020-04-30","paymentDate":"2020-04-30","paymentAmount":"50.00",)"
                R"("sourceDescription":"SUI","sourceId":"1","companyPaid":"true","stateTax":"y",)"
                R"("paymentStatus":"acknowledgedByAgency","company":{"activationDate":"2020-05-01"}},)"
                R"({"paymentPeriod":{"beginDate":"2020-05-01","endDate":"2020-05-31"},"payrollRunDate":"2020-05-31",)"
                R"("paycheckDate":"2020-05-31","paymentDate":"2020-05-31","paymentAmount":"25.00",)"
                R"("sourceDescription":"SUI","sourceId":"2","companyPaid":"true","stateTax":"y",)"
                R"("paymentStatus":"sentToAgency"}])"});
    }

    int hourly = AddPayrollItem("Hourly", 1, 0);
    int salary = AddPayrollItem("Salary", 0, 0);
    int unemployment = AddPayrollItem("Unemployment", 8, 0);
    int health = AddPayrollItem("Health", 5, 70);
    int pension = AddPayrollItem("Pension", 5, 66);
    int ada = AddPayrollEmployee("Ada Byron", "123-45-6789");
    int bo = AddPayrollEmployee("Bo Nix", "987-65-4321");
};

// The export's answer, and false when there was none.
std::pair<bool, std::string> Ask(const std::wstring& request)
{
    std::wstring text = request;
    wchar_t* report = nullptr;
    const bool made = GetPPPForgivenessFTEDetails(text.data(), report);
    return {made, TakeBstr(report)};
}

ptree AskForTree(const std::wstring& request)
{
    const auto [made, text] = Ask(request);
    EXPECT_TRUE(made);
    return ReadJson(text);
}

const ptree& Nth(const ptree& list, std::size_t index)
{
    auto at = list.begin();
    std::advance(at, index);
    return at->second;
}

const ptree& EmployeeNamed(const ptree& period, const std::string& name)
{
    for (const auto& [key, employee] : period.get_child("employeeData"))
        if (employee.get<std::string>("name") == name)
            return employee;
    throw std::out_of_range(name);
}

TEST_F(ForgivenessReport, FullTimeEquivalentsOfAYearAndOfADay)
{
    const SmallCompany company;
    const ptree report = AskForTree(LR"({"fteData":[
        {"periodStartDate":"01/01/2020","periodEndDate":"12/31/2020"},
        {"periodStartDate":"02/15/2020","periodEndDate":"02/15/2020"},
        {"periodStartDate":"01/01/2019","periodEndDate":"12/31/2019"}]})");

    const ptree& fte = report.get_child("fteData");
    ASSERT_EQ(fte.size(), 3u);
    // 366 days are 52 weeks: Ada's 52 checks of 40 hours and Bo's 26 of 80 are 2,080 hours, 40.0 a week each.
    EXPECT_EQ(Nth(fte, 0).get<std::string>("simplified"), "2.0");
    EXPECT_EQ(Nth(fte, 0).get<std::string>("regular"), "2.0");
    EXPECT_EQ(Nth(fte, 0).get<std::string>("hasPayHistory"), "true");
    // On 15 February Ada's week paid 40 hours and Bo's two weeks 80: each 40 a week of his own pay period.
    EXPECT_EQ(Nth(fte, 1).get<std::string>("periodStartDate"), "02/15/2020");
    EXPECT_EQ(Nth(fte, 1).get<std::string>("simplified"), "2.0");
    EXPECT_EQ(Nth(fte, 1).get<std::string>("regular"), "2.0");
    EXPECT_EQ(Nth(fte, 1).get<std::string>("hasPayHistory"), "false");
    // Nobody was paid in 2019; Bo's adjustment of 31 December is history all the same.
    EXPECT_EQ(Nth(fte, 2).get<std::string>("simplified"), "0.0");
    EXPECT_EQ(Nth(fte, 2).get<std::string>("regular"), "0.0");
    EXPECT_EQ(Nth(fte, 2).get<std::string>("hasPayHistory"), "true");
    EXPECT_EQ(report.get<std::string>("forgivenessData"), "");
}

TEST_F(ForgivenessReport, EightWeeksOfPayWithTheNextChecksProrated)
{
    const SmallCompany company;
    const ptree report =
        AskForTree(LR"({"forgivenessData":[{"periodStartDate":"04/01/2020","periodEndDate":"05/26/2020"}]})");
    const ptree& period = Nth(report.get_child("forgivenessData"), 0);

    // Ada: eight Fridays from 3 April to 22 May, $800.00 and $4.80 tax each; the check of 29 May pays 23 to 29 May,
    // four of whose days are in the period: 4/7 of $800.00 is $457.14 and of $4.80 $2.74.
    const ptree& ada = EmployeeNamed(period, "Ada Byron");
    EXPECT_EQ(ada.get<std::string>("ssn"), "xxxxx6789");
    EXPECT_EQ(ada.get<std::string>("cashCompensation"), "6400.00");
    EXPECT_EQ(ada.get<std::string>("taxesIncurred"), "38.40");
    EXPECT_EQ(ada.get<std::string>("proratedCashCompensation"), "457.14");
    EXPECT_EQ(ada.get<std::string>("proratedTaxesIncurred"), "2.74");
    EXPECT_EQ(ada.get<std::string>("avgNoOfHoursPaidPerWeek"), "40.0");
    EXPECT_EQ(ada.get<std::string>("noOfHoursPaidInPeriod"), "320.0");
    EXPECT_EQ(ada.get<std::string>("minPaycheckDate"), "04/03/20");
    EXPECT_EQ(ada.get<std::string>("maxPaycheckDate"), "05/22/20");
    EXPECT_EQ(ada.get<std::string>("proratedPaycheckDate"), "05/29/20");
    EXPECT_EQ(ada.get<std::string>("hasPayHistoryForThisPeriod"), "true");
    EXPECT_EQ(ada.get<std::string>("hasPayHistoryFor2019"), "false");
    EXPECT_EQ(ada.get_child("paycheckList").size(), 9u) << "eight checks, then the prorated one";

    // Bo: four salaries of $2,000.00 (80 hours each) and $12.00 tax; the check of 29 May pays 16 to 29 May, 11 of 14
    // days in the period: $1,571.43 and $9.43.
    const ptree& bo = EmployeeNamed(period, "Bo Nix");
    EXPECT_EQ(bo.get<std::string>("cashCompensation"), "8000.00");
    EXPECT_EQ(bo.get<std::string>("taxesIncurred"), "48.00");
    EXPECT_EQ(bo.get<std::string>("proratedCashCompensation"), "1571.43");
    EXPECT_EQ(bo.get<std::string>("proratedTaxesIncurred"), "9.43");
    EXPECT_EQ(bo.get<std::string>("avgNoOfHoursPaidPerWeek"), "40.0");
    EXPECT_EQ(bo.get<std::string>("hasPayHistoryFor2019"), "true");
    const ptree& salary = Nth(Nth(bo.get_child("paycheckList"), 0).get_child("cashCompItems"), 0);
    EXPECT_EQ(salary.get<std::string>("hours"), "80.0");
    EXPECT_EQ(salary.get<std::string>("type"), "0");

    // The company: both employees' taxes and its own liability adjustment of 15 May ($10.00); the one of 15 June is
    // after the period. Of the service's payments only that of 30 April is in the period.
    const ptree& company_ = period.get_child("companyData");
    EXPECT_EQ(company_.get<std::string>("totalIncurredTaxes"), "96.40");
    EXPECT_EQ(company_.get<std::string>("totalProratedTaxes"), "12.17");
    EXPECT_EQ(company_.get<std::string>("totalPaidTaxes"), "50.00");
    EXPECT_EQ(company_.get<std::string>("totalTaxes"), "0.00");
    EXPECT_EQ(company_.get<std::string>("totalInsuranceBenefit"), "400.00");
    EXPECT_EQ(company_.get<std::string>("totalRetirementBenefit"), "192.00");
    EXPECT_EQ(company_.get<std::string>("taxIncurredMinPaycheckDate"), "04/03/20");
    EXPECT_EQ(company_.get<std::string>("taxIncurredMaxPaycheckDate"), "05/22/20");
    EXPECT_EQ(company_.get<std::string>("taxIncurredproratedMinPaycheckDate"), "05/29/20");
    EXPECT_EQ(company_.get<std::string>("taxIncurredproratedMaxPaycheckDate"), "05/29/20");
    EXPECT_EQ(company_.get<std::string>("hasPayrollHistory"), "true");
    EXPECT_EQ(company_.get<std::string>("isDIYToAssistedMigrator"), "true") << "activated on 1 May";
    EXPECT_EQ(company_.get<std::string>("isAssisted"), "true");
    EXPECT_THAT(LastCallTo(kSend).at(0), testing::EndsWith("/employers/9130354/taxPayments?beginDate=2020-04-01"
                                                           "&endDate=2020-05-26"));
}

TEST_F(ForgivenessReport, TheReportIsOneLineOfTextInRequestOrder)
{
    const SmallCompany company;
    const auto [made, text] = Ask(LR"({"forgivenessData":[
        {"periodStartDate":"06/01/2020","periodEndDate":"06/30/2020"},
        {"periodStartDate":"04/01/2020","periodEndDate":"04/01/2020"},
        {"periodStartDate":"04/01/2020","periodEndDate":"4/1/2020"},
        {"periodStartDate":"06/01/2020","periodEndDate":"06/30/2020"}]})");
    ASSERT_TRUE(made);
    EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line feed, at the end";
    EXPECT_TRUE(text.starts_with(R"({"fteData":"","forgivenessData":[{"periodStartDate":"06\/01\/2020",)"))
        << "as the tree writes it";

    const ptree report = ReadJson(text);
    const ptree& periods = report.get_child("forgivenessData");
    ASSERT_EQ(periods.size(), 3u) << "the period of equal texts is left out";
    EXPECT_EQ(Nth(periods, 1).get<std::string>("periodEndDate"), "4/1/2020");
    // A single day, 1 April, falls in the pay periods of Ada's check of 3 April and Bo's of the same date: no
    // proration, and the company's incurred taxes are the two checks'.
    const ptree& day = Nth(periods, 1);
    EXPECT_EQ(EmployeeNamed(day, "Ada Byron").get<std::string>("cashCompensation"), "800.00");
    EXPECT_EQ(EmployeeNamed(day, "Ada Byron").get<std::string>("proratedCashCompensation"), "0.00");
    EXPECT_EQ(EmployeeNamed(day, "Ada Byron").get<std::string>("proratedPaycheckDate"), "");
    EXPECT_EQ(EmployeeNamed(day, "Bo Nix").get<std::string>("avgNoOfHoursPaidPerWeek"), "40.0");
    EXPECT_EQ(day.get<std::string>("companyData.totalIncurredTaxes"), "16.80");
    EXPECT_EQ(day.get<std::string>("companyData.taxIncurredproratedMinPaycheckDate"), "");
    EXPECT_EQ(Nth(periods, 0).get<std::string>("companyData.totalIncurredTaxes"),
              Nth(periods, 2).get<std::string>("companyData.totalIncurredTaxes"));
}

TEST_F(ForgivenessReport, APeriodWhoseDatesDoNotReadStaysAtZeroAndAsksNothing)
{
    const SmallCompany company;
    const ptree report = AskForTree(LR"({"fteData":[{"periodStartDate":"2020-01-01","periodEndDate":"12/31/2020"}],
        "forgivenessData":[{"periodStartDate":"04/01/2020","periodEndDate":"May 26"},
                           {"periodStartDate":"04/01/2020","periodEndDate":"05/26/2020"}]})");

    EXPECT_EQ(Nth(report.get_child("fteData"), 0).get<std::string>("simplified"), "0.0");
    EXPECT_EQ(Nth(report.get_child("fteData"), 0).get<std::string>("hasPayHistory"), "false");
    const ptree& unread = Nth(report.get_child("forgivenessData"), 0);
    EXPECT_EQ(unread.get<std::string>("employeeData"), "");
    EXPECT_EQ(unread.get<std::string>("companyData.totalIncurredTaxes"), "0.00");
    EXPECT_EQ(unread.get<std::string>("companyData.isDIYToAssistedMigrator"), "false");
    EXPECT_EQ(Nth(report.get_child("forgivenessData"), 1).get<std::string>("companyData.totalIncurredTaxes"), "96.40");
    EXPECT_EQ(CallCount(kSend), 1u) << "only the period that read asked the payroll service";
    EXPECT_THAT(LoggedErrors(),
                testing::IsSupersetOf({"Failed to CalculateFTEData", "Failed to CalculateAndAddJSONForCPAPCP"}));
}

// A period given the wrong way round holds no paycheck: every figure is a plain zero, never a negative one.
TEST_F(ForgivenessReport, APeriodThatEndsBeforeItStartsHoldsNothing)
{
    const SmallCompany company;
    const ptree report = AskForTree(LR"({"fteData":[{"periodStartDate":"05/26/2020","periodEndDate":"04/01/2020"}],
        "forgivenessData":[{"periodStartDate":"05/26/2020","periodEndDate":"04/01/2020"}]})");

    const ptree& fte = Nth(report.get_child("fteData"), 0);
    EXPECT_EQ(fte.get<std::string>("simplified"), "0.0");
    EXPECT_EQ(fte.get<std::string>("regular"), "0.0");
    for (const char* name : {"Ada Byron", "Bo Nix"})
    {
        const ptree& employee = EmployeeNamed(Nth(report.get_child("forgivenessData"), 0), name);
        EXPECT_EQ(employee.get<std::string>("avgNoOfHoursPaidPerWeek"), "0.0") << name;
        EXPECT_EQ(employee.get<std::string>("noOfHoursPaidInPeriod"), "0.0") << name;
        EXPECT_EQ(employee.get<std::string>("cashCompensation"), "0.00") << name;
        EXPECT_EQ(employee.get<std::string>("proratedCashCompensation"), "0.00") << name;
    }
}

TEST_F(ForgivenessReport, WithoutAnActivationDateNobodyMigrated)
{
    const SmallCompany company;
    Script(kSend, 0, {"No data found"});
    const ptree report =
        AskForTree(LR"({"forgivenessData":[{"periodStartDate":"01/01/2019","periodEndDate":"12/31/2021"}]})");
    const ptree& period = Nth(report.get_child("forgivenessData"), 0);
    EXPECT_EQ(period.get<std::string>("companyData.isDIYToAssistedMigrator"), "false");
    EXPECT_EQ(period.get<std::string>("companyData.totalPaidTaxes"), "0.00");
    // 52 checks of $4.80, 26 of $12.00, and both of the company's adjustments.
    EXPECT_EQ(period.get<std::string>("companyData.totalIncurredTaxes"), "670.60");
}

// Di is paid only through a liability adjustment: a wage correction of $300.00 with $1.80 tax. Eve works 60 hours in
// the one week of the period, of which 40 count.
TEST_F(ForgivenessReport, LiabilityAdjustmentsAloneAndTheCapOfACheck)
{
    OpenCompany();
    SetSwitch("Payroll", "IsForgivenessAPIAvailable");
    Script(kSend, 0, {"No data found"});
    const int hourly = AddPayrollItem("Hourly", 1, 0);
    const int unemployment = AddPayrollItem("Unemployment", 8, 0);
    const int di = AddPayrollEmployee("Di Ode", "111-22-3333");
    const int eve = AddPayrollEmployee("Eve Ash", "444-55-6666");
    AddPayrollTransaction(TViewType::LiabilityAdjustment, di, {2020, 3, 4}, {}, {},
                          {{hourly, 30000, 10.0}, {unemployment, 180}});
    AddPaycheck(eve, {2020, 3, 6}, {2020, 2, 29}, {2020, 3, 6}, {{hourly, 120000, 60.0}, {unemployment, 720}});

    const ptree report =
        AskForTree(LR"({"fteData":[{"periodStartDate":"03/02/2020","periodEndDate":"03/08/2020"}],)"
                   LR"("forgivenessData":[{"periodStartDate":"03/02/2020","periodEndDate":"03/08/2020"}]})");
    const ptree& period = Nth(report.get_child("forgivenessData"), 0);
    const ptree& adjusted = EmployeeNamed(period, "Di Ode");
    EXPECT_EQ(adjusted.get<std::string>("cashCompensation"), "300.00");
    EXPECT_EQ(adjusted.get<std::string>("taxesIncurred"), "1.80");
    EXPECT_EQ(adjusted.get<std::string>("avgNoOfHoursPaidPerWeek"), "0.0") << "hours come from paychecks only";
    EXPECT_EQ(adjusted.get<std::string>("minPaycheckDate"), "12/31/21") << "the bounds that nothing moved";
    EXPECT_EQ(adjusted.get<std::string>("maxPaycheckDate"), "01/01/19");
    EXPECT_EQ(adjusted.get_child("paycheckList").size(), 1u);

    const ptree& capped = EmployeeNamed(period, "Eve Ash");
    EXPECT_EQ(capped.get<std::string>("avgNoOfHoursPaidPerWeek"), "40.0");
    EXPECT_EQ(capped.get<std::string>("noOfHoursPaidInPeriod"), "60.0");
    EXPECT_EQ(period.get<std::string>("companyData.totalIncurredTaxes"), "9.00");
    EXPECT_EQ(period.get<std::string>("companyData.taxIncurredMinPaycheckDate"), "03/06/20");
    EXPECT_EQ(period.get<std::string>("companyData.taxIncurredMaxPaycheckDate"), "03/06/20");
    const ptree& fte = Nth(report.get_child("fteData"), 0);
    EXPECT_EQ(fte.get<std::string>("simplified"), "1.0") << "Eve alone; Di was paid no hours";
    EXPECT_EQ(fte.get<std::string>("regular"), "1.0");
}

TEST_F(ForgivenessReport, NoReportIsMadeWithoutItsSwitchPeriodsOrHistory)
{
    const SmallCompany company;
    const std::wstring asked = LR"({"fteData":[{"periodStartDate":"01/01/2020","periodEndDate":"12/31/2020"}]})";
    struct Case
    {
        const char* why;
        std::function<void()> arrange;
        std::wstring request;
    };
    const Case cases[] = {
        {"switched off", [] { SetSwitch("Payroll", "IsForgivenessAPIAvailable", false); }, asked},
        {"no periods", [] {}, LR"({"fteData":[],"other":"1"})"},
        {"empty", [] {}, L""},
        {"equal texts only", [] {},
         LR"({"forgivenessData":[{"periodStartDate":"1/1/2020","periodEndDate":"1/1/2020"}]})"},
        {"not JSON", [] {}, L"{\"fteData\":["},
        {"a period without its end", [] {}, LR"({"fteData":[{"periodStartDate":"01/01/2020"}]})"},
        {"history unread", [] { Fail("DQEWrapper::DoQuery", Fault::Status, 1); }, asked},
        {"history throws", [] { Fail("DQEWrapper::DoQuery", Fault::Exception, 2); }, asked},
    };
    for (const Case& given : cases)
    {
        SetSwitch("Payroll", "IsForgivenessAPIAvailable");
        given.arrange();
        const auto [made, text] = Ask(given.request);
        ClearFaults();
        if (std::string(given.why) == "equal texts only")
        {
            EXPECT_TRUE(made) << given.why;
            EXPECT_EQ(text, "{\"fteData\":\"\",\"forgivenessData\":\"\"}\n") << given.why;
            continue;
        }
        EXPECT_FALSE(made) << given.why;
        EXPECT_EQ(text, "") << given.why;
    }
    EXPECT_THAT(LoggedErrors(), Contains(StartsWith("GetPPPForgivenessFTEDetails: Unable to answer the request: ")));
    EXPECT_THAT(Logged(Util::kLogInformation), Contains("Exited GetPPPForgivenessFTEDetails"));
}

FAULT_SWEEP(ForgivenessReport,
            {.name = "OnePeriodOfEach",
             .arrange =
                 [] {
                     OpenCompany();
                     SetSwitch("Payroll", "IsForgivenessAPIAvailable");
                     SignIn("iam-7", "auth-7");
                     const int item = AddPayrollItem("Hourly", 1, 0);
                     const int ada = AddPayrollEmployee("Ada Byron", "123-45-6789");
                     AddPaycheck(ada, {2020, 4, 3}, {2020, 3, 28}, {2020, 4, 3}, {{item, 80000, 40.0}});
                 },
             .act =
                 [] {
                     Ask(LR"({"fteData":[{"periodStartDate":"04/01/2020","periodEndDate":"04/30/2020"}],)"
                         LR"("forgivenessData":[{"periodStartDate":"04/01/2020","periodEndDate":"04/30/2020"}]})");
                 }});

} // namespace
