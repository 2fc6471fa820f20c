/*
 * Builds and runs the employee query and the payroll-line query on a wrapper that the caller
 * passes in and then reads the rows from. Each names its record kinds, selects its columns and
 * joins the kinds by conditions before running. One function serves paychecks and adjustments,
 * because the field numbers that differ come in through the LineQuery.
 */
#include "src/payroll/ppp/PayrollLines.h"

namespace PayrollLines {

using DQE::Column;
using DQE::SelectOp;

bool RunEmployeeQuery(DQEWrapper& query)
{
    query.SetTrans(kEmployeeEntries);
    query.SetTrans(kNameRecords);
    // Selected in the order of EmployeeColumn, by which the rows are read.
    for (const unsigned int field : {kEmployeeId, kEmployeeName, kFirstName, kLastName})
        query.SetSelect(field);
    query.SetStatement(kEmployeeId, SelectOp::Equal, Column{kNameRecNum});
    return query.DoQuery().Succeeded();
}

bool RunLineQuery(const LineQuery& lines, LineChoice choice, DateType32 start, DateType32 end, DQEWrapper& query)
{
    const bool ran = Guarded(false, Reporting(lines.failedWith), [&] {
        query.SetTrans(kPayItems);
        query.SetTrans(lines.lineKind);
        query.SetTrans(lines.headKind);
        // A count above the table's 12 selections is cut to 12.
        for (std::size_t index = 0; index < choice.columns && index < lines.selections.size(); ++index)
            query.SetSelect(lines.selections[index]);
        DQE::Statement all = query.SetStatement(lines.lineItem, SelectOp::Equal, Column{kItem});
        // Each further condition is joined by And to all those before it, so a line must meet
        // every one.
        const auto also = [&](DQE::Statement next) { all = query.SetStatement(all, SelectOp::And, next); };
        also(query.SetStatement(lines.lineTransaction, SelectOp::Equal, Column{lines.headTransaction}));
        also(query.SetStatement(lines.lineMark, SelectOp::Equal, false));
        if (choice.employerItemsOnly)
            also(query.SetStatement(kItemEmployeeSide, SelectOp::Equal, false));
        also(query.SetStatement(lines.lineStatus, SelectOp::NotEqual, kVoidLine));
        also(query.SetStatement(lines.headDate, SelectOp::AtLeast, start));
        also(query.SetStatement(lines.headDate, SelectOp::AtMost, end));
        return query.DoQuery().Succeeded();
    });
    if (!ran)
        LogError(LogFormat(lines.failed));
    return ran;
}

} // namespace PayrollLines
