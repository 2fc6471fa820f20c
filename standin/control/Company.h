#pragma once

// The company file itself: whether it is open, how it is shared, and what its file manager knows.

#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/DatabaseLib/DBManager.h"
#include "standin/control/Host.h"

#include <map>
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
    std::set<DBMgr::IDBFileMgr::CloseCallback> closeCallbacks;
    // The file's records of text, by table, id and kind, that DBRecord reads.
    std::map<std::tuple<int, int, int>, std::string> textRecords;
};

// Each sends the host's notices, and does nothing when the company is already so. Its contents outlast closing, as a
// file's do, so they may be set up before or after opening.
void OpenCompany();
void CloseCompany();

// Runs the file manager's close callbacks, as a lost connection does.
void DropConnection();

void SetMultiUser(bool multiUser = true);

} // namespace standin
