#include "src/payroll/forgiveness/PPPForgivenessFTEDetails.h"

#include "standin/control/Configuration.h"
#include "tests/payroll/PayrollCompany.h"
#include "tests/support/FaultSweep.h"

namespace {

using namespace payroll_test;
using Report = PPPForgivenessFTEDetails::PPPForgivenessFTEDetails;
using ForgivenessHistory = HostTest;

constexpr DateType32 kFrom(2019, 1, 1);
constexpr DateType32 kTo(2021, 12, 31);

struct Items
{
    int salary = AddPayrollItem("Salary", 0, 0);
    int hourly = AddPayrollItem("Hourly", 1, 0);
    int bonus = AddPayrollItem("Bonus", 3, 1);
    int employerHealthTax = AddPayrollItem("Employer health tax", 3, 54);
    int unemployment = AddPayrollItem("Federal unemployment", 8, 0);
    int pension = AddPayrollItem("401k match", 5, 66);
    int health = AddPayrollItem("Health", 5, 70);
    int fringe = AddPayrollItem("Fringe", 5, 1);
    int employeeTax = AddPayrollItem("Social security (employee)", 8, 0, true);
    int reimbursement = AddPayrollItem("Reimbursement", 11, 0);
};

// Ada is paid a salary with the employer's taxes and benefits beside it, and an hourly wage with a bonus; Bo only a
// reimbursement; Cy's payroll record is missing; Di's number is too long. The company itself has a liability
// adjustment, Ada a year-to-date one and a liability one.
struct Company
{
    Company() { OpenCompany(); }

    Items items;
    int ada = AddPayrollEmployee("Ada Byron", "123-45-6789");
    int bo = AddPayrollEmployee("Bo Nix", "12345678");
    int cy = AddEmployee({.name = "Cy Young", .firstName = "Cy", .lastName = "Young"});
    int di = AddPayrollEmployee("Di Ode", "1234567890");
    ULONG salaried = AddPaycheck(ada, {2020, 4, 10}, {2020, 3, 28}, {2020, 4, 10},
                                 {{items.salary, 200000, 3.0},
                                  {items.unemployment, 4200},
                                  {items.employerHealthTax, 2000},
                                  {items.pension, 10000},
                                  {items.health, 5000},
                                  {items.fringe, 1000},
                                  {items.employeeTax, 15300},
                                  {items.hourly, 99900, 99.0, false, 2},
                                  {items.hourly, 88800, 88.0, true}});
    ULONG hourly = AddPaycheck(ada, {2019, 1, 1}, {2018, 12, 19}, {2019, 1, 1},
                               {{items.hourly, 1000, 7.5}, {items.bonus, 500, 0.25}});
    ULONG late = AddPaycheck(ada, {2022, 1, 7}, {2021, 12, 25}, {2022, 1, 7}, {{items.hourly, 1000, 1.0}});
    ULONG early = AddPaycheck(ada, {2018, 12, 31}, {2018, 12, 18}, {2018, 12, 31}, {{items.hourly, 1000, 1.0}});
    ULONG reimbursed = AddPaycheck(bo, {2021, 12, 31}, {2021, 12, 18}, {2021, 12, 31}, {{items.reimbursement, 3000}});
    ULONG unloaded = AddPaycheck(cy, {2020, 5, 1}, {2020, 4, 18}, {2020, 5, 1}, {{items.hourly, 5000, 5.0}});
    ULONG ytd = AddPayrollTransaction(TViewType::YtdAdjustment, ada, {2019, 6, 30}, {2019, 1, 1}, {2019, 6, 30},
                                      {{items.salary, 100000}, {items.hourly, 5000, 10.0}, {items.unemployment, 600}});
    ULONG companyLiability =
        AddPayrollTransaction(TViewType::LiabilityAdjustment, 0, {2020, 6, 30}, {}, {}, {{items.unemployment, 1234}});
    ULONG adaLiability = AddPayrollTransaction(TViewType::LiabilityAdjustment, ada, {2020, 6, 15}, {}, {},
                                               {{items.pension, -2500}, {items.unemployment, 300}});
};

Report::EmployeeTable Gather(Report& report)
{
    Report::EmployeeTable employees;
    DQEWrapper paychecks(true);
    DQEWrapper adjustments(true);
    EXPECT_TRUE(report.FetchEmployeeDataFromDB(employees));
    EXPECT_TRUE(report.GetPaychecksListDBQuery(kFrom, kTo, paychecks));
    EXPECT_TRUE(report.GetYTD_LiabAdjList(kFrom, kTo, adjustments));
    EXPECT_TRUE(report.ProcessPaycheckQueryResults(paychecks, employees));
    EXPECT_TRUE(report.ProcessYTD_LiabAdjQueryResults(adjustments, employees));
    return employees;
}

std::vector<std::string> Names(const std::list<Report::PayLineItem>& lines)
{
    std::vector<std::string> names;
    for (const auto& line : lines)
        names.push_back(line.itemName);
    return names;
}

TEST_F(ForgivenessHistory, EmployeesComeWithNamesAndMaskedNumbers)
{
    const Company company;
    Report report;
    Report::EmployeeTable employees;
    ASSERT_TRUE(report.FetchEmployeeDataFromDB(employees));

    ASSERT_THAT(employees, SizeIs(3)) << "Cy's payroll record does not load";
    const auto& ada = employees.at(company.ada);
    EXPECT_EQ(ada.id, company.ada);
    EXPECT_EQ(ada.name, "Ada Byron");
    EXPECT_EQ(ada.firstName, "Ada");
    EXPECT_EQ(ada.lastName, "Byron");
    EXPECT_EQ(ada.ssn, "xxxxx6789");
    EXPECT_EQ(employees.at(company.bo).ssn, "") << "eight digits";
    EXPECT_EQ(employees.at(company.di).ssn, "") << "ten digits";
    EXPECT_THAT(Logged(Util::kLogInformation),
                Contains("Employee SSN encryption failure. Failed to load record for ID: " +
                         std::to_string(company.cy) + " Reason: not found"));
}

TEST_F(ForgivenessHistory, PaycheckLinesAreFiledByWhatTheyCountAs)
{
    const Company company;
    Report report;
    const Report::EmployeeTable employees = Gather(report);

    const auto& ada = employees.at(company.ada);
    ASSERT_THAT(ada.paychecks, SizeIs(2)) << "those of 2018 and 2022 are outside the window";
    const auto& salaried = ada.paychecks.at(static_cast<int>(company.salaried));
    EXPECT_EQ(salaried.paycheckID, static_cast<int>(company.salaried));
    EXPECT_EQ(salaried.paycheckDate, DateType32(2020, 4, 10));
    EXPECT_EQ(salaried.payPeriodStartDate, DateType32(2020, 3, 28));
    EXPECT_EQ(salaried.payPeriodEndDate, DateType32(2020, 4, 10));
    EXPECT_EQ(salaried.cashCompensation, 2000.0);
    EXPECT_EQ(salaried.hours, 80.0) << "a salary counts 40 hours for each of the two weeks, whatever it carried";
    EXPECT_TRUE(salaried.hoursAssumed);
    EXPECT_THAT(Names(salaried.cashCompItems), ElementsAre("Salary"));
    EXPECT_THAT(Names(salaried.taxItems), testing::UnorderedElementsAre("Federal unemployment", "Employer health tax"));
    EXPECT_EQ(salaried.taxTotal, 62.0);
    EXPECT_EQ(salaried.retirementBenefit, 100.0);
    EXPECT_EQ(salaried.healthBenefit, 50.0) << "the fringe's tracking type is in no list";

    const auto& hourly = ada.paychecks.at(static_cast<int>(company.hourly));
    EXPECT_EQ(hourly.cashCompensation, 15.0) << "the bonus is gross pay";
    EXPECT_EQ(hourly.hours, 7.75);
    EXPECT_FALSE(hourly.hoursAssumed);
    EXPECT_EQ(hourly.taxTotal, 0.0);

    const auto& bo = employees.at(company.bo).paychecks.at(static_cast<int>(company.reimbursed));
    EXPECT_EQ(bo.paycheckDate, kTo) << "the last day of the window is in it";
    EXPECT_EQ(bo.cashCompensation, 0.0);
    EXPECT_EQ(bo.taxTotal, 0.0);
    EXPECT_THAT(bo.cashCompItems, IsEmpty());
    EXPECT_THAT(bo.taxItems, IsEmpty());

    const auto& cy = employees.at(company.cy);
    EXPECT_EQ(cy.name, "") << "back through his paycheck, without a name";
    EXPECT_EQ(cy.ssn, "");
    EXPECT_EQ(cy.paychecks.at(static_cast<int>(company.unloaded)).hours, 5.0);
}

TEST_F(ForgivenessHistory, AdjustmentsAreFiledByTheirKind)
{
    const Company company;
    Report report;
    const Report::EmployeeTable employees = Gather(report);

    const auto& ada = employees.at(company.ada);
    ASSERT_THAT(ada.ytdAdjustments, SizeIs(1));
    const auto& ytd = ada.ytdAdjustments.at(static_cast<int>(company.ytd));
    EXPECT_EQ(ytd.paycheckDate, DateType32(2019, 6, 30));
    EXPECT_THAT(Names(ytd.cashCompItems), testing::UnorderedElementsAre("Salary", "Hourly"));
    EXPECT_EQ(ytd.cashCompensation, 1050.0);
    EXPECT_EQ(ytd.taxTotal, 6.0);

    const auto& liability = ada.liabilityAdjustments.at(static_cast<int>(company.adaLiability));
    EXPECT_EQ(liability.retirementBenefit, -25.0) << "amounts are taken as they stand";
    EXPECT_EQ(liability.taxTotal, 3.0);

    const auto& own = employees.at(0).liabilityAdjustments.at(static_cast<int>(company.companyLiability));
    EXPECT_EQ(own.taxTotal, 12.34) << "the company's own items are under record 0";
    EXPECT_THAT(employees.at(0).paychecks, IsEmpty());
}

TEST_F(ForgivenessHistory, TheConfiguredListsDecideTheTypeThreeLines)
{
    const Company company;
    SetRemoteValue("Payroll", "EnableOtherList", "1");
    SetRemoteValue("Payroll", "OtherListCSV", "-54");
    SetRemoteValue("Payroll", "EnableGrossList", "1");
    SetRemoteValue("Payroll", "GrossListCSV", "-1");
    Report report;
    const Report::EmployeeTable employees = Gather(report);

    const auto& ada = employees.at(company.ada);
    EXPECT_EQ(ada.paychecks.at(static_cast<int>(company.salaried)).taxTotal, 42.0) << "the 54 line is not filed";
    EXPECT_EQ(ada.paychecks.at(static_cast<int>(company.hourly)).cashCompensation, 10.0) << "nor is the bonus";
}

TEST_F(ForgivenessHistory, APeriodCollectsItsPaychecksAndLiabilityAdjustments)
{
    const Company company;
    Report report;
    const Report::EmployeeTable employees = Gather(report);
    const auto& ada = employees.at(company.ada);

    struct Case
    {
        DateType32 start;
        DateType32 end;
        std::vector<ULONG> collected;
        DateType32 earliest;
        DateType32 latest;
    };
    const Case cases[] = {
        {{2020, 1, 1}, {2020, 12, 31}, {company.salaried, company.adaLiability}, {2020, 4, 10}, {2020, 4, 10}},
        {{2019, 1, 1}, {2019, 1, 1}, {company.hourly}, {2019, 1, 1}, {2019, 1, 1}},
        {{2020, 4, 1}, {2020, 4, 1}, {company.salaried}, {2020, 4, 10}, {2020, 4, 10}},
        {{2020, 6, 1}, {2020, 6, 30}, {company.adaLiability}, {2021, 12, 31}, {2019, 1, 1}},
        {{2019, 1, 2}, {2020, 4, 9}, {}, {2021, 12, 31}, {2019, 1, 1}},
    };
    for (const auto& [start, end, collected, earliest, latest] : cases)
    {
        DateType32 first;
        DateType32 last;
        std::list<Report::PaycheckRecord> out;
        Report::CollectPaychecksInPeriod(ada, start, end, first, last, out);
        std::vector<ULONG> ids;
        for (const auto& record : out)
            ids.push_back(static_cast<ULONG>(record.paycheckID));
        EXPECT_THAT(ids, testing::UnorderedElementsAreArray(collected)) << start.GetMonth() << "/" << start.GetDay();
        EXPECT_EQ(first, earliest) << start.GetMonth() << "/" << start.GetDay();
        EXPECT_EQ(last, latest) << start.GetMonth() << "/" << start.GetDay();
        if (ids.size() > 1)
        {
            EXPECT_EQ(ids.back(), company.adaLiability) << "paychecks come before liability adjustments";
        }
    }
}

TEST_F(ForgivenessHistory, FailedQueriesAreLoggedAndStopTheirStep)
{
    const Company company;
    Report report;
    Report::EmployeeTable employees;
    DQEWrapper paychecks(true);
    DQEWrapper adjustments(true);
    Fail("DQEWrapper::DoQuery");
    EXPECT_FALSE(report.FetchEmployeeDataFromDB(employees));
    EXPECT_FALSE(report.GetPaychecksListDBQuery(kFrom, kTo, paychecks));
    EXPECT_FALSE(report.GetYTD_LiabAdjList(kFrom, kTo, adjustments));
    EXPECT_TRUE(report.ProcessPaycheckQueryResults(paychecks, employees)) << "no rows to file";
    EXPECT_THAT(employees, IsEmpty());
    EXPECT_THAT(LoggedErrors(), ElementsAre("Failed to FetchEmployeeDataFromDB", "Failed to GetPaychecksListDBQuery",
                                            "Failed to GetYTD_LiabAdjList"));

    ClearFaults();
    Fail("DQEWrapper::DoQuery", Fault::Exception);
    EXPECT_FALSE(report.FetchEmployeeDataFromDB(employees));
    EXPECT_FALSE(report.GetPaychecksListDBQuery(kFrom, kTo, paychecks));
    EXPECT_FALSE(report.GetYTD_LiabAdjList(kFrom, kTo, adjustments));
    EXPECT_THAT(LoggedErrors(), testing::IsSupersetOf({"Failed to FetchEmployeeDataFromDB DQE: injected fault",
                                                       "Failed to GetPaychecksListDBQuery DQE: injected fault",
                                                       "Failed to GetYTD_LiabAdjList DQE: injected fault"}));
}

} // namespace
