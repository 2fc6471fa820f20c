/*
 * Runs SQL on one in-memory SQLite connection through prepared statements that are compiled once
 * per text and then reused. A caller asks for a statement by its text, binds from place 1 upwards,
 * and then steps through the rows or runs it to the end. A save point marks a state on the same
 * connection and goes back to it on destruction unless told to keep the changes.
 */
#include "standin/control/Database.h"

#include "standin/control/Host.h"

namespace standin {

Prepared::Prepared(Database& database, const std::string& sql)
{
    if (sqlite3_prepare_v2(database.Handle(), sql.c_str(), -1, &m_statement, nullptr) != SQLITE_OK)
        throw DatabaseFailure(sqlite3_errmsg(database.Handle()));
}

Prepared& Prepared::Bind(int index, const SqlValue& value)
{
    // Place 1 marks a new run, so it must be bound first: binding 2 and then 1 would clear 2
    // again.
    if (index == 1)
        Reset();
    if (const auto* number = std::get_if<std::int64_t>(&value))
        sqlite3_bind_int64(m_statement, index, *number);
    else if (const auto* text = std::get_if<std::string>(&value))
        sqlite3_bind_text(m_statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    else
        sqlite3_bind_null(m_statement, index);
    return *this;
}

Prepared& Prepared::Bind(int index, std::string_view text)
{
    if (index == 1)
        Reset();
    sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

bool Prepared::Step()
{
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE)
    {
        // Copied before the reset, because SQLite owns the text and may replace it.
        const std::string message = sqlite3_errmsg(sqlite3_db_handle(m_statement));
        Reset();
        throw DatabaseFailure(message);
    }
    return false;
}

void Prepared::Run()
{
    while (Step())
    {
    }
    Reset();
}

void Prepared::Reset()
{
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

SqlValue Prepared::Value(int column) const
{
    // The type is asked before the text is read, since a conversion by SQLite leaves it undefined.
    // A floating-point number or a blob takes the default and comes out as text.
    switch (sqlite3_column_type(m_statement, column))
    {
    case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(m_statement, column)};
    case SQLITE_NULL:
        return {};
    default:
        return std::string(Text(column));
    }
}

std::string_view Prepared::Text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                : std::string_view();
}

Database::Database()
{
    // The host and its engines run on one thread, so the connection does without SQLite's lock around every call.
    if (sqlite3_open_v2(":memory:", &m_handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        throw DatabaseFailure("the database cannot be opened");
}

Database::~Database()
{
    // The kept statements go first, since sqlite3_close refuses while a statement is not
    // finalized.
    m_kept.clear();
    sqlite3_close(m_handle);
}

void Database::Run(const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(m_handle, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
    {
        const std::string message = error ? error : "failed";
        sqlite3_free(error);
        throw DatabaseFailure(message);
    }
}

Prepared& Database::Statement(const std::string& sql)
{
    auto found = m_kept.find(sql);
    if (found == m_kept.end())
        found = m_kept.emplace(sql, std::make_unique<Prepared>(*this, sql)).first;
    // Callers with the same text share one statement, so asking for it again inside a loop over
    // its rows ends that run.
    found->second->Reset();
    return *found->second;
}

Database& TheDatabase()
{
    return The<Database>();
}

SavePoint::SavePoint(Database& database) : m_database(database)
{
    m_database.Run("SAVEPOINT standin");
}

SavePoint::~SavePoint()
{
    // ROLLBACK TO undoes the changes but leaves the save point open, so RELEASE follows in both
    // cases. Run is avoided here because it throws, which a destructor must not do.
    if (!m_kept)
        sqlite3_exec(m_database.Handle(), "ROLLBACK TO standin", nullptr, nullptr, nullptr);
    sqlite3_exec(m_database.Handle(), "RELEASE standin", nullptr, nullptr, nullptr);
}

void SavePoint::Keep()
{
    m_kept = true;
}

} // namespace standin
