#pragma once

// The payroll history as both Paycheck Protection Program reports read it from the query engine: the field numbers
// of employees, pay items and paycheck and adjustment lines, the one query of the employees and the one query that
// lists the lines of a period.

#include "platform/host/ToolsLib/DQEWrapper.h"
#include "platform/host/ToolsLib/Date.h"
#include "src/foundation/Guard.h"

#include <array>
#include <cstddef>

namespace PayrollLines {

// Employees and the name records that carry their names.
constexpr unsigned int kEmployeeEntries = 77;
constexpr unsigned int kNameRecords = 46;
constexpr unsigned int kEmployeeId = 0x4D01EB;
constexpr unsigned int kEmployeeName = 0x4D0400;
constexpr unsigned int kFirstName = 0x2E0245;
constexpr unsigned int kLastName = 0x2E039B;
constexpr unsigned int kNameRecNum = 0x2E0401;

// Pay items.
constexpr unsigned int kPayItems = 256;
constexpr unsigned int kItem = 0x1000483;
constexpr unsigned int kItemType = 0x100071C;
constexpr unsigned int kItemTrackingType = 0x10006B3;
constexpr unsigned int kItemName = 0x1000400;
// Set for an item that the employee bears.
constexpr unsigned int kItemEmployeeSide = 0x10002E5;

constexpr unsigned int kPaycheckLineKind = 254;
constexpr unsigned int kPaycheckKind = 253;
constexpr unsigned int kAdjustmentLineKind = 248;
constexpr unsigned int kAdjustmentKind = 247;
// A line of this status belongs to a voided transaction.
constexpr unsigned int kVoidLine = 2;

// The transaction types of an adjustment.
constexpr short kYtdAdjustment = 22;
constexpr short kLiabilityAdjustment = 23;

// What differs between the paycheck-line and the adjustment-line query. Both select the same columns in the same
// places (LineColumn); the column at kLineRateOrType is a paycheck line's rate or an adjustment's transaction type.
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

inline constexpr LineQuery kPaycheckLines = {
    .lineKind = kPaycheckLineKind,
    .headKind = kPaycheckKind,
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

inline constexpr LineQuery kAdjustmentLines = {
    .lineKind = kAdjustmentLineKind,
    .headKind = kAdjustmentKind,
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

// The columns of the employee query.
enum EmployeeColumn : int
{
    kEmployeeRecord,
    kEmployeeFullName,
    kEmployeeFirstName,
    kEmployeeLastName,
};

// Runs the query of every employee, with the names of its name record. False when the engine fails; what it throws
// passes to the caller.
bool RunEmployeeQuery(DQEWrapper& query);

// How one report asks for the lines: the first `columns` selections of the query, and whether lines of items that
// the employee bears are left out.
struct LineChoice
{
    std::size_t columns;
    bool employerItemsOnly;
};

// Runs the lines of transactions dated from start to end, both included, with voided and marked lines left out.
// False, with the query's rows undefined, when the engine fails or throws; both are logged.
bool RunLineQuery(const LineQuery& lines, LineChoice choice, DateType32 start, DateType32 end, DQEWrapper& query);

// Logs a failure under a format whose one argument is the failure's text, or a word for one without any.
inline auto Reporting(const char* format)
{
    return [format](const Failure& failure) {
        LogError(LogFormat(format), failure.what.empty() ? "Unknown exception" : failure.what.c_str());
    };
}

} // namespace PayrollLines
