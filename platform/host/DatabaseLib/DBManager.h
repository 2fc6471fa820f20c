#pragma once

#include "platform/host/UtilitiesLib/Status.h"
#include "platform/host/UtilitiesLib/TString.h"

namespace DBMgr {

enum class DatabaseKind : int
{
    Legacy = 1, // answers no queries
    Sql = 2,
};

enum class StoredValueId : int
{
    FileNameOnly = 18, // the company file's name without its folder
    FileGuid = 22,     // the file's own GUID text, at most 39 characters
    SampleDateDay = 28,
    SampleDateMonth = 29,
    SampleDateYear = 30,
    SyncRealmId = 53,   // the realm the file's data is kept in step with
    CoreRealmId = 76,   // at most 256 characters; empty for a company without a core realm
    BackupRealmId = 77, // the realm that the online backup is set up under
};

struct FileMetaData
{
    Util::TString version; // of the file's format, such as "33.0"
    Util::TString guid;    // the company file's own identifier, braced
    int status = 0;        // 0 when the file could be read; any other value leaves the rest empty
};

// The open company file. A call that fails leaves its output as it was, or gives the empty text.
class IDBFileMgr
{
public:
    using CloseCallback = void (*)();

    virtual DatabaseKind GetDatabaseKind() const = 0;
    // kFileBusy while the host is between opening and closing steps and the file answers no questions.
    static constexpr int kFileBusy = 1;
    virtual int GetState() const = 0;
    virtual Util::TString GetFileName() const = 0;
    virtual Util::TString GetFilePath() const = 0; // with the name
    virtual Util::TString GetConnectionString() const = 0;
    // Of the open file by its name or path, or of another company file on the machine by its path.
    virtual FileMetaData GetFileMetaData(const Util::TString& fileName) const = 0;
    virtual DatabaseKind GetDbType(const Util::TString& path) const = 0;

    // The user that keeps the file's data in step online, and the file's administrator; each empty when unknown.
    virtual Util::TString GetSyncUserName() const = 0;
    virtual Util::TString GetAdminUserName() const = 0;
    virtual bool IsDataSyncSetupComplete() const = 0;
    // Whether the file has been enrolled in the online backup service, whose own state then says how far it got.
    virtual bool IsOnlineBackupEnrolled() const = 0;

    // Both succeed with the empty text for a company that has no such realm.
    virtual Util::Status GetRealmId(Util::TString& realmId) const = 0;
    virtual Util::Status GetPaymentsAuthId(Util::TString& authId) const = 0;

    // Fails when there is no such value, or it does not fit.
    virtual Util::Status GetStoredValue(StoredValueId id, char* buffer, std::size_t size) const = 0;

    // The callback runs when the connection to the file ends, unless it has been withdrawn by then.
    virtual void RegisterCloseCallback(CloseCallback callback) = 0;
    virtual void WithdrawCloseCallback(CloseCallback callback) = 0;

protected:
    ~IDBFileMgr() = default;
};

class DBManager
{
public:
    // The host's. Null while no company is open.
    static IDBFileMgr* GetActiveFileMgr();
    // The address of the machine that runs the database server of the company files.
    static Util::TString GetServerIpAddress();
};

} // namespace DBMgr
