#pragma once

#include "platform/host/UtilitiesLib/TString.h"
#include "tessara/export.h"

// What the lead centre asks of the company file and of the managed store of leads. The lead centre keeps no data of
// its own, and its listeners are global, so the members that other windows' data managers have do nothing here.
class TESSARA_API LeadCenterDataMgr
{
public:
    LeadCenterDataMgr() = delete;

    // Hooks the view model's events, which stay hooked once the hook object is gone.
    static void InitViewModelEvents();
    static bool VerifyLeads(bool checkOnly);
    static int GetConvertedCustomerLeadID(int recNum);
    // Both write into a buffer of the database's own size for the text; they write nothing when the file cannot be
    // asked.
    static void GetNextAbmId(char* id);
    static void DBGetUTCTime(char* text);

    static void InitDataChangeListener();
    static void TermDataChangeListener();
    static void InitState();
    static void SaveState();

private:
    // False, with `connection` untouched, while no file is open.
    static bool GetDBConnectionString(Util::TString& connection);
};
