#pragma once

// The record kinds that the ad-hoc query engine can read, each a table made afresh from the company for every query.
// A stand-in library that gives the engine a further kind registers it at load:
//
//     const bool registered = (RegisterQueryTable(77, {.columns = {{0x1EB, QueryType::Integer}}, .rows = ...}), true);

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <variant>
#include <vector>

class DateType32;
struct BalType;

namespace standin {

enum class QueryType
{
    Integer,
    Flag,
    Text,
    Date,  // kept as year-first text, which sorts as the dates do
    Money, // kept in units of the fifth decimal, which sum exactly
};

struct QueryColumn
{
    unsigned int column; // the lower 16 bits of a field number
    QueryType type;
};

// Monostate is a missing value.
using QueryValue = std::variant<std::monostate, std::int64_t, std::string>;
using QueryRowSink = std::function<void(std::span<const QueryValue> row)>;

struct QueryTable
{
    std::vector<QueryColumn> columns;
    // The column, if any, that holds a transaction type, which SetTrans can keep to one of the special types.
    int typeColumn = -1;
    // Hands each row to the sink, its values in the order of the columns.
    std::function<void(const QueryRowSink& sink)> rows;
};

void RegisterQueryTable(unsigned int kind, QueryTable table);
// Null for a kind that nobody registered.
const QueryTable* FindQueryTable(unsigned int kind);

// A canned query: SQL over the tables of the kinds it names (table "k" and the kind, columns "c" and the column, as
// numbers), whose parameters are bound by name (":paramBeginDate"). Its rows give every column it selects.
struct CannedQuery
{
    std::vector<unsigned int> kinds;
    std::string sql;
};

void RegisterCannedQuery(std::string name, CannedQuery query);
// Null for a name that nobody registered.
const CannedQuery* FindCannedQuery(const std::string& name);

// The transaction types that a special type of the engine stands for; empty when it is none.
std::span<const int> SpecialTransactionTypes(int special);

// How the tables keep their values.
QueryValue DateValue(DateType32 date);
QueryValue MoneyValue(const BalType& amount);

} // namespace standin
