/*
 * Passes the lead centre's data requests on to the lead repository and the host's database. Each
 * request makes its own short-lived object, and nothing is kept between calls. The time and the
 * connection string depend on an active company file, which is asked for first. The listener and
 * state methods are empty.
 */
#include "tessara/customers/LeadCenterDataMgr.h"

#include "platform/host/DataCoreLib/DMDatabase.h"
#include "platform/host/DatabaseLib/DBManager.h"
#include "platform/interop/LeadCenter.h"

void LeadCenterDataMgr::InitViewModelEvents()
{
    // Nothing is called on the wrapper; constructing it is the whole effect, and it is gone again
    // on return.
    const LeadCenterViewModelEventWrapper hook;
}

bool LeadCenterDataMgr::VerifyLeads(bool checkOnly)
{
    LeadRepository repository;
    return repository.VerifyLeads(checkOnly);
}

int LeadCenterDataMgr::GetConvertedCustomerLeadID(int recNum)
{
    LeadRepository repository;
    return repository.GetConvertedCustomerLeadID(recNum);
}

void LeadCenterDataMgr::GetNextAbmId(char* id)
{
    DMDatabase().GetNextAbmId(id, nullptr);
}

// Without an open file there is no database to ask, as while the file is busy.
void LeadCenterDataMgr::DBGetUTCTime(char* text)
{
    const DBMgr::IDBFileMgr* file = DBMgr::DBManager::GetActiveFileMgr();
    // The text stays as the caller passed it, so the buffer must already hold a valid one.
    if (!file || file->GetState() == DBMgr::IDBFileMgr::kFileBusy)
        return;
    DMDatabase().GetUTCTime(text);
}

bool LeadCenterDataMgr::GetDBConnectionString(Util::TString& connection)
{
    const DBMgr::IDBFileMgr* file = DBMgr::DBManager::GetActiveFileMgr();
    if (!file)
        return false;
    connection = file->GetConnectionString();
    return true;
}

void LeadCenterDataMgr::InitDataChangeListener() {}
void LeadCenterDataMgr::TermDataChangeListener() {}
void LeadCenterDataMgr::InitState() {}
void LeadCenterDataMgr::SaveState() {}
