#pragma once

// The host's closed engines keep their tables in one SQLite database, in memory, that lives as long as the host:
// what an engine stores is what its next look-up reads, by any path. Every value is bound, never written into the SQL.
//
//     EngineDatabase& tables = The<EngineDatabase>();
//     tables.Run("CREATE TABLE IF NOT EXISTS notes (id INTEGER PRIMARY KEY, text TEXT)");
//     auto insert = tables.Prepare("INSERT INTO notes (text) VALUES (?)");
//     insert.Bind(1, "first");
//     insert.Step();
//     const std::int64_t id = tables.LastRowId();
//
// A failure of SQLite throws std::runtime_error with its message.

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace standin {

class EngineStatement
{
public:
    EngineStatement(sqlite3* database, std::string_view sql);
    EngineStatement(EngineStatement&& other) noexcept;
    EngineStatement(const EngineStatement&) = delete;
    EngineStatement& operator=(const EngineStatement&) = delete;
    ~EngineStatement();

    // Places count from 1.
    EngineStatement& Bind(int place, std::int64_t value);
    EngineStatement& Bind(int place, std::string_view text);
    // False when the rows have run out.
    bool Step();
    // For the next run of the same statement.
    void Reset();

    // Of the current row; columns count from 0.
    std::int64_t Number(int column) const;
    std::string Text(int column) const;

private:
    sqlite3_stmt* m_statement = nullptr;
};

class EngineDatabase
{
public:
    EngineDatabase();
    EngineDatabase(const EngineDatabase&) = delete;
    EngineDatabase& operator=(const EngineDatabase&) = delete;
    ~EngineDatabase();

    // Runs one or more statements without values.
    void Run(const std::string& sql);
    EngineStatement Prepare(std::string_view sql);
    std::int64_t LastRowId() const;
    // Rows that the last insertion, change or deletion touched.
    int Changes() const;

private:
    sqlite3* m_handle = nullptr;
};

} // namespace standin
