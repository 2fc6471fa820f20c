#pragma once

// The data-query engine's canned queries: named queries whose rows come out one at a time, field by field.
//
//     DQE::DQECanned* query = DQE::DQEFactory::GetDQECannedObject(nullptr, "MoneyBarDataLoadQuery");
//     query->Run();
//     std::unique_ptr<DQE::DQEResultSet> rows(query->GetResultSet());
//     while (DQE::DQERow* row = rows->GetNextRow())
//         for (DQE::DQEField* field = row->GetFirstField(); field; field = row->GetNextField()) ...

#include "platform/host/UtilitiesLib/Status.h"
#include "platform/host/UtilitiesLib/TString.h"

#include <memory>
#include <string>
#include <vector>

class TransTag;

namespace DQE {

struct Cursor;

// One value of a row. A date is text, year first ("2024-03-15"); an amount is decimal text; either may be empty.
class DQEField
{
public:
    LONG GetInt() const { return static_cast<LONG>(m_number); }
    short GetSmallInt() const { return static_cast<short>(m_number); }
    bool GetBool() const { return m_number != 0; }
    // Never null; good until the row moves on.
    const char* GetString() const { return m_text.c_str(); }

    // For the engine, which fills the field.
    void SetNumber(std::int64_t number)
    {
        m_number = number;
        m_text.clear();
    }
    std::string& Text()
    {
        m_number = 0;
        return m_text;
    }

private:
    std::int64_t m_number = 0;
    std::string m_text;
};

// The row that the result set is on. Its fields come in the query's order; null past the last.
class DQERow
{
public:
    DQEField* GetFirstField();
    DQEField* GetNextField();

    // For the engine: the fields, reused from row to row.
    std::vector<DQEField>& Fields() { return m_fields; }

private:
    std::vector<DQEField> m_fields;
    std::size_t m_next = 0;
};

// The rows of one run, read forwards. It reads the company as it is when each row is asked for, so a transaction
// saved or deleted between two pages shows, or is missing, in the pages that follow.
class DQEResultSet
{
public:
    explicit DQEResultSet(std::unique_ptr<Cursor> cursor);
    DQEResultSet(const DQEResultSet&) = delete;
    DQEResultSet& operator=(const DQEResultSet&) = delete;
    virtual ~DQEResultSet();

    // Null when the rows have run out. The row is good until the next call.
    DQERow* GetNextRow();

private:
    std::unique_ptr<Cursor> m_cursor;
    DQERow m_row;
};

// A named query. The engine owns it: the caller never frees it.
class DQECanned
{
public:
    explicit DQECanned(std::string name) : m_name(std::move(name)) {}
    DQECanned(const DQECanned&) = delete;
    DQECanned& operator=(const DQECanned&) = delete;

    Util::Status Run();
    // The rows of the last run, which the caller owns and deletes; null when the run failed or none was made. Each
    // run gives one result set.
    DQEResultSet* GetResultSet();

private:
    std::string m_name;
    std::unique_ptr<DQEResultSet> m_result;
};

class DQEFactory
{
public:
    // Null when the engine has no query of that name. The transaction, which may be null, is what the query is about.
    static DQECanned* GetDQECannedObject(TransTag* transaction, const Util::TString& name);
};

} // namespace DQE
