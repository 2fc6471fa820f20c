// Ad-hoc queries as SQL over the stand-in's database, in temporary tables of the record kinds the query names, which
// are gone again when the query has run. Every value of a condition is bound, never written into the text.

#include "platform/host/ToolsLib/DQEWrapper.h"

#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Database.h"
#include "standin/host/ToolsLib/QueryTables.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>

namespace DQE {

using standin::QueryType;
using standin::QueryValue;

// One row of a result. The position of a value is the column number that the getters of DQEWrapper
// take.
struct ResultRow
{
    std::vector<QueryValue> values;
};

namespace {

// A value as the caller gave it: another field, a number, a text, or nothing (a null date).
struct Operand
{
    enum class Kind
    {
        Column,
        Number,
        Text,
        Null,
    };

    // Says which of the members below counts; the others keep their defaults. An operand left as
    // it was made is therefore a null.
    Kind kind = Kind::Null;
    unsigned int column = 0;
    std::int64_t number = 0;
    std::string text;
};

// A condition on a field, or two statements joined. Plain members: the optimiser misjudges nested variants.
struct Made
{
    // When true, op joins left and right; when false, op compares field with value. The members of
    // the other form are then not read.
    bool junction = false;
    unsigned int field = 0;
    SelectOp op = SelectOp::Equal;
    Operand value;
    Statement left;
    Statement right;
};

struct Selection
{
    unsigned int field;
    AggregationType aggregation;
};

// A field number packs two numbers: the record kind in the upper 16 bits and the column in the
// lower 16. Field 196618 is 3 * 65536 + 10, so it is kind 3, column 10.
unsigned int KindOf(unsigned int field)
{
    return field >> 16;
}

unsigned int ColumnOf(unsigned int field)
{
    return field & 0xFFFF;
}

using QueryFailure = standin::DatabaseFailure;
using standin::Database;
using standin::Prepared;

std::string TableName(unsigned int kind)
{
    return "k" + std::to_string(kind);
}

// For field 196618 this gives "k3.c10", the names under which Load creates the table and its
// column.
std::string ColumnName(unsigned int field)
{
    return TableName(KindOf(field)) + ".c" + std::to_string(ColumnOf(field));
}

// Dates are kept as text; every type other than Text and Date is kept as an integer.
const char* SqlType(QueryType type)
{
    return type == QueryType::Text || type == QueryType::Date ? "TEXT" : "INTEGER";
}

// IS NOT is needed for tests against null, because in SQL a <> comparison with NULL is never true.
// And lands in the default, since it joins statements and does not compare values.
const char* Comparison(SelectOp op)
{
    switch (op)
    {
    case SelectOp::Equal:
        return " = ";
    case SelectOp::NotEqual:
        return " <> ";
    case SelectOp::AtLeast:
        return " >= ";
    case SelectOp::AtMost:
        return " <= ";
    case SelectOp::IsNot:
        return " IS NOT ";
    default:
        throw QueryFailure("not an operator of a condition");
    }
}

} // namespace

struct Query
{
    std::string canned; // empty for an ad-hoc query
    std::vector<std::pair<std::string, std::string>> parameters;

    // What SetTrans was given: record kinds or special transaction types, told apart only when Sql
    // runs.
    std::vector<unsigned int> trans;
    std::vector<Selection> selections;
    std::vector<std::pair<unsigned int, SortDirection>> sorting;
    // A flat list in which joined statements refer to others by index. The last one is the root of
    // the condition.
    std::vector<Made> statements;

    std::vector<ResultRow> rows;
    // The index of the row that DQEWrapper::Next hands out next.
    std::size_t next = 0;
    bool cannedResult = false; // the canned query ran to its end, whether it gave rows or none

    // The record kinds in the order they were first named, and what each field is.
    std::vector<unsigned int> kinds;

    // Looks the field up and, as a side effect, adds its record kind to kinds. Sql builds the FROM
    // clause from that list and Load its tables, so a field must pass through here before its
    // column is used in the SQL.
    QueryType TypeOf(unsigned int field)
    {
        const standin::QueryTable* table = standin::FindQueryTable(KindOf(field));
        if (!table)
            throw QueryFailure("no record kind " + std::to_string(KindOf(field)));
        for (const standin::QueryColumn& column : table->columns)
            if (column.column == ColumnOf(field))
            {
                if (std::find(kinds.begin(), kinds.end(), KindOf(field)) == kinds.end())
                    kinds.push_back(KindOf(field));
                return column.type;
            }
        throw QueryFailure("no field " + std::to_string(field));
    }

    // The value as the column keeps it.
    static QueryValue Bound(QueryType type, const Made& condition)
    {
        const Operand& value = condition.value;
        switch (value.kind)
        {
        case Operand::Kind::Number:
            return value.number;
        case Operand::Kind::Text:
            // The text "NULL" with IsNot stands for a real null, so the condition reads as IS NOT
            // NULL instead of a comparison with a four-letter word.
            if (condition.op == SelectOp::IsNot && value.text == "NULL")
                return {};
            // A text given for a number column is bound as a number only if all of it parses: "42"
            // becomes 42, while "42x" stays a text.
            if (type == QueryType::Integer || type == QueryType::Flag)
            {
                std::int64_t number = 0;
                const char* end = value.text.data() + value.text.size();
                const auto [stop, error] = std::from_chars(value.text.data(), end, number);
                if (error == std::errc() && stop == end)
                    return number;
            }
            return value.text;
        default:
            return {};
        }
    }

    // Writes the condition as SQL, going down through joined statements, and adds one binding for
    // each question mark in the same order. Joining k3.c1 = 5 with k3.c2 >= 7 gives "(k3.c1 = ?
    // AND k3.c2 >= ?)" and the bindings 5, 7.
    std::string Where(Statement statement, std::vector<QueryValue>& bindings)
    {
        if (statement.index < 0 || static_cast<std::size_t>(statement.index) >= statements.size())
            throw QueryFailure("no such statement");
        const Made& made = statements[static_cast<std::size_t>(statement.index)];
        if (made.junction)
        {
            if (made.op != SelectOp::And)
                throw QueryFailure("not an operator that joins statements");
            // The left side is written in a statement of its own because both calls append to
            // bindings; its values must come before those of the right side to match the question
            // marks.
            std::string left = Where(made.left, bindings);
            return "(" + left + " AND " + Where(made.right, bindings) + ")";
        }
        const Made& condition = made;
        const QueryType type = TypeOf(condition.field);
        std::string sql = ColumnName(condition.field) + Comparison(condition.op);
        if (condition.value.kind == Operand::Kind::Column)
        {
            // Called for its side effect: the other field's record kind must also appear in the
            // FROM clause. Its type is not needed, as nothing is bound.
            TypeOf(condition.value.column);
            return sql + ColumnName(condition.value.column);
        }
        bindings.push_back(Bound(type, condition));
        return sql + "?";
    }

    std::string Expression(const Selection& selection)
    {
        const std::string column = ColumnName(selection.field);
        switch (selection.aggregation)
        {
        case AggregationType::Sum:
            return "SUM(" + column + ")";
        case AggregationType::Count:
            return "COUNT(" + column + ")";
        case AggregationType::Max:
            return "MAX(" + column + ")";
        default:
            return column;
        }
    }

    // A query that chose its record kinds reads only those: a selected field of any other kind joins nothing and
    // reads as missing.
    bool Chosen(unsigned int field) const
    {
        // Special transaction types in trans do not count as a choice. With only those, or with
        // nothing set, every selected field is read.
        const bool choseKinds = std::any_of(trans.begin(), trans.end(),
                                            [](unsigned int kind) { return standin::FindQueryTable(kind) != nullptr; });
        return !choseKinds || std::find(trans.begin(), trans.end(), KindOf(field)) != trans.end();
    }

    // Builds the whole SELECT and, along the way, fills kinds with the tables that Load must
    // create. The values for the question marks go to bindings.
    std::string Sql(std::vector<QueryValue>& bindings, std::vector<int>& specials)
    {
        for (const unsigned int kind : trans)
            if (standin::FindQueryTable(kind))
            {
                if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
                    kinds.push_back(kind);
            }
            else if (!standin::SpecialTransactionTypes(static_cast<int>(kind)).empty())
                specials.push_back(static_cast<int>(kind));
            else
                throw QueryFailure("no record kind " + std::to_string(kind));
        if (selections.empty())
            throw QueryFailure("nothing selected");

        std::string select;
        std::string group;
        const bool aggregated = std::any_of(selections.begin(), selections.end(), [](const Selection& selection) {
            return selection.aggregation != AggregationType::None;
        });
        for (const Selection& selection : selections)
        {
            if (!Chosen(selection.field))
            {
                // The NULL holds the place of the column, so the columns after it keep the numbers
                // the caller expects.
                select += select.empty() ? "NULL" : ", NULL";
                continue;
            }
            TypeOf(selection.field);
            select += (select.empty() ? "" : ", ") + Expression(selection);
            // Once one selection is aggregated, the plain ones become the groups: selecting k3.c1
            // and the sum of k3.c2 adds GROUP BY k3.c1.
            if (aggregated && selection.aggregation == AggregationType::None)
                group += (group.empty() ? "" : ", ") + ColumnName(selection.field);
        }

        // Only the last statement is the starting point, so conditions take effect only if they
        // are joined, directly or through others, into the one added last.
        std::string where = statements.empty() ? std::string() : Where(Statement{int(statements.size()) - 1}, bindings);
        // Each special type narrows the record kinds that have a type column, for example with
        // "k3.c4 IN (1, 2)". Several of them are joined by AND, so a row must fit them all.
        for (const int special : specials)
            for (const unsigned int kind : kinds)
                if (const int column = standin::FindQueryTable(kind)->typeColumn; column >= 0)
                {
                    std::string types;
                    for (const int type : standin::SpecialTransactionTypes(special))
                        types += (types.empty() ? "" : ", ") + std::to_string(type);
                    // typeColumn is a position in the table's column list, not the number used in
                    // the SQL name, so it is translated here.
                    const auto field = standin::FindQueryTable(kind)->columns[static_cast<std::size_t>(column)].column;
                    where += (where.empty() ? "" : " AND ") + TableName(kind) + ".c" + std::to_string(field) + " IN (" +
                             types + ")";
                }

        std::string order;
        for (const auto& [field, direction] : sorting)
        {
            TypeOf(field);
            std::string expression = ColumnName(field);
            // A sorted field that is also selected is sorted by its selected form, so a summed
            // column is ordered by SUM(k3.c2) and not by a single row's value.
            for (const Selection& selection : selections)
                if (selection.field == field)
                    expression = Expression(selection);
            order +=
                (order.empty() ? "" : ", ") + expression + (direction == SortDirection::Descending ? " DESC" : " ASC");
        }

        // Built last, because the steps above may still add to kinds. The tables are only listed
        // with commas, so rows of two kinds are paired freely unless a condition compares their
        // fields.
        std::string from;
        for (const unsigned int kind : kinds)
            from += (from.empty() ? "" : ", ") + TableName(kind);
        return "SELECT " + select + " FROM " + from + (where.empty() ? "" : " WHERE " + where) +
               (group.empty() ? "" : " GROUP BY " + group) + (order.empty() ? "" : " ORDER BY " + order);
    }

    // Creates and fills one temporary table for each entry in kinds. It must run inside a save
    // point, or the next query on the same kind would find the table name already in use.
    void Load(Database& database)
    {
        for (const unsigned int kind : kinds)
        {
            const standin::QueryTable& table = *standin::FindQueryTable(kind);
            std::string columns;
            std::string places;
            for (const standin::QueryColumn& column : table.columns)
            {
                columns +=
                    (columns.empty() ? "" : ", ") + ("c" + std::to_string(column.column)) + " " + SqlType(column.type);
                places += places.empty() ? "?" : ", ?";
            }
            database.Run("CREATE TEMP TABLE " + TableName(kind) + " (" + columns + ")");
            Prepared insert(database, "INSERT INTO " + TableName(kind) + " VALUES (" + places + ")");
            // The one prepared insert is used again for each row the table delivers. Positions in
            // the row start at 0, places in the statement at 1.
            table.rows([&](std::span<const QueryValue> row) {
                for (std::size_t index = 0; index < row.size(); ++index)
                    insert.Bind(static_cast<int>(index) + 1, row[index]);
                insert.Run();
            });
        }
    }

    void RunCanned()
    {
        const standin::CannedQuery* query = standin::FindCannedQuery(canned);
        if (!query)
            throw QueryFailure("no canned query " + canned);
        // Without an open company the query ends without an error, but cannedResult stays false,
        // so ResultExists reports no result.
        if (!standin::The<standin::CompanyState>().open)
            return;
        kinds = query->kinds;
        Database& database = standin::TheDatabase();
        // Declared before the statement, so on leaving the function the statement is destroyed
        // first and the save point after it, also when an exception is thrown.
        const standin::SavePoint undone(database);
        Load(database);
        Prepared statement(database, query->sql);
        // Names are stored without the colon: "Year" fills :Year. A parameter that the SQL does
        // not mention is skipped.
        for (const auto& [name, value] : parameters)
            if (const int index = statement.ParameterIndex(":" + name); index > 0)
                statement.Bind(index, value);
        while (statement.Step())
        {
            ResultRow& row = rows.emplace_back();
            for (int column = 0; column < statement.Columns(); ++column)
                row.values.push_back(statement.Value(column));
        }
        // Reached only after the last row was read; an exception on the way leaves it false.
        cannedResult = true;
    }

    // Resets what an earlier run left but keeps selections, statements and parameters, so the same
    // query can be run again. The kinds are cleared because they are gathered anew each time.
    void Run()
    {
        rows.clear();
        next = 0;
        cannedResult = false;
        kinds.clear();
        if (!canned.empty())
            return RunCanned();
        std::vector<QueryValue> bindings;
        std::vector<int> specials;
        // Must come before Load, which creates tables only for the kinds that this call collects.
        const std::string sql = Sql(bindings, specials);

        Database& database = standin::TheDatabase();
        const standin::SavePoint undone(database);
        Load(database);
        Prepared query(database, sql);
        for (std::size_t index = 0; index < bindings.size(); ++index)
            query.Bind(static_cast<int>(index) + 1, bindings[index]);
        while (query.Step())
        {
            ResultRow& row = rows.emplace_back();
            for (std::size_t column = 0; column < selections.size(); ++column)
                row.values.push_back(query.Value(static_cast<int>(column)));
        }
    }
};

} // namespace DQE

namespace {

using DQE::QueryValue;

// Gives null for a missing row or a column outside it, which lets the getters answer with an empty
// value instead of failing.
const QueryValue* ValueAt(const DQE::ResultRow* row, int column)
{
    if (!row || column < 0 || static_cast<std::size_t>(column) >= row->values.size())
        return nullptr;
    return &row->values[static_cast<std::size_t>(column)];
}

std::int64_t NumberAt(const DQE::ResultRow* row, int column)
{
    const QueryValue* value = ValueAt(row, column);
    if (!value)
        return 0;
    if (const auto* number = std::get_if<std::int64_t>(value))
        return *number;
    if (const auto* text = std::get_if<std::string>(value))
    {
        std::int64_t number = 0;
        // Reads the leading digits of a text: "12abc" gives 12. A text that starts with no number,
        // or holds one too large, leaves the 0 set above.
        std::from_chars(text->data(), text->data() + text->size(), number);
        return number;
    }
    return 0;
}

} // namespace

DQEWrapper::DQEWrapper(bool) : m_query(std::make_unique<DQE::Query>()) {}

DQEWrapper::DQEWrapper(const char* cannedQuery) : m_query(std::make_unique<DQE::Query>())
{
    standin::Record("DQEWrapper::DQEWrapper", cannedQuery);
    // A missing name is replaced so that canned is not empty; otherwise Run would treat the query
    // as an ad-hoc one.
    m_query->canned = cannedQuery && *cannedQuery ? cannedQuery : "(unnamed)";
}

void DQEWrapper::SetActualParameter(const char* name, const char* value)
{
    // Nulls become empty texts. A name set twice is kept twice, and both are bound in the order
    // given.
    m_query->parameters.emplace_back(name ? name : "", value ? value : "");
}

DQEWrapper::~DQEWrapper() = default;

void DQEWrapper::SetTrans(unsigned int kind)
{
    m_query->trans.push_back(kind);
}

// The order of these calls sets the column numbers for the getters: the first selection is column
// 0.
void DQEWrapper::SetSelect(unsigned int field, DQE::AggregationType aggregation)
{
    m_query->selections.push_back({field, aggregation});
}

void DQEWrapper::SetSorting(unsigned int field, DQE::SortDirection direction)
{
    m_query->sorting.emplace_back(field, direction);
}

namespace {

// The returned handle is the index of the statement just added, 0 for the first. It has meaning
// only within the same query.
DQE::Statement Add(DQE::Query& query, DQE::Made made)
{
    query.statements.push_back(std::move(made));
    return {static_cast<int>(query.statements.size()) - 1};
}

DQE::Statement Add(DQE::Query& query, unsigned int field, DQE::SelectOp op, DQE::Operand value)
{
    DQE::Made made;
    made.field = field;
    made.op = op;
    made.value = std::move(value);
    return Add(query, std::move(made));
}

DQE::Operand Number(std::int64_t number)
{
    DQE::Operand operand;
    operand.kind = DQE::Operand::Kind::Number;
    operand.number = number;
    return operand;
}

DQE::Operand Text(std::string text)
{
    DQE::Operand operand;
    operand.kind = DQE::Operand::Kind::Text;
    operand.text = std::move(text);
    return operand;
}

} // namespace

// Compares two fields with each other. This is how records of two kinds are tied together, for
// example k3.c1 = k5.c2.
DQE::Statement DQEWrapper::SetStatement(unsigned int field, DQE::SelectOp op, DQE::Column other)
{
    DQE::Operand operand;
    operand.kind = DQE::Operand::Kind::Column;
    operand.column = other.field;
    return Add(*m_query, field, op, std::move(operand));
}

DQE::Statement DQEWrapper::SetStatement(unsigned int field, DQE::SelectOp op, bool value)
{
    return Add(*m_query, field, op, Number(value));
}

DQE::Statement DQEWrapper::SetStatement(unsigned int field, DQE::SelectOp op, int value)
{
    return Add(*m_query, field, op, Number(value));
}

DQE::Statement DQEWrapper::SetStatement(unsigned int field, DQE::SelectOp op, unsigned int value)
{
    return Add(*m_query, field, op, Number(value));
}

DQE::Statement DQEWrapper::SetStatement(unsigned int field, DQE::SelectOp op, const char* value)
{
    // A null pointer is compared as an empty text, not as a database null.
    return Add(*m_query, field, op, Text(value ? value : ""));
}

DQE::Statement DQEWrapper::SetStatement(unsigned int field, DQE::SelectOp op, DateType32 value)
{
    const QueryValue date = standin::DateValue(value);
    const auto* text = std::get_if<std::string>(&date);
    // A date for which DateValue gives no text becomes a null operand. With IsNot that finds the
    // rows having a date; with Equal it finds none, as nothing equals NULL in SQL.
    return Add(*m_query, field, op, text ? Text(*text) : DQE::Operand());
}

// The operator is not checked here: anything but And makes DoQuery fail when the condition is
// written out.
DQE::Statement DQEWrapper::SetStatement(DQE::Statement left, DQE::SelectOp op, DQE::Statement right)
{
    DQE::Made made;
    made.junction = true;
    made.op = op;
    made.left = left;
    made.right = right;
    return Add(*m_query, std::move(made));
}

// Runs the query and turns failures of the query text or the database into a failed status. Old
// rows are dropped before anything else, so they cannot be taken for the result of a failed run.
Util::Status DQEWrapper::DoQuery()
{
    m_query->rows.clear();
    m_query->cannedResult = false;
    if (standin::Fails("DQEWrapper::DoQuery"))
        return Util::Status::Failure("the query failed");
    try
    {
        m_query->Run();
        return Util::Status::Success();
    }
    catch (const DQE::QueryFailure& failure)
    {
        // The failure may come after some rows were read; a partial result is not kept.
        m_query->rows.clear();
        m_query->cannedResult = false;
        return Util::Status::Failure(failure.what());
    }
}

// A canned query that ran to its end counts as a result even with no rows, while an ad-hoc query
// needs at least one.
bool DQEWrapper::ResultExists() const
{
    return m_query->cannedResult || !m_query->rows.empty();
}

// Starts again at the first row, so a result can be read more than once.
const DQE::ResultRow* DQEWrapper::First()
{
    m_query->next = 0;
    return Next();
}

const DQE::ResultRow* DQEWrapper::Next()
{
    auto& rows = m_query->rows;
    // Returns null after the last row. The pointer refers to the query's own rows and is no longer
    // valid once DoQuery runs again.
    return m_query->next < rows.size() ? &rows[m_query->next++] : nullptr;
}

LONG DQEWrapper::GetInt(const DQE::ResultRow* row, int column) const
{
    return static_cast<LONG>(NumberAt(row, column));
}

short DQEWrapper::GetSmallInt(const DQE::ResultRow* row, int column) const
{
    return static_cast<short>(NumberAt(row, column));
}

bool DQEWrapper::GetBoolean(const DQE::ResultRow* row, int column) const
{
    return NumberAt(row, column) != 0;
}

// Numbers are written in decimal; a null or missing value gives an empty string.
Util::TString DQEWrapper::GetString(const DQE::ResultRow* row, int column) const
{
    const QueryValue* value = ValueAt(row, column);
    if (const auto* text = value ? std::get_if<std::string>(value) : nullptr)
        return Util::TString(text->c_str());
    if (const auto* number = value ? std::get_if<std::int64_t>(value) : nullptr)
        return Util::TString(std::to_string(*number));
    return {};
}

DateType32 DQEWrapper::GetDateType(const DQE::ResultRow* row, int column) const
{
    const QueryValue* value = ValueAt(row, column);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    // Only a text is read as a date; nulls, numbers and missing values give NullDate.
    return text ? DMDateType(text->c_str()).GetDateType() : NullDate;
}

// The stored integer is taken as units of the amount. Unlike in NumberAt, a text is not parsed
// here and gives a default amount.
BalType DQEWrapper::GetBalType(const DQE::ResultRow* row, int column, int) const
{
    const QueryValue* value = ValueAt(row, column);
    const auto* units = value ? std::get_if<std::int64_t>(value) : nullptr;
    return units ? BalType::FromUnits(*units) : BalType();
}

int DQEWrapper::GetListElementIDType(const DQE::ResultRow* row, int column) const
{
    return static_cast<int>(NumberAt(row, column));
}
