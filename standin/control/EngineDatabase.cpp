/*
 * Wraps a second in-memory SQLite connection for the engines' tables. Prepare compiles a statement
 * anew at each call and hands it to the caller, who binds, steps and reads the columns of the
 * current row. Errors in compiling, stepping or running SQL become exceptions that carry SQLite's
 * message.
 */
#include "standin/control/EngineDatabase.h"

#include <sqlite3.h>

#include <stdexcept>
#include <utility>

namespace standin {

EngineStatement::EngineStatement(sqlite3* database, std::string_view sql)
{
    // The length is passed along, so the view need not end in a null character.
    if (sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &m_statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(database));
}

// The source is left with null, which sqlite3_finalize ignores, so the statement is finalized
// once.
EngineStatement::EngineStatement(EngineStatement&& other) noexcept
    : m_statement(std::exchange(other.m_statement, nullptr))
{
}

EngineStatement::~EngineStatement()
{
    sqlite3_finalize(m_statement);
}

// Binding does not reset: after a step, call Reset first, since SQLite refuses to bind to a
// statement that is under way.
EngineStatement& EngineStatement::Bind(int place, std::int64_t value)
{
    sqlite3_bind_int64(m_statement, place, value);
    return *this;
}

EngineStatement& EngineStatement::Bind(int place, std::string_view text)
{
    sqlite3_bind_text(m_statement, place, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

bool EngineStatement::Step()
{
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(m_statement)));
    return false;
}

void EngineStatement::Reset()
{
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

std::int64_t EngineStatement::Number(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

std::string EngineStatement::Text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                : std::string();
}

EngineDatabase::EngineDatabase()
{
    if (sqlite3_open(":memory:", &m_handle) != SQLITE_OK)
        throw std::runtime_error("the engines' database cannot be opened");
    // SQLite leaves foreign keys unenforced by default, and the setting belongs to the connection,
    // so it is made before any table exists.
    Run("PRAGMA foreign_keys = ON");
}

EngineDatabase::~EngineDatabase()
{
    // Statements belong to their callers and must be gone by now, or SQLite refuses to close the
    // connection.
    sqlite3_close(m_handle);
}

void EngineDatabase::Run(const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(m_handle, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
    {
        const std::string message = error ? error : "failed";
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

EngineStatement EngineDatabase::Prepare(std::string_view sql)
{
    return EngineStatement(m_handle, sql);
}

// Covers the whole connection, so read it before any other statement inserts a row.
std::int64_t EngineDatabase::LastRowId() const
{
    return sqlite3_last_insert_rowid(m_handle);
}

int EngineDatabase::Changes() const
{
    return sqlite3_changes(m_handle);
}

} // namespace standin
