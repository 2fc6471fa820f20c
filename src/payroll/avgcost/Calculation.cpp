// One request of the average monthly payroll cost report: the employees, the detail, the cost sums by employee and
// item, and each employee's cost with wages capped at 100,000 a year, scaled to the period.

#include "platform/host/SettingsLib/PrefsTag.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Json.h"
#include "src/payroll/avgcost/PPPAverageMonthlyCostDetails.h"
#include "src/payroll/forgiveness/PPPForgivenessFTEDetails.h"
#include "src/payroll/ppp/PayrollLines.h"

#include <algorithm>

namespace PPPAverageMonthlyCostDetails {

namespace {

using DQE::Column;
using DQE::SelectOp;
using Data = PPPAverageMonthlyCostDetails::AverageMonthlyCostData;
using Settings = PaycheckProtectionProgram::PaycheckProtectionProgram;

using namespace PayrollLines;
// The cap is a yearly figure, so it is compared with wages scaled up to 365 days, never with the
// period's own sum.
constexpr double kAnnualWageCap = 100000.0;
// This is 365 / 12 rounded to five decimals, which turns a cost per day into a cost per month.
constexpr double kDaysInMonth = 30.41667;
// Both ends of the period count, so a whole leap year fits: 1 January to 31 December 2020 is 366
// days.
constexpr int kMostDays = 366;

// The sums of paycheck lines and of adjustment lines, by employee, item type and tracking type. The line's fields are
// those of the report's line query; only the sums are dated by the line itself.
struct CostQuery
{
    const LineQuery& lines;
    // Column that holds the line's own date; AddCosts sets both ends of the period against it.
    unsigned int lineDate;
    const char* failed;
    // The format needs its one %d, since AddCosts passes the employee number to it.
    const char* unknownEmployee;
};

constexpr CostQuery kPaycheckCosts = {
    .lines = kPaycheckLines,
    .lineDate = 0xFE06F8,
    .failed = "Failed to GetPaycheckNetCost",
    .unknownEmployee = "ComputePaycheckAverageMonthlyCost:: Failed to find the employee id: %d in employee map",
};

constexpr CostQuery kAdjustmentCosts = {
    .lines = kAdjustmentLines,
    .lineDate = 0xF8047F,
    .failed = "Failed to GetLiabilityAdjustmentNetCost",
    .unknownEmployee = "ComputeLiabAdjAverageMonthlyCost:: Failed to find the employee id: %d in employee map",
};

// Result columns are read by position, so this order must match the order of the SetSelect calls
// in AddCosts. Moving one without the other would read, say, a tracking type as an employee
// number.
enum CostColumn : int
{
    kCostAmount,
    kCostTrackingType,
    kCostEmployee,
    kCostItemType,
};

// A paycheck's wage of type 3 tracked as 54 is a contribution as well when the other list holds 54, even when it
// already counted as gross; an adjustment's only when it did not.
void AddCost(EmployeeData& employee, const Settings& settings, bool paycheck, int type, int tracking, double amount)
{
    const auto& gross = settings.GetGrossList();
    const auto& other = settings.GetOtherList();
    switch (type)
    {
    case 0:
    case 1:
    case 2:
    case 12:
        employee.grossEarning += amount;
        break;
    case 3:
    {
        // With 54 in both lists, a paycheck sum of 500 adds 500 to the gross and 500 to the
        // contributions, while an adjustment sum of 500 adds to the gross alone. With 54 only in
        // the other list, both kinds add to the contributions alone.
        const bool isGross = Settings::IsInList(tracking, gross);
        if (isGross)
            employee.grossEarning += amount;
        if ((paycheck || !isGross) && tracking == 54 && Settings::IsInList(54, other))
            employee.allowableCompanyContribution += amount;
        break;
    }
    // Employee taxes do not reach these cases, because AddCosts selects only items whose
    // employee-side flag is false.
    case 7:
    case 8:
    case 9:
    case 10:
        employee.allowableEmployerTaxes += amount;
        break;
    case 5:
        if (Settings::IsInList(tracking, other))
            employee.allowableCompanyContribution += amount;
        break;
    // Types without a case above add nothing to the cost; the query has already left out 4, 6 and
    // 11.
    default:
        break;
    }
}

} // namespace

PPPAverageMonthlyCostDetails::PPPAverageMonthlyCostDetails(Settings settings) : m_ppp(std::move(settings)) {}

Data::AverageMonthlyCostData(PPPAverageMonthlyCostDetails* owner, std::string start, std::string end)
    : owner(owner), periodStartDate(std::move(start)), periodEndDate(std::move(end))
{
}

// Reads the period, fills a local AverageMonthlyCostData step by step and writes it out as text. A
// failed read makes the result false but does not stop the later steps, so a report can exist
// beside a false result. Only an exception that reaches the outer guard skips the writing.
bool PPPAverageMonthlyCostDetails::Calculate(std::string request)
{
    LogInfo("PPP: Received Request for Average Monthly Payroll Cost Data with input : %s", request);
    m_queryFailed = false;
    bool result = false;
    const auto failed = [&](const Failure& failure) {
        LogError("PPPAverageMonthlyCostDetails: Failed to answer the request: %s", failure.what);
        m_queryFailed = true;
        result = false;
    };
    Guarded(failed, [&] {
        std::string start;
        std::string end;
        if (!request.empty())
        {
            const boost::property_tree::ptree period = ReadJson(request);
            // Both keys are required: get without a default throws when one is absent, which ends
            // in the handler above and marks the query as failed.
            start = period.get<std::string>("periodStartDate");
            end = period.get<std::string>("periodEndDate");
        }
        AverageMonthlyCostData data(this, std::move(start), std::move(end));
        if (const PrefsTag* preferences = PrefGetPrefHandle())
            data.companyName = preferences->GetCompanyName().c_str();
        data.midFebPayrollFlag = IsThereAPayrollRunInMidFeb2020();
        // Employees must be read first, since the detail and the sums are filed only under numbers
        // already in the table. The computation still runs after a failed read, and both results
        // are joined afterwards.
        const bool employeesRead = data.FillUpEmployeeData();
        const bool computed = data.ComputePerEmployeeAverageMonthlyCostData();
        result = employeesRead && computed;
        // The old value is kept in the OR because the mid-February check may already have set it
        // on this object.
        m_queryFailed = m_queryFailed || data.queryFailed;
        // The writing has its own guard, so a failure here makes the result false without being
        // reported as a failed query.
        const bool written = Guarded(
            [](const Failure& failure) {
                LogError("PPPAverageMonthlyCostDetails:  Failed to generate JSON: %s", failure.what);
            },
            [&] { m_jsonResult = WriteReport(data); });
        result = result && written;
    });
    LogInfo("PPP: Send successful Response for Average Monthly Payroll Cost Data for input : %s", request);
    return result;
}

// A period holds the day when it starts on or before it and ends on or after it. A pay period of 9
// to 22 February matches, and one of 16 to 29 February fails the first test. A failed query
// returns false as well, so m_queryFailed is what tells the two apart.
bool PPPAverageMonthlyCostDetails::IsThereAPayrollRunInMidFeb2020()
{
    return Guarded(
        false,
        [&](const Failure& failure) {
            LogError("PPPAverageMonthlyCostDetails::Failed to IsThereAPayrollRunInMidFeb2020 DQE: %s", failure.what);
            m_queryFailed = true;
        },
        [&] {
            constexpr unsigned int kPayPeriodStart = 0xFD0466;
            constexpr unsigned int kPayPeriodEnd = 0xFD0467;
            const DateType32 midFebruary(2020, 2, 15);
            DQEWrapper query(true);
            query.SetTrans(kPaycheckKind);
            query.SetSelect(kPayPeriodStart);
            query.SetSelect(kPayPeriodEnd);
            const DQE::Statement begun = query.SetStatement(kPayPeriodStart, SelectOp::AtMost, midFebruary);
            const DQE::Statement notOver = query.SetStatement(kPayPeriodEnd, SelectOp::AtLeast, midFebruary);
            query.SetStatement(begun, SelectOp::And, notOver);
            if (!query.DoQuery().Succeeded())
            {
                m_queryFailed = true;
                return false;
            }
            return query.ResultExists();
        });
}

bool Data::FillUpEmployeeData()
{
    const bool read = Guarded(
        false, [](const Failure& failure) { LogError("Failed to FetchEmployeeDataFromDB DQE: %s", failure.what); },
        [&] {
            DQEWrapper query(true);
            if (!RunEmployeeQuery(query))
                return false;
            for (const DQE::ResultRow* row = query.First(); row; row = query.Next())
            {
                const int id = query.GetListElementIDType(row, kEmployeeRecord);
                // A number that comes twice keeps its one entry, and the later row's name replaces
                // the earlier one.
                EmployeeData& employee = employees.try_emplace(id).first->second;
                employee.id = id;
                employee.name = query.GetString(row, kEmployeeFullName).c_str();
            }
            return true;
        });
    if (!read)
    {
        LogError("Failed to FetchEmployeeDataFromDB");
        queryFailed = true;
    }
    return read;
}

// Runs the detail queries, files their lines, adds up the costs and then derives each employee's
// capped cost. The sums must come before the loop, which reads the gross, taxes and contributions
// they leave in the table. Nothing is reset here, so a second call on the same object would add
// everything again.
bool Data::ComputePerEmployeeAverageMonthlyCostData()
{
    // A text that does not read leaves its date null, which no paycheck carries.
    DateType32 start;
    DateType32 end;
    StringToDate(periodStartDate.c_str(), &start);
    StringToDate(periodEndDate.c_str(), &end);

    DQEWrapper paychecks(true);
    DQEWrapper adjustments(true);
    const bool paychecksRead = GetPaychecksListDBQuery(start, end, paychecks);
    const bool adjustmentsRead = GetYTD_LiabAdjList(start, end, adjustments);
    const bool paychecksFiled = ProcessPaycheckQueryResults(paychecks, employees);
    const bool adjustmentsFiled = ProcessLiabQueryResults(adjustments, employees);
    // The adjustment sums are skipped when the paycheck sums fail, unlike the four detail steps
    // above, which all run.
    const bool summed = ComputePaycheckAverageMonthlyCost(start, end) && ComputeLiabAdjAverageMonthlyCost(start, end);
    const bool ok = paychecksRead && adjustmentsRead && paychecksFiled && adjustmentsFiled && summed;
    queryFailed = queryFailed || !ok;

    const int days = CountDays(start, end);
    // A period out of range is no query failure, so queryFailed stays as it is. The detail and
    // gross earnings are already filed, while the adjusted earnings, costs and totals stay at
    // zero. The check also keeps zero out of the divisions below.
    if (days > kMostDays || days < 1)
    {
        LogError("ComputePerEmployeeAverageMonthlyCostData: Failed to process the response Number of days passed in "
                 "request API is %d",
                 days);
        return false;
    }
    const double period = days;
    for (auto& [id, employee] : employees)
    {
        // Wages of 30,000 in 90 days make 121,666.67 a year, so the cap applies and 100,000 / 365
        // * 90 = 24,657.53 counts. Wages of 18,000 make 73,000 a year and come back as 18,000.
        const double annualised = employee.grossEarning / period * 365.0;
        employee.adjustedEarning = std::min(kAnnualWageCap, annualised) / 365.0 * period;
        // Only wages are capped; taxes and contributions are added in full.
        employee.payrollCost =
            employee.adjustedEarning + employee.allowableEmployerTaxes + employee.allowableCompanyContribution;
        // The 24,657.53 of 90 days, with no taxes or contributions, gives about 8,333.33 a month,
        // a twelfth of the cap.
        const double monthly = employee.payrollCost / period * kDaysInMonth;
        totalPayrollCost += employee.payrollCost;
        averageMonthlyPayrollCost += monthly;
    }
    return ok;
}

bool Data::ComputePaycheckAverageMonthlyCost(DateType32 start, DateType32 end)
{
    return AddCosts(true, start, end);
}

bool Data::ComputeLiabAdjAverageMonthlyCost(DateType32 start, DateType32 end)
{
    return AddCosts(false, start, end);
}

// Paychecks and adjustments share one query shape; the chosen CostQuery supplies the columns, the
// date and the log texts. The engine does the summing, and each row is then sorted into an
// employee's totals by AddCost.
bool Data::AddCosts(bool paychecks, DateType32 start, DateType32 end)
{
    const CostQuery& costs = paychecks ? kPaycheckCosts : kAdjustmentCosts;
    const LineQuery& lines = costs.lines;
    DQEWrapper query(true);
    query.SetTrans(kPayItems);
    query.SetTrans(lines.lineKind);
    query.SetSelect(lines.selections[kLineAmount], DQE::AggregationType::Sum);
    query.SetSelect(kItemTrackingType);
    query.SetSelect(lines.selections[kLineEmployee]);
    query.SetSelect(kItemType);
    // Ties each line to its pay item, so that the item's type and tracking type describe that
    // line.
    DQE::Statement all = query.SetStatement(lines.lineItem, SelectOp::Equal, Column{kItem});
    // Each call joins one more condition to the whole so far, so a line must meet all of them.
    const auto also = [&](DQE::Statement next) { all = query.SetStatement(all, SelectOp::And, next); };
    also(query.SetStatement(kItemEmployeeSide, SelectOp::Equal, false));
    also(query.SetStatement(lines.lineStatus, SelectOp::NotEqual, kVoidLine));
    also(query.SetStatement(lines.lineMark, SelectOp::Equal, false));
    also(query.SetStatement(costs.lineDate, SelectOp::AtLeast, start));
    also(query.SetStatement(costs.lineDate, SelectOp::AtMost, end));
    for (const char* excluded : {"4", "6", "11"})
        also(query.SetStatement(kItemType, SelectOp::NotEqual, excluded));
    if (!query.DoQuery().Succeeded())
    {
        LogError(LogFormat(costs.failed));
        return false;
    }
    for (const DQE::ResultRow* row = query.First(); row; row = query.Next())
    {
        const int id = query.GetInt(row, kCostEmployee);
        const auto employee = employees.find(id);
        if (employee == employees.end())
        {
            LogInfo(LogFormat(costs.unknownEmployee), id);
            // A sum without a known employee is logged and left out of the totals, and the method
            // still returns true.
            continue;
        }
        AddCost(employee->second, owner->m_ppp, paychecks, query.GetSmallInt(row, kCostItemType),
                query.GetSmallInt(row, kCostTrackingType),
                PaycheckProtectionProgram::AmountToDouble(query.GetBalType(row, kCostAmount, -1)));
    }
    return true;
}

int Data::CountDays(DateType32 start, DateType32 end)
{
    return PPPForgivenessFTEDetails::PPPForgivenessFTEDetails::CountDaysInclusive(start, end);
}

} // namespace PPPAverageMonthlyCostDetails
