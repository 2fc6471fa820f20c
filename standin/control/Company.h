#pragma once

// The company file itself: whether it is open, how it is shared, and what its file manager knows.
//
// Who owns what. Opening, closing, sharing and the file manager are the stand-in's core (Company.cpp); the lists are
// in Lists.h, the transactions in Transactions.h and the preferences in Preferences.h, each the one place of its
// records. Of CompanyState the areas added: set-up (src/setup) the first-open flags, the sync and admin users, the
// data-sync and backup flags and the other files on the machine; customers (src/customers) `fileState`; the centres
// (src/centres) `inUseLockStatus`; identity (src/identity) `payrollIntegrated`; payments (src/payments) `uid`.

#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/DatabaseLib/DBManager.h"
#include "standin/control/Host.h"
#include "standin/control/NoCase.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

namespace standin {

struct CompanyState
{
    bool open = false;
    bool multiUser = false;
    bool serverMode = false;
    bool sdkAppConnected = false;
    bool servingSdkClient = false;

    // False leaves even an open company without a file manager.
    bool hasFileManager = true;
    std::string path = "C:\\Companies\\Company.mvw";
    // What DatabaseLib's probe of the file's in-use lock file answers; 0 is neither present nor locked.
    LONG inUseLockStatus = 0;
    DBMgr::DatabaseKind kind = DBMgr::DatabaseKind::Sql;
    int fileState = 0; // IDBFileMgr::kFileBusy for a file that answers no questions
    std::string formatVersion = "33.0";
    std::string connectionString = "Server=localhost;Database=Company";
    std::string realmId;
    std::string paymentsAuthId;
    std::string uid = "{C0A1F7E2-5B3D-4A69-8E10-7D2F4B6C9A31}"; // the file's unique identifier; empty for none
    bool payrollIntegrated = false;
    bool firstTimeOpen = false;
    bool firstOpenAfterUpgrade = false;
    std::map<DBMgr::StoredValueId, std::string> storedValues;
    std::string syncUserName;
    std::string adminUserName;
    bool dataSyncSetUp = false;
    bool onlineBackupEnrolled = false;
    std::set<DBMgr::IDBFileMgr::CloseCallback> closeCallbacks;
    // The file's records of text, by table, id and kind, that DBRecord reads.
    std::map<std::tuple<int, int, int>, std::string> textRecords;
};

// A company file on the machine other than the open one, as the file manager reads it by its path.
struct CompanyFileOnMachine
{
    DBMgr::DatabaseKind kind = DBMgr::DatabaseKind::Sql;
    int status = 0; // of its meta data
    std::string companyGuid;
};

// By path. A path that is in neither gives meta data with a status that is not 0.
struct CompanyFilesOnMachine
{
    NoCaseMap<CompanyFileOnMachine> byPath;
    // What the user picks in the managed search wizard, which keeps the text; none for cancelling. The figure is
    // what the wizard writes about the choice.
    std::optional<std::wstring> wizardChoice;
    int wizardDetails = 0;
};

// Each sends the host's notices, and does nothing when the company is already so. Its contents outlast closing, as a
// file's do, so they may be set up before or after opening.
void OpenCompany();
void CloseCompany();

// Runs the file manager's close callbacks, as a lost connection does.
void DropConnection();

void SetMultiUser(bool multiUser = true);

} // namespace standin
