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
        const Reply reply = Ask("IDBFileMgr::GetFileMetaData", fileName);
        const CompanyFileOnMachine* other = FindNoCase(The<CompanyFilesOnMachine>().byPath, fileName.c_str());
        if (reply.Failed() || (!IsOpenFile(fileName) && !other))
            return {"", "", kUnreadable};
        if (IsOpenFile(fileName))
            return {reply.Or(m_company.formatVersion), m_company.uid, 0};
        return {m_company.formatVersion, other->status == 0 ? other->companyGuid : "", other->status};
    }

    DatabaseKind GetDbType(const Util::TString& path) const override
    {
        const CompanyFileOnMachine* other = FindNoCase(The<CompanyFilesOnMachine>().byPath, path.c_str());
        return Record("IDBFileMgr::GetDbType", path)
            .Or(IsOpenFile(path) ? m_company.kind
                : other          ? other->kind
                                 : DatabaseKind::Sql);
    }

    Util::TString GetSyncUserName() const override
    {
        return Ask("IDBFileMgr::GetSyncUserName").Or(m_company.syncUserName);
    }

    Util::TString GetAdminUserName() const override
    {
        return Ask("IDBFileMgr::GetAdminUserName").Or(m_company.adminUserName);
    }

    bool IsDataSyncSetupComplete() const override
    {
        return Record("IDBFileMgr::IsDataSyncSetupComplete").Or(m_company.dataSyncSetUp);
    }

    bool IsOnlineBackupEnrolled() const override
    {
        return Ask("IDBFileMgr::IsOnlineBackupEnrolled").Or(m_company.onlineBackupEnrolled);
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
        // The file's GUID is its unique identifier, which a file may lack.
        const std::string* value = m_company.uid.empty() ? nullptr : &m_company.uid;
        if (id != StoredValueId::FileGuid)
        {
            const auto found = m_company.storedValues.find(id);
            value = found == m_company.storedValues.end() ? nullptr : &found->second;
        }
        if (!value)
            return Util::Status::NotFound();
        if (value->size() >= size)
            return Util::Status::Failure("buffer too small");
        std::strcpy(buffer, value->c_str());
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

    static constexpr int kUnreadable = 2;

    // The open file goes by its path or by its name alone.
    bool IsOpenFile(const Util::TString& name) const
    {
        const std::string& path = m_company.path;
        const std::string bare = path.substr(path.rfind('\\') + 1);
        return Util::CompareStrings(name.c_str(), path.c_str(), Util::CaseInsensitive) == 0 ||
               Util::CompareStrings(name.c_str(), bare.c_str(), Util::CaseInsensitive) == 0;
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
