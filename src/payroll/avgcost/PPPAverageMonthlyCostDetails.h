#pragma once

// The average monthly payroll cost report of the Paycheck Protection Program's loan eligibility: for the period of a
// request, each employee's wages capped at 100,000 a year, employer taxes and allowable contributions, the company's
// total and its average a month, with every paycheck and liability adjustment of the period listed line by line.
//
// One object answers one request: the caller makes it, runs Calculate once, takes the text and destroys it. What
// Calculate gathers lives in its AverageMonthlyCostData and is gone when it returns.

#include "platform/host/ToolsLib/DQEWrapper.h"
#include "platform/host/ToolsLib/Date.h"
#include "src/payroll/ppp/PaycheckProtectionProgram.h"

#include <list>
#include <string>
#include <unordered_map>

namespace PPPAverageMonthlyCostDetails {

struct WageDetail
{
    std::string name;
    double amount = 0.0;
    double rate = 0.0;
    double hours = 0.0;
};

struct PayItemDetail
{
    std::string name;
    double amount = 0.0;
};

// One paycheck or one liability adjustment of one employee; the lists keep the order in which lines came.
struct PaycheckData
{
    int id = 0;
    DateType32 checkDate;
    DateType32 payPeriodStart;
    DateType32 payPeriodEnd;
    double netAmount = 0.0; // wages, deductions and the employee's taxes
    std::list<WageDetail> wageDetails;
    std::list<PayItemDetail> deductionDetails;
    std::list<PayItemDetail> employeeTaxDetails;
    std::list<PayItemDetail> employerContributionDetails;
    std::list<PayItemDetail> employerTaxDetails;
};

using PaycheckTable = std::unordered_map<int, PaycheckData>;

struct EmployeeData
{
    std::string name;
    int id = 0;
    double grossEarning = 0.0;
    double adjustedEarning = 0.0;
    double allowableEmployerTaxes = 0.0;
    double allowableCompanyContribution = 0.0;
    double payrollCost = 0.0;
    PaycheckTable paychecks;            // by paycheck number
    PaycheckTable liabilityAdjustments; // by adjustment number
};

using EmployeeTable = std::unordered_map<int, EmployeeData>; // by employee number

class PPPAverageMonthlyCostDetails
{
public:
    // The settings after their PreProcess.
    explicit PPPAverageMonthlyCostDetails(PaycheckProtectionProgram::PaycheckProtectionProgram settings);

    // Answers the JSON request {"periodStartDate", "periodEndDate"} (an empty text asks for an empty period) with the
    // report in Result. True when the employees, the detail and the cost sums were all read and the period is one of
    // 1 to 366 days. A request that does not read, or an engine that throws, is logged and gives false with no report.
    bool Calculate(std::string request);
    const std::string& Result() const { return m_jsonResult; }
    // Whether a query of the last Calculate failed or threw, or its request did not read.
    bool QueryFailed() const { return m_queryFailed; }

    // Whether any paycheck's pay period holds 15 February 2020.
    bool IsThereAPayrollRunInMidFeb2020();

    class AverageMonthlyCostData
    {
    public:
        AverageMonthlyCostData(PPPAverageMonthlyCostDetails* owner, std::string start, std::string end);

        bool FillUpEmployeeData();
        // The detail, the cost sums and, for a period of 1 to 366 days, each employee's capped cost and the
        // company's figures. False when a query failed or the period is out of range.
        bool ComputePerEmployeeAverageMonthlyCostData();
        bool ComputePaycheckAverageMonthlyCost(DateType32 start, DateType32 end);
        bool ComputeLiabAdjAverageMonthlyCost(DateType32 start, DateType32 end);

        bool GetPaychecksListDBQuery(DateType32 start, DateType32 end, DQEWrapper& query);
        bool GetYTD_LiabAdjList(DateType32 start, DateType32 end, DQEWrapper& query);
        bool ProcessPaycheckQueryResults(DQEWrapper& query, EmployeeTable& employees);
        bool ProcessLiabQueryResults(DQEWrapper& query, EmployeeTable& employees);

        // Both ends counted, by the calendar; 1 when either date is not a day of the calendar.
        static int CountDays(DateType32 start, DateType32 end);

        PPPAverageMonthlyCostDetails* owner;
        std::string periodStartDate; // as the request wrote them
        std::string periodEndDate;
        std::string companyName;
        bool paycheckHistoryFlag = false;
        bool midFebPayrollFlag = false;
        double totalPayrollCost = 0.0;
        double averageMonthlyPayrollCost = 0.0;
        EmployeeTable employees;
        bool queryFailed = false;

    private:
        bool AddCosts(bool paychecks, DateType32 start, DateType32 end);
    };

    // The report's text, a property tree written compact with one line feed at the end.
    static std::string WriteReport(const AverageMonthlyCostData& data);

private:
    PaycheckProtectionProgram::PaycheckProtectionProgram m_ppp;
    std::string m_jsonResult;
    bool m_queryFailed = false;
};

} // namespace PPPAverageMonthlyCostDetails
