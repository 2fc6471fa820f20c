#pragma once

// The stand-in's one SQLite database, in memory, opened on first use. The ad-hoc query engine builds its tables here
// for each query and the host's engines keep their rows here. Every value is bound, never written into the text.
//
//     Prepared& find = TheDatabase().Statement("SELECT name FROM kept WHERE id = ?");
//     find.Bind(1, std::int64_t{7});
//     while (find.Step()) ... find.Text(0) ...

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace standin {

struct DatabaseFailure : std::runtime_error
{
    using runtime_error::runtime_error;
};

// Monostate is SQL's null.
using SqlValue = std::variant<std::monostate, std::int64_t, std::string>;

class Database;

// One statement. Binding starts a fresh run: the statement is reset and its earlier values cleared.
class Prepared
{
public:
    Prepared(Database& database, const std::string& sql);
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;
    ~Prepared() { sqlite3_finalize(m_statement); }

    Prepared& Bind(int index, const SqlValue& value);
    Prepared& Bind(int index, std::int64_t number) { return Bind(index, SqlValue(number)); }
    Prepared& Bind(int index, std::string_view text);
    Prepared& Bind(int index, const std::string& text) { return Bind(index, std::string_view(text)); }
    Prepared& Bind(int index, const char* text) { return Bind(index, std::string_view(text)); }

    // False when the rows have run out. Throws DatabaseFailure on an error, a broken constraint included.
    bool Step();
    // Runs a statement that gives no rows and makes it ready for the next run.
    void Run();
    void Reset();

    // The place of a named parameter (":name"), or 0 when the statement has none of that name.
    int ParameterIndex(const std::string& name) const
    {
        return sqlite3_bind_parameter_index(m_statement, name.c_str());
    }
    int Columns() const { return sqlite3_column_count(m_statement); }

    SqlValue Value(int column) const;
    std::int64_t Number(int column) const { return sqlite3_column_int64(m_statement, column); }
    std::string_view Text(int column) const;

private:
    sqlite3_stmt* m_statement = nullptr;
};

class Database
{
public:
    Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // Runs statements that take no values.
    void Run(const std::string& sql);
    // A statement prepared once and kept for the life of the database; it is reset before it is handed out.
    Prepared& Statement(const std::string& sql);
    std::int64_t LastRowId() const { return sqlite3_last_insert_rowid(m_handle); }
    int Changes() const { return sqlite3_changes(m_handle); }

    sqlite3* Handle() const { return m_handle; }

private:
    sqlite3* m_handle = nullptr;
    std::map<std::string, std::unique_ptr<Prepared>, std::less<>> m_kept;
};

Database& TheDatabase();

// Undoes whatever was done in the database since it began, unless it was kept.
class SavePoint
{
public:
    explicit SavePoint(Database& database);
    SavePoint(const SavePoint&) = delete;
    SavePoint& operator=(const SavePoint&) = delete;
    ~SavePoint();

    void Keep();

private:
    Database& m_database;
    bool m_kept = false;
};

} // namespace standin
