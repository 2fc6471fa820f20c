// The payroll history of the forgiveness report: the employees, and their paychecks and payroll adjustments with
// the lines filed by what they count as. Lines of items that the employee bears never enter the report.

#include "src/foundation/Guard.h"
#include "src/payroll/forgiveness/PPPForgivenessFTEDetails.h"

#include "platform/host/EmployeeDataLib/EmpLibEsEmployee.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace PPPForgivenessFTEDetails {

namespace {

using DQE::Column;
using DQE::SelectOp;
using PaycheckRecord = PPPForgivenessFTEDetails::PaycheckRecord;

constexpr unsigned int kEmployeeEntries = 77;
constexpr unsigned int kNameRecords = 46;
constexpr unsigned int kEmployeeId = 0x4D01EB;
constexpr unsigned int kEmployeeName = 0x4D0400;
constexpr unsigned int kFirstName = 0x2E0245;
constexpr unsigned int kLastName = 0x2E039B;
constexpr unsigned int kNameRecNum = 0x2E0401;

constexpr unsigned int kPayItems = 256;
constexpr unsigned int kItem = 0x1000483;
constexpr unsigned int kItemEmployeePaid = 0x10002E5;
constexpr unsigned int kItemType = 0x100071C;
constexpr unsigned int kItemTrackingType = 0x10006B3;
constexpr unsigned int kItemName = 0x1000400;

// What differs between the paycheck-line and the adjustment-line query. Both select the same columns in the same
// places; the adjustment lines add the transaction's type.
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
    std::array<unsigned int, 11> selections;
    std::size_t selected;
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
                   kItemName},
    .selected = 10,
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
                   kItemName, 0xF70709},
    .selected = 11,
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
    kLineTransactionType,
};

constexpr short kYtdAdjustment = 22;
constexpr short kLiabilityAdjustment = 23;
constexpr unsigned int kVoidLine = 2;

// The standard exception's text, or a word for one without any.
auto Reporting(const char* format)
{
    return [format](const Failure& failure) {
        LogError(LogFormat(format), failure.what.empty() ? "Unknown exception" : failure.what.c_str());
    };
}

// Only the last four of nine digits stay; any other count keeps nothing.
std::string MaskedSocialSecurityNumber(const char* stored)
{
    std::string digits;
    for (const char* at = stored; *at; ++at)
        if (std::isdigit(static_cast<unsigned char>(*at)))
            digits += *at;
    return digits.size() == 9 ? "xxxxx" + digits.substr(5) : std::string();
}

bool RunLineQuery(const LineQuery& lines, DateType32 start, DateType32 end, DQEWrapper& query)
{
    return Guarded(false, Reporting(lines.failedWith), [&] {
        query.SetTrans(kPayItems);
        query.SetTrans(lines.lineKind);
        query.SetTrans(lines.headKind);
        for (std::size_t index = 0; index < lines.selected; ++index)
            query.SetSelect(lines.selections[index]);
        DQE::Statement all = query.SetStatement(lines.lineItem, SelectOp::Equal, Column{kItem});
        const auto also = [&](DQE::Statement next) { all = query.SetStatement(all, SelectOp::And, next); };
        also(query.SetStatement(lines.lineTransaction, SelectOp::Equal, Column{lines.headTransaction}));
        also(query.SetStatement(lines.lineMark, SelectOp::Equal, false));
        also(query.SetStatement(kItemEmployeePaid, SelectOp::Equal, false));
        also(query.SetStatement(lines.lineStatus, SelectOp::NotEqual, kVoidLine));
        also(query.SetStatement(lines.headDate, SelectOp::AtLeast, start));
        also(query.SetStatement(lines.headDate, SelectOp::AtMost, end));
        if (query.DoQuery().Succeeded())
            return true;
        LogError(LogFormat(lines.failed));
        return false;
    });
}

PPPForgivenessFTEDetails::Employee& EmployeeOf(PPPForgivenessFTEDetails::EmployeeTable& employees, int id)
{
    return employees.try_emplace(id, id).first->second;
}

// The first line of a transaction makes its record and fixes its dates.
PaycheckRecord& RecordOf(PPPForgivenessFTEDetails::PaycheckTable& table, const DQEWrapper& query,
                         const DQE::ResultRow* row)
{
    const int id = query.GetInt(row, kLineTransaction);
    const auto [found, added] = table.try_emplace(id);
    if (added)
    {
        found->second.paycheckID = id;
        found->second.paycheckDate = query.GetDateType(row, kLineDate);
        found->second.payPeriodStartDate = query.GetDateType(row, kLinePayPeriodStart);
        found->second.payPeriodEndDate = query.GetDateType(row, kLinePayPeriodEnd);
    }
    return found->second;
}

PPPForgivenessFTEDetails::PayLineItem LineOf(const DQEWrapper& query, const DQE::ResultRow* row)
{
    return {query.GetString(row, kLineItemName).c_str(),
            PaycheckProtectionProgram::AmountToDouble(query.GetBalType(row, kLineAmount, -1)),
            query.GetSmallInt(row, kLineItemType), query.GetSmallInt(row, kLineTrackingType),
            PaycheckProtectionProgram::SecondsToHours(query.GetBalType(row, kLineSeconds, -1))};
}

} // namespace

bool PPPForgivenessFTEDetails::FetchEmployeeDataFromDB(EmployeeTable& employees)
{
    return Guarded(false, Reporting("Failed to FetchEmployeeDataFromDB DQE: %s"), [&] {
        DQEWrapper query(true);
        query.SetTrans(kEmployeeEntries);
        query.SetTrans(kNameRecords);
        for (const unsigned int field : {kEmployeeId, kEmployeeName, kFirstName, kLastName})
            query.SetSelect(field);
        query.SetStatement(kEmployeeId, SelectOp::Equal, Column{kNameRecNum});
        if (!query.DoQuery().Succeeded())
        {
            LogError("Failed to FetchEmployeeDataFromDB");
            return false;
        }
        for (const DQE::ResultRow* row = query.First(); row; row = query.Next())
        {
            const int id = query.GetListElementIDType(row, 0);
            EmpLibEsEmployee record;
            if (const Util::Status loaded = record.Load(id, nullptr); !loaded.Succeeded())
            {
                LogInfo("Employee SSN encryption failure. Failed to load record for ID: %d Reason: %s", id,
                        loaded.Message());
                continue;
            }
            std::array<char, EmpLibEsEmployee::kSocialSecurityNumSize> number{};
            record.GetSocialSecurityNum(number.data());
            Employee& employee = EmployeeOf(employees, id);
            employee.ssn = MaskedSocialSecurityNumber(number.data());
            employee.name = query.GetString(row, 1).c_str();
            employee.firstName = query.GetString(row, 2).c_str();
            employee.lastName = query.GetString(row, 3).c_str();
        }
        return true;
    });
}

bool PPPForgivenessFTEDetails::GetPaychecksListDBQuery(DateType32 start, DateType32 end, DQEWrapper& query)
{
    return RunLineQuery(kPaycheckLines, start, end, query);
}

bool PPPForgivenessFTEDetails::GetYTD_LiabAdjList(DateType32 start, DateType32 end, DQEWrapper& query)
{
    return RunLineQuery(kAdjustmentLines, start, end, query);
}

bool PPPForgivenessFTEDetails::ProcessPaycheckQueryResults(DQEWrapper& query, EmployeeTable& employees)
{
    return Guarded(false, Reporting("Failed to ProcessPaycheckQueryResults: %s"), [&] {
        for (const DQE::ResultRow* row = query.First(); row; row = query.Next())
        {
            Employee& employee = EmployeeOf(employees, query.GetInt(row, kLineEmployee));
            FileLine(RecordOf(employee.paychecks, query, row), LineOf(query, row));
        }
        return true;
    });
}

bool PPPForgivenessFTEDetails::ProcessYTD_LiabAdjQueryResults(DQEWrapper& query, EmployeeTable& employees)
{
    return Guarded(false, Reporting("Failed to ProcessYTD_LiabAdjkQueryResults: %s"), [&] {
        for (const DQE::ResultRow* row = query.First(); row; row = query.Next())
        {
            Employee& employee = EmployeeOf(employees, query.GetInt(row, kLineEmployee));
            const short type = query.GetSmallInt(row, kLineTransactionType);
            PaycheckTable* table = type == kYtdAdjustment         ? &employee.ytdAdjustments
                                   : type == kLiabilityAdjustment ? &employee.liabilityAdjustments
                                                                  : nullptr;
            if (table)
                FileLine(RecordOf(*table, query, row), LineOf(query, row));
        }
        return true;
    });
}

bool PPPForgivenessFTEDetails::IsTaxItem(int type, int trackingType) const
{
    return (type >= 7 && type <= 10) || (type == 3 && trackingType == 54 && m_ppp.IsInList(54, m_ppp.GetOtherList()));
}

bool PPPForgivenessFTEDetails::IsContributionInOtherList(int type, int trackingType) const
{
    return type == 5 && m_ppp.IsInList(trackingType, m_ppp.GetOtherList());
}

void PPPForgivenessFTEDetails::FileLine(PaycheckRecord& record, PayLineItem line) const
{
    const int type = line.type;
    const int tracking = line.trackingType;
    if (type <= 2 || type == 12 || (type == 3 && m_ppp.IsInList(tracking, m_ppp.GetGrossList())))
        AddCashCompItem(record, line);
    else if (IsTaxItem(type, tracking))
    {
        record.taxTotal += line.amount;
        record.taxItems.push_back(std::move(line));
    }
    else if (IsContributionInOtherList(type, tracking))
    {
        if (m_healthTrackingTypes.contains(tracking))
            record.healthBenefit += line.amount;
        else if (m_retirementTrackingTypes.contains(tracking))
            record.retirementBenefit += line.amount;
    }
}

bool PPPForgivenessFTEDetails::FallsInPeriod(const PaycheckRecord& record, DateType32 start, DateType32 end)
{
    if (start.Compare(end) == 0)
        return record.payPeriodStartDate.Compare(start) <= 0 && start.Compare(record.payPeriodEndDate) <= 0;
    return start.Compare(record.paycheckDate) <= 0 && record.paycheckDate.Compare(end) <= 0;
}

void PPPForgivenessFTEDetails::CollectPaychecksInPeriod(const Employee& employee, DateType32 start, DateType32 end,
                                                        DateType32& earliest, DateType32& latest,
                                                        std::list<PaycheckRecord>& out)
{
    earliest = DateType32(2021, 12, 31);
    latest = DateType32(2019, 1, 1);
    for (const auto& [id, paycheck] : employee.paychecks)
        if (FallsInPeriod(paycheck, start, end))
        {
            out.push_back(paycheck);
            if (paycheck.paycheckDate.AsULong() <= earliest.AsULong())
                earliest = paycheck.paycheckDate;
            if (paycheck.paycheckDate.AsULong() >= latest.AsULong())
                latest = paycheck.paycheckDate;
        }
    for (const auto& [id, adjustment] : employee.liabilityAdjustments)
        if (FallsInPeriod(adjustment, start, end))
            out.push_back(adjustment);
}

} // namespace PPPForgivenessFTEDetails
