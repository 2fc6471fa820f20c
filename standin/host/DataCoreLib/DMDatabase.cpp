#include "platform/host/DataCoreLib/DMDatabase.h"

#include "standin/control/Calls.h"
#include "standin/control/Clock.h"
#include "standin/control/Company.h"
#include "standin/control/Database.h"
#include "standin/control/Leads.h"

#include <cstdio>
#include <ctime>

using namespace standin;

Util::Status DMDatabase::GetUTCTime(char* text)
{
    if (Fails("DMDatabase::GetUTCTime") || !The<CompanyState>().open)
        return Util::Status::Failure();
    const std::time_t moment = static_cast<std::time_t>(Now());
    std::tm parts{};
    gmtime_r(&moment, &parts);
    std::strftime(text, kUTCTimeSize, "%Y-%m-%d %H:%M:%S", &parts);
    return Util::Status::Success();
}

Util::Status DMDatabase::GetNextAbmId(char* id, DBTransaction*)
{
    if (Fails("DMDatabase::GetNextAbmId") || !The<CompanyState>().open)
        return Util::Status::Failure();
    std::snprintf(id, kAbmIdSize, "%016llX", static_cast<unsigned long long>(++The<AddressBook>().lastId));
    return Util::Status::Success();
}

Util::Status DMDatabase::GetNumberOfRowsInTable(const char* table, DBTransaction*, ULONG& rows)
{
    if (!table || Fails("DMDatabase::GetNumberOfRowsInTable", table) || !The<CompanyState>().open)
        return Util::Status::Failure();
    Database& database = TheDatabase();
    Prepared& known = database.Statement("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?");
    if (!known.Bind(1, table).Step())
        return Util::Status::Failure("no such table");
    // The name is one the database already holds, so it is safe to write into the text as a quoted identifier.
    std::string quoted = "\"";
    for (const char c : std::string_view(table))
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    Prepared& count = database.Statement("SELECT COUNT(*) FROM " + quoted + "\"");
    count.Step();
    rows = static_cast<ULONG>(count.Number(0));
    return Util::Status::Success();
}
