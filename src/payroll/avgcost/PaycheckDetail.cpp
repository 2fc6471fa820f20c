// The paychecks and liability adjustments of the report's period, line by line, for the report to list. The cost
// figures come from the sums, not from here.

#include "src/foundation/Guard.h"
#include "src/payroll/avgcost/PPPAverageMonthlyCostDetails.h"
#include "src/payroll/ppp/PayrollLines.h"

namespace PPPAverageMonthlyCostDetails {

namespace {

using namespace PayrollLines;
using Data = PPPAverageMonthlyCostDetails::AverageMonthlyCostData;

// The report lists every line of an item the company pays, with each paycheck line's rate.
constexpr LineChoice kDetailLines = {.columns = 12, .employerItemsOnly = false};

// The first line of a transaction makes its record and fixes its dates.
PaycheckData& RecordOf(PaycheckTable& table, const DQEWrapper& query, const DQE::ResultRow* row)
{
    const int id = query.GetInt(row, kLineTransaction);
    const auto [found, added] = table.try_emplace(id);
    if (added)
    {
        found->second.id = id;
        found->second.checkDate = query.GetDateType(row, kLineDate);
        found->second.payPeriodStart = query.GetDateType(row, kLinePayPeriodStart);
        found->second.payPeriodEnd = query.GetDateType(row, kLinePayPeriodEnd);
    }
    return found->second;
}

// Wages, deductions and the employee's taxes make the net amount; the employer's taxes and contributions are listed
// beside it. A wage of type 3 tracked as 54 is listed among the contributions as well.
void FileLine(PaycheckData& record, const DQEWrapper& query, const DQE::ResultRow* row, double rate)
{
    using PaycheckProtectionProgram::AmountToDouble;
    const double amount = AmountToDouble(query.GetBalType(row, kLineAmount, -1));
    const double hours = PaycheckProtectionProgram::SecondsToHours(query.GetBalType(row, kLineSeconds, -1));
    const short type = query.GetSmallInt(row, kLineItemType);
    const std::string name = query.GetString(row, kLineItemName).c_str();
    switch (type)
    {
    case 0:
    case 1:
    case 2:
    case 3:
    case 12:
        record.netAmount += amount;
        record.wageDetails.push_back({name, amount, rate, hours});
        if (type == 3 && query.GetSmallInt(row, kLineTrackingType) == 54)
            record.employerContributionDetails.push_back({name, amount});
        break;
    case 4:
        record.netAmount += amount;
        record.deductionDetails.push_back({name, amount});
        break;
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
        if (query.GetBoolean(row, kLineEmployeeSide))
        {
            record.netAmount += amount;
            record.employeeTaxDetails.push_back({name, amount});
        }
        else
            record.employerTaxDetails.push_back({name, amount});
        break;
    case 5:
        record.employerContributionDetails.push_back({name, amount});
        break;
    default:
        break;
    }
}

} // namespace

bool Data::GetPaychecksListDBQuery(DateType32 start, DateType32 end, DQEWrapper& query)
{
    return RunLineQuery(kPaycheckLines, kDetailLines, start, end, query);
}

bool Data::GetYTD_LiabAdjList(DateType32 start, DateType32 end, DQEWrapper& query)
{
    return RunLineQuery(kAdjustmentLines, kDetailLines, start, end, query);
}

bool Data::ProcessPaycheckQueryResults(DQEWrapper& query, EmployeeTable& table)
{
    return Guarded(false, Reporting("Failed to ProcessPaycheckQueryResults: %s"), [&] {
        for (const DQE::ResultRow* row = query.First(); row; row = query.Next())
        {
            const int id = query.GetInt(row, kLineEmployee);
            const auto employee = table.find(id);
            if (employee == table.end())
            {
                LogInfo("ProcessPaycheckQueryResults:: Failed to find the employee id: %d in employee map", id);
                continue;
            }
            const double rate = PaycheckProtectionProgram::AmountToDouble(query.GetBalType(row, kLineRateOrType, -1));
            FileLine(RecordOf(employee->second.paychecks, query, row), query, row, rate);
        }
        return true;
    });
}

bool Data::ProcessLiabQueryResults(DQEWrapper& query, EmployeeTable& table)
{
    return Guarded(false, Reporting("Failed to ProcessYTD_LiabAdjkQueryResults: %s"), [&] {
        for (const DQE::ResultRow* row = query.First(); row; row = query.Next())
        {
            const int id = query.GetInt(row, kLineEmployee);
            const auto employee = table.find(id);
            if (employee == table.end())
            {
                LogInfo("ProcessLiabQueryResults:: Failed to find the employee id: %d in employee map", id);
                continue;
            }
            const short type = query.GetSmallInt(row, kLineRateOrType);
            if (type == kYtdAdjustment)
                paycheckHistoryFlag = true;
            else if (type == kLiabilityAdjustment)
                FileLine(RecordOf(employee->second.liabilityAdjustments, query, row), query, row, 0.0);
        }
        return true;
    });
}

} // namespace PPPAverageMonthlyCostDetails
