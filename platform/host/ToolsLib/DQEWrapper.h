#pragma once

// The data-query engine's ad-hoc queries. A field is named by a number: its record kind in the upper 16 bits, its
// column in the lower 16 (0x206F8 is column 0x6F8 of record kind 2).
//
//     DQEWrapper query(true);
//     query.SetSelect(0x20349, DQE::AggregationType::Count);
//     const auto vendor = query.SetStatement(0x20753, DQE::SelectOp::Equal, recNum);
//     const auto main = query.SetStatement(0x20349, DQE::SelectOp::Equal, true);
//     query.SetStatement(vendor, DQE::SelectOp::And, main); // the last statement made is the query's condition
//     if (query.DoQuery().Succeeded())
//         for (const DQE::ResultRow* row = query.First(); row; row = query.Next())
//             count += query.GetInt(row, 0);
//
// Record kinds come from the fields that the query names, and from SetTrans; a query that names its kinds with SetTrans
// reads no other, and a selected field of another kind reads as missing. When any selection is aggregated, the rows
// are grouped by the selections that are not. The bounds of AtLeast and AtMost are included.

#include "platform/host/ToolsLib/Date.h"
#include "platform/host/UtilitiesLib/Money.h"
#include "platform/host/UtilitiesLib/Status.h"
#include "platform/host/UtilitiesLib/TString.h"

#include <memory>

namespace DQE {

enum class AggregationType : int
{
    None = 0,
    Sum = 1,
    Count = 2,
    Max = 3,
};

enum class SelectOp : int
{
    And = 2,
    Equal = 6,
    NotEqual = 7,
    AtLeast = 10, // the field from the value on
    AtMost = 11,  // the field up to the value
    IsNot = 30,   // with the text "NULL": the field has a value
};

enum class SortDirection : int
{
    Ascending = 1,
    Descending = 2,
};

// A condition of the query, to be joined with others.
struct Statement
{
    int index = -1;
};

// Another field, as the value of a condition: a join.
struct Column
{
    unsigned int field;
};

struct ResultRow;
struct Query;

} // namespace DQE

class DQEWrapper
{
public:
    // The flag is the engine's; the bridge's queries pass true or nothing.
    explicit DQEWrapper(bool flag = false);
    // One of the engine's canned queries, by name; it selects, filters and sorts on its own, and takes its parameters
    // by name. A name that the engine does not know fails when the query runs.
    explicit DQEWrapper(const char* cannedQuery);
    DQEWrapper(const DQEWrapper&) = delete;
    DQEWrapper& operator=(const DQEWrapper&) = delete;
    ~DQEWrapper();

    // A record kind to read, or one of the engine's special transaction types to keep to.
    void SetTrans(unsigned int kind);
    // Columns are read back by their place among the selections, from 0.
    void SetSelect(unsigned int field, DQE::AggregationType aggregation = DQE::AggregationType::None);
    void SetSorting(unsigned int field, DQE::SortDirection direction);

    DQE::Statement SetStatement(unsigned int field, DQE::SelectOp op, DQE::Column other);
    DQE::Statement SetStatement(unsigned int field, DQE::SelectOp op, bool value);
    DQE::Statement SetStatement(unsigned int field, DQE::SelectOp op, int value);
    DQE::Statement SetStatement(unsigned int field, DQE::SelectOp op, unsigned int value);
    DQE::Statement SetStatement(unsigned int field, DQE::SelectOp op, const char* value);
    DQE::Statement SetStatement(unsigned int field, DQE::SelectOp op, DateType32 value);
    DQE::Statement SetStatement(DQE::Statement left, DQE::SelectOp op, DQE::Statement right);

    // A parameter of a canned query, as text. One that is never set has no value.
    void SetActualParameter(const char* name, const char* value);

    // Fails for a field or record kind that the engine does not know, and for a statement that was never made.
    Util::Status DoQuery();
    // Whether the query that ran gave a result: a canned query's is the set its statement makes of the open company,
    // which may hold no row, and there is none while no company is open; an ad-hoc query gives one only when some row
    // meets its condition.
    bool ResultExists() const;

    // Null past the last row. A row is good until the next query.
    const DQE::ResultRow* First();
    const DQE::ResultRow* Next();

    // A value that is missing, or a column beyond the selections, reads as 0, false, the empty text or the null date;
    // an amount then reads as the empty amount. The currency is the engine's; -1 is the home currency.
    LONG GetInt(const DQE::ResultRow* row, int column) const;
    short GetSmallInt(const DQE::ResultRow* row, int column) const;
    bool GetBoolean(const DQE::ResultRow* row, int column) const;
    Util::TString GetString(const DQE::ResultRow* row, int column) const;
    DateType32 GetDateType(const DQE::ResultRow* row, int column) const;
    BalType GetBalType(const DQE::ResultRow* row, int column, int currency = -1) const;
    int GetListElementIDType(const DQE::ResultRow* row, int column) const;

private:
    std::unique_ptr<DQE::Query> m_query;
};
