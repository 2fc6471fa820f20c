#include "platform/host/DataCoreLib/DMDatabase.h"

#include "standin/control/Calls.h"
#include "standin/control/Clock.h"
#include "standin/control/Company.h"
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
