#include "platform/host/DatabaseLib/DBManager.h"

#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/NetworkPlaces.h"

using namespace standin;

namespace DBMgr {
namespace {

Util::Status Read(const char* call, const std::string& source, Util::TString& target)
{
    if (Fails(call))
        return Util::Status::Failure();
    target = source;
    return Util::Status::Success();
}

class FileManager final : public IDBFileMgr
{
    DatabaseKind GetDatabaseKind() const override { return Record("IDBFileMgr::GetDatabaseKind").Or(m_company.kind); }
    int GetState() const override { return Record("IDBFileMgr::GetState").Or(m_company.fileState); }

    Util::TString GetFileName() const override
    {
        return Ask("IDBFileMgr::GetFileName").Or(m_company.path.substr(m_company.path.rfind('\\') + 1));
    }

    Util::TString GetFilePath() const override { return Ask("IDBFileMgr::GetFilePath").Or(m_company.path); }

    Util::TString GetConnectionString() const override
    {
        return Ask("IDBFileMgr::GetConnectionString").Or(m_company.connectionString);
    }

    FileMetaData GetFileMetaData(const Util::TString& fileName) const override
    {
        if (Fails("IDBFileMgr::GetFileMetaData", fileName))
            return {};
        return {m_company.formatVersion, m_company.uid};
    }

    Util::Status GetRealmId(Util::TString& realmId) const override
    {
        return Read("IDBFileMgr::GetRealmId", m_company.realmId, realmId);
    }

    Util::Status GetPaymentsAuthId(Util::TString& authId) const override
    {
        return Read("IDBFileMgr::GetPaymentsAuthId", m_company.paymentsAuthId, authId);
    }

    Util::Status GetStoredValue(StoredValueId id, char* buffer, std::size_t size) const override
    {
        if (Fails("IDBFileMgr::GetStoredValue", id, size))
            return Util::Status::Failure();
        const auto found = m_company.storedValues.find(id);
        if (found == m_company.storedValues.end())
            return Util::Status::NotFound();
        if (found->second.size() >= size)
            return Util::Status::Failure("buffer too small");
        std::strcpy(buffer, found->second.c_str());
        return Util::Status::Success();
    }

    void RegisterCloseCallback(CloseCallback callback) override
    {
        Record("IDBFileMgr::RegisterCloseCallback");
        m_company.closeCallbacks.insert(callback);
    }

    void WithdrawCloseCallback(CloseCallback callback) override
    {
        Note("IDBFileMgr::WithdrawCloseCallback");
        m_company.closeCallbacks.erase(callback);
    }

    CompanyState& m_company = The<CompanyState>();
};

} // namespace

IDBFileMgr* DBManager::GetActiveFileMgr()
{
    const auto& company = The<CompanyState>();
    const bool active = !Fails("DBManager::GetActiveFileMgr") && company.open && company.hasFileManager;
    return active ? &The<FileManager>() : nullptr;
}

Util::TString DBManager::GetServerIpAddress()
{
    return Ask("DBManager::GetServerIpAddress").Or<std::string>(The<NetworkPlaces>().databaseServer, "").c_str();
}

} // namespace DBMgr
