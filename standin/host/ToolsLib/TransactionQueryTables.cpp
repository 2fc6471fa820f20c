// The record kinds of transactions: each transaction's own target and its lines, one row each.

#include "standin/control/Transactions.h"
#include "standin/host/ToolsLib/QueryTables.h"

namespace standin {

namespace {

enum TargetColumn : unsigned int
{
    kAmount = 0x006B,
    kIsMain = 0x0349, // the transaction's own target, not one of its lines
    kDate = 0x06F8,
    kTransaction = 0x06FA,
    kType = 0x0709,
    kName = 0x0753,
};

void TargetRows(const QueryRowSink& sink)
{
    QueryValue row[6];
    for (const auto& [key, record] : AllTransactions())
    {
        row[2] = DateValue(record->date);
        row[3] = std::int64_t{record->recNum};
        row[4] = std::int64_t{static_cast<int>(record->type)};
        row[0] = MoneyValue(record->amount);
        row[1] = std::int64_t{1};
        row[5] = std::int64_t{record->name};
        sink(row);
        for (const TransactionLine& line : record->lines)
        {
            row[0] = MoneyValue(line.amount);
            row[1] = std::int64_t{0};
            row[5] = std::int64_t{line.name};
            sink(row);
        }
    }
}

QueryTable Targets()
{
    return {.columns = {{kAmount, QueryType::Money},
                        {kIsMain, QueryType::Flag},
                        {kDate, QueryType::Date},
                        {kTransaction, QueryType::Integer},
                        {kType, QueryType::Integer},
                        {kName, QueryType::Integer}},
            .typeColumn = 4,
            .rows = TargetRows};
}

// Transaction targets, and the same targets as the lines that special transaction types keep to.
constexpr unsigned int kTargets = 0x02;
constexpr unsigned int kTargetLines = 0x48;

const bool registered = (RegisterQueryTable(kTargets, Targets()), RegisterQueryTable(kTargetLines, Targets()), true);

} // namespace

} // namespace standin
