#include "src/payroll/forgiveness/ReportJson.h"

#include "src/foundation/Json.h"
#include "tests/support/HostTest.h"

namespace {

using namespace PPPForgivenessFTEDetails;
using ForgivenessReportJson = HostTest;

TEST_F(ForgivenessReportJson, EmptyListsAndDatesOfNothingAreEmptyTexts)
{
    Report::EmployeeData nobody;
    nobody.name = "Cy Young";
    nobody.minPaycheckDate = DateType32(2020, 4, 3); // set, but nothing was paid
    const Tree employee = WriteEmployeeDataJson(nobody);
    EXPECT_EQ(employee.get<std::string>("paycheckList"), "");
    EXPECT_EQ(employee.get<std::string>("minPaycheckDate"), "");
    EXPECT_EQ(employee.get<std::string>("maxPaycheckDate"), "");
    EXPECT_EQ(employee.get<std::string>("cashCompensation"), "0.00");
    EXPECT_EQ(employee.count("healthBenefit"), 0u) << "the benefits are the company's figures only";

    Report::PaycheckRecord paycheck;
    paycheck.paycheckID = -7;
    paycheck.paycheckDate = DateType32(2020, 4, 3);
    paycheck.cashCompItems.emplace_back("Hourly", 1234.5, 1, 0, 37.5);
    const Tree written = WritePaycheckJson(paycheck);
    EXPECT_EQ(written.get<std::string>("paycheckID"), "-7");
    EXPECT_EQ(written.get<std::string>("taxItems"), "");
    EXPECT_EQ(written.get<std::string>("taxTotal"), "0.00");
    EXPECT_EQ(written.get<std::string>("payPeriodStartDate"), "") << "a date never set";
    const Tree& line = written.get_child("cashCompItems").begin()->second;
    EXPECT_EQ(line.get<std::string>("amount"), "1234.50");
    EXPECT_EQ(line.get<std::string>("hours"), "37.5");
    EXPECT_EQ(line.get<std::string>("type"), "1");

    Report::CompanyData company;
    company.totalProratedTaxes = 0.01;
    company.taxIncurredMinPaycheckDate = DateType32(2021, 12, 31);
    company.taxIncurredproratedMinPaycheckDate = DateType32(2020, 5, 29);
    const Tree totals = WriteCompanyDataJson(company);
    EXPECT_EQ(totals.get<std::string>("taxIncurredMinPaycheckDate"), "") << "no incurred taxes";
    EXPECT_EQ(totals.get<std::string>("taxIncurredproratedMinPaycheckDate"), "05/29/20");
    EXPECT_EQ(totals.get<std::string>("totalTaxes"), "0.00");
    EXPECT_EQ(totals.get<std::string>("isDIYToAssistedMigrator"), "false");
}

TEST_F(ForgivenessReportJson, KeysComeInTheReportsOrder)
{
    Report::FTEData fte("01/01/2020", "12/31/2020");
    fte.simplified = 1;
    fte.regular = 0.6;
    const std::string text = WriteJson(WriteReportJson({fte}, {}), false);
    EXPECT_EQ(text, R"({"fteData":[{"periodStartDate":"01\/01\/2020","periodEndDate":"12\/31\/2020",)"
                    R"("simplified":"1.0","regular":"0.6","hasPayHistory":"false"}],"forgivenessData":""})"
                    "\n");

    const Tree employee = WriteEmployeeDataJson({});
    std::vector<std::string> keys;
    for (const auto& [key, value] : employee)
        keys.push_back(key);
    EXPECT_THAT(keys,
                ElementsAre("name", "firstName", "lastName", "ssn", "minPaycheckDate", "maxPaycheckDate",
                            "proratedPaycheckDate", "cashCompensation", "proratedCashCompensation", "taxesIncurred",
                            "proratedTaxesIncurred", "hasPayHistoryFor2019", "hasPayHistoryForThisPeriod",
                            "avgNoOfHoursPaidPerWeek", "noOfHoursPaidInPeriod", "paycheckList"));
}

} // namespace
