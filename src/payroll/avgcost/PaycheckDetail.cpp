// The paychecks and liability adjustments of the report's period, line by line, for the report to list. The cost
// figures come from the sums, not from here.

#include "src/foundation/Guard.h"
#include "src/payroll/avgcost/PPPAverageMonthlyCostDetails.h"

#include <array>

namespace PPPAverageMonthlyCostDetails {

namespace {

using DQE::Column;
using DQE::SelectOp;
using Data = PPPAverageMonthlyCostDetails::AverageMonthlyCostData;

constexpr unsigned int kPayItems = 256;
constexpr unsigned int kItem = 0x1000483;
constexpr unsigned int kItemType = 0x100071C;
constexpr unsigned int kItemTrackingType = 0x10006B3;
constexpr unsigned int kItemName = 0x1000400;
constexpr unsigned int kItemEmployeeSide = 0x10002E5;
constexpr unsigned int kVoidLine = 2;

// What differs between the paycheck-line and the adjustment-line query; both select twelve columns in the same
// places, the last but one being a paycheck line's rate or an adjustment's transaction type.
struct LineQuery
{
    unsigned int lineKind;
    unsigned int headKind;
    unsigned int lineItem;
    unsigned int lineTransaction;
    unsigned int headTransaction;
    unsigned int lineMark;
    unsigned int lineStatus;
    unsigned int headDate;
    std::array<unsigned int, 12> selections;
    const char* failed;
    const char* failedWith;
};

constexpr LineQuery kPaycheckLines = {
    .lineKind = 254,
    .headKind = 253,
    .lineItem = 0xFE0483,
    .lineTransaction = 0xFE06FA,
    .headTransaction = 0xFD06FA,
    .lineMark = 0xFE031A,
    .lineStatus = 0xFE011B,
    .headDate = 0xFD06F8,
    .selections = {0xFE01EB, 0xFE006B, 0xFE0291, kItemType, 0xFD0466, 0xFD0467, kItemTrackingType, 0xFD06FA, 0xFD06F8,
                   kItemName, 0x30519, kItemEmployeeSide},
    .failed = "Failed to GetPaychecksListDBQuery",
    .failedWith = "Failed to GetPaychecksListDBQuery DQE: %s",
};

constexpr LineQuery kAdjustmentLines = {
    .lineKind = 248,
    .headKind = 247,
    .lineItem = 0xF80483,
    .lineTransaction = 0xF806FA,
    .headTransaction = 0xF706FA,
    .lineMark = 0xF8031A,
    .lineStatus = 0xF8011B,
    .headDate = 0xF7047F,
    .selections = {0xF801EB, 0xF8006B, 0xF80291, kItemType, 0xF70466, 0xF70467, kItemTrackingType, 0xF806FA, 0xF7047F,
                   kItemName, 0xF70709, kItemEmployeeSide},
    .failed = "Failed to GetYTD_LiabAdjList",
    .failedWith = "Failed to GetYTD_LiabAdjList DQE: %s",
};

enum LineColumn : int
{
    kLineEmployee,
    kLineAmount,
    kLineSeconds,
    kLineItemType,
    kLinePayPeriodStart,
    kLinePayPeriodEnd,
    kLineTrackingType,
    kLineTransaction,
    kLineDate,
    kLineItemName,
    kLineRateOrType,
    kLineEmployeeSide,
};

constexpr short kYtdAdjustment = 22;
constexpr short kLiabilityAdjustment = 23;

auto Reporting(const char* format)
{
    return [format](const Failure& failure) {
        LogError(LogFormat(format), failure.what.empty() ? "Unknown exception" : failure.what.c_str());
    };
}

bool RunLineQuery(const LineQuery& lines, DateType32 start, DateType32 end, DQEWrapper& query)
{
    const bool ran = Guarded(false, Reporting(lines.failedWith), [&] {
        query.SetTrans(kPayItems);
        query.SetTrans(lines.lineKind);
        query.SetTrans(lines.headKind);
        for (const unsigned int field : lines.selections)
            query.SetSelect(field);
        DQE::Statement all = query.SetStatement(lines.lineItem, SelectOp::Equal, Column{kItem});
        const auto also = [&](DQE::Statement next) { all = query.SetStatement(all, SelectOp::And, next); };
        also(query.SetStatement(lines.lineTransaction, SelectOp::Equal, Column{lines.headTransaction}));
        also(query.SetStatement(lines.lineMark, SelectOp::Equal, false));
        also(query.SetStatement(lines.lineStatus, SelectOp::NotEqual, kVoidLine));
        also(query.SetStatement(lines.headDate, SelectOp::AtLeast, start));
        also(query.SetStatement(lines.headDate, SelectOp::AtMost, end));
        return query.DoQuery().Succeeded();
    });
    if (!ran)
        LogError(LogFormat(lines.failed));
    return ran;
}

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
    return RunLineQuery(kPaycheckLines, start, end, query);
}

bool Data::GetYTD_LiabAdjList(DateType32 start, DateType32 end, DQEWrapper& query)
{
    return RunLineQuery(kAdjustmentLines, start, end, query);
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
