// The record kinds of payroll: employees and their names, payroll items, and paychecks and payroll adjustments
// with their lines, each line a payroll item's amount and the time it pays for.

#include "standin/control/Lists.h"
#include "standin/control/Transactions.h"
#include "standin/host/ToolsLib/QueryTables.h"

#include <vector>

namespace standin {

namespace {

// These numbers are the keys under which the tables are registered at the end.
constexpr unsigned int kNameRecords = 46;
constexpr unsigned int kEmployees = 77;
constexpr unsigned int kAdjustments = 247;
constexpr unsigned int kAdjustmentLines = 248;
constexpr unsigned int kPaychecks = 253;
constexpr unsigned int kPaycheckLines = 254;
constexpr unsigned int kPayItems = 256;

// A row carries no column numbers, so its values must stand in the order of its table's `columns`.
// The same number may serve several tables: kTransaction appears in both Heads and Lines, and
// kListName for both employees and payroll items.
enum Column : unsigned int
{
    kAmount = 0x006B,
    kLineStatus = 0x011B,
    kEmployee = 0x01EB,
    kFirstName = 0x0245,
    kSeconds = 0x0291,
    kEmployeePaid = 0x02E5,
    kLineMark = 0x031A,
    kLastName = 0x039B,
    kListName = 0x0400,
    kNameRecNum = 0x0401,
    kPayPeriodStart = 0x0466,
    kPayPeriodEnd = 0x0467,
    kAdjustmentDate = 0x047F,
    kPayItem = 0x0483,
    kTrackingType = 0x06B3,
    kCheckDate = 0x06F8,
    kTransaction = 0x06FA,
    kTransactionType = 0x0709,
    kItemType = 0x071C,
};

// Widens integers and flags alike to std::int64_t, so that they all enter a row as the same kind
// of value.
QueryValue Number(std::int64_t number)
{
    return number;
}

// Heads and Lines both select their records here, so given the same types they cover the same
// transactions.
template <class Visit>
void ForEachOfTypes(const std::vector<TViewType>& types, Visit visit)
{
    for (const StoredTransaction& record : AllTransactionsOfTypes(types))
        visit(*record);
}

QueryTable Employees()
{
    return {.columns = {{kEmployee, QueryType::Integer}, {kListName, QueryType::Text}},
            .rows = [](const QueryRowSink& sink) {
                // The name list also holds names that are not employees, so they are filtered out
                // here. The row lives only until the next name, so the sink has to take what it
                // needs before it returns.
                for (const NameRecord* name : AllInList<NameRecord>())
                    if (name->type == NameType::Employee)
                    {
                        const QueryValue row[] = {Number(name->recNum), name->name};
                        sink(row);
                    }
            }};
}

QueryTable NameRecords()
{
    // Takes names of every type, unlike Employees. The number is the same recNum, given here as
    // kNameRecNum and there as kEmployee, so rows of the two tables can be matched by it.
    return {.columns = {{kNameRecNum, QueryType::Integer}, {kFirstName, QueryType::Text}, {kLastName, QueryType::Text}},
            .rows = [](const QueryRowSink& sink) {
                for (const NameRecord* name : AllInList<NameRecord>())
                {
                    const QueryValue row[] = {Number(name->recNum), name->firstName, name->lastName};
                    sink(row);
                }
            }};
}

QueryTable PayItems()
{
    return {.columns = {{kPayItem, QueryType::Integer},
                        {kEmployeePaid, QueryType::Flag},
                        {kItemType, QueryType::Integer},
                        {kTrackingType, QueryType::Integer},
                        {kListName, QueryType::Text}},
            .rows = [](const QueryRowSink& sink) {
                for (const PayItemRecord* item : AllInList<PayItemRecord>())
                {
                    // The order follows `columns` above, with the name last; a value added to one
                    // needs its counterpart at the same place in the other.
                    const QueryValue row[] = {Number(item->recNum), Number(item->employeePaid), Number(item->itemType),
                                              Number(item->trackingType), item->name};
                    sink(row);
                }
            }};
}

// A paycheck or an adjustment: its number, date and pay period, and for an adjustment its type.
QueryTable Heads(unsigned int dateColumn, std::vector<TViewType> types)
{
    // The date column is a parameter because paychecks and adjustments give the same record.date
    // under different numbers. The typeColumn below is a position in this list, not a column
    // number: 4 is the fifth entry, kTransactionType, and has to change if the columns are
    // reordered.
    return {.columns = {{kTransaction, QueryType::Integer},
                        {dateColumn, QueryType::Date},
                        {kPayPeriodStart, QueryType::Date},
                        {kPayPeriodEnd, QueryType::Date},
                        {kTransactionType, QueryType::Integer}},
            .typeColumn = 4,
            .rows = [types](const QueryRowSink& sink) {
                // `types` was captured by copy because this function runs after the call to Heads
                // has returned.
                ForEachOfTypes(types, [&](const TransactionRecord& record) {
                    const QueryValue row[] = {Number(record.recNum), DateValue(record.date),
                                              DateValue(record.payPeriodStart), DateValue(record.payPeriodEnd),
                                              Number(static_cast<int>(record.type))};
                    sink(row);
                });
            }};
}

// The lines carry their transaction's employee and, in a column of their own, its date.
QueryTable Lines(unsigned int dateColumn, std::vector<TViewType> types)
{
    return {.columns = {{kEmployee, QueryType::Integer},
                        {kAmount, QueryType::Money},
                        {kSeconds, QueryType::Money},
                        {kPayItem, QueryType::Integer},
                        {kTransaction, QueryType::Integer},
                        {kLineMark, QueryType::Flag},
                        {kLineStatus, QueryType::Integer},
                        {dateColumn, QueryType::Date}},
            .rows = [types](const QueryRowSink& sink) {
                ForEachOfTypes(types, [&](const TransactionRecord& record) {
                    // One row is reused for all lines of a transaction. Places 0, 4 and 7 belong
                    // to the transaction and are set once; the others are overwritten for each
                    // line. A paycheck with three lines gives three rows with the same employee,
                    // number and date, and one without lines gives none.
                    QueryValue row[8];
                    row[0] = Number(record.name);
                    row[4] = Number(record.recNum);
                    row[7] = DateValue(record.date);
                    for (const TransactionLine& line : record.lines)
                    {
                        row[1] = MoneyValue(line.amount);
                        // The time goes through MoneyValue like the amount, because its column is
                        // declared as Money too.
                        row[2] = MoneyValue(line.seconds);
                        row[3] = Number(line.payItem);
                        row[5] = Number(line.marked);
                        row[6] = Number(line.status);
                        sink(row);
                    }
                });
            }};
}

// Initializing this constant is what registers the tables; the comma operator runs the calls in
// order and `true` supplies the value. Only the descriptions are built at this point, since the
// lists and transactions are read when a table's `rows` function is called. Each adjustment table
// covers two transaction types. The heads tell them apart by kTransactionType, while a line has no
// such column and leads to its head through kTransaction.
const bool registered =
    (RegisterQueryTable(kEmployees, Employees()), RegisterQueryTable(kNameRecords, NameRecords()),
     RegisterQueryTable(kPayItems, PayItems()),
     RegisterQueryTable(kPaychecks, Heads(kCheckDate, {TViewType::Paycheck})),
     RegisterQueryTable(kPaycheckLines, Lines(kCheckDate, {TViewType::Paycheck})),
     RegisterQueryTable(kAdjustments,
                        Heads(kAdjustmentDate, {TViewType::YtdAdjustment, TViewType::LiabilityAdjustment})),
     RegisterQueryTable(kAdjustmentLines,
                        Lines(kAdjustmentDate, {TViewType::YtdAdjustment, TViewType::LiabilityAdjustment})),
     true);

} // namespace

} // namespace standin
