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
    SampleDateDay = 28,
    SampleDateMonth = 29,
    SampleDateYear = 30,
    CoreRealmId = 76, // at most 256 characters; empty for a company without a core realm
};

struct FileMetaData
{
    Util::TString version; // of the file's format, such as "33.0"
    Util::TString guid;    // the company file's own identifier, braced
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
    virtual FileMetaData GetFileMetaData(const Util::TString& fileName) const = 0;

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
