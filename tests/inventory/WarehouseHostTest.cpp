#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/windows/Bstr.h"
#include "standin/control/Assertions.h"
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/Users.h"
#include "tessara/inventory.h"
#include "tests/support/FaultSweep.h"

namespace {

using WarehouseHost = HostTest;

TEST_F(WarehouseHost, AnOrderOpensInTheHostUnlessItsRecordNumberIsZero)
{
    const std::pair<int (*)(ULONG), const char*> shows[] = {
        {ShowTransaction, "morvw:salesordermenu?MasterRecordNumber=15"},
        {ShowTransaction_PO, "morvw:purchord?MasterRecordNumber=15"},
    };
    for (const auto& [show, command] : shows)
    {
        ClearJournal();
        EXPECT_EQ(show(0), 0);
        EXPECT_EQ(CallCount("ExecuteCommandInCurrentContext"), 0u);
        Fail("ExecuteCommandInCurrentContext");
        EXPECT_EQ(show(15), 1) << "whatever the host answers";
        EXPECT_THAT(CallsTo("ExecuteCommandInCurrentContext"), ElementsAre(ElementsAre(command)));
        ClearFaults();
    }
    // One entry for each of the two functions called with 0; clearing the journal between them
    // does not touch the log.
    EXPECT_THAT(The<standin::Log>().failedAssertions, ElementsAre("recNum > 0", "recNum > 0"));

    // When the assertion is passed over, the zero check no longer stops the call and the command
    // goes out with 0.
    GoOnAfterFailedAssertions(true);
    EXPECT_EQ(ShowTransaction(0), 1) << "the user went on past the report";
    EXPECT_EQ(LastCallTo("ExecuteCommandInCurrentContext").at(0), "morvw:salesordermenu?MasterRecordNumber=0");
}

TEST_F(WarehouseHost, EachRightIsAskedOfTheHostAsItsNameSays)
{
    OpenCompany();
    struct Right
    {
        bool (*ask)(bool);
        ProgramFeature feature;
        UserAction action;
    };
    const Right rights[] = {
        {CanUserCreateBill, ProgramFeature::Bills, UserAction::Create},
        {CanUserCreateItemReceipt, static_cast<ProgramFeature>(29), UserAction::Create},
        {HasItemListPrintPermission, static_cast<ProgramFeature>(158), UserAction::Print},
    };
    for (const Right& right : rights)
    {
        CurrentUser().denied.clear();
        EXPECT_TRUE(right.ask(false));
        EXPECT_THAT(LastCallTo("FeaturePermissionAvailable"),
                    ElementsAre(std::to_string(int(right.feature)), std::to_string(int(right.action)), "false"));
        DenyFeature(right.feature, right.action);
        EXPECT_FALSE(right.ask(true));
        EXPECT_EQ(LastCallTo("FeaturePermissionAvailable").at(2), "true");
    }
}

TEST_F(WarehouseHost, TheOneTimeMessageTheAddressAndTheTaskIdsPassThrough)
{
    OpenCompany();
    EXPECT_EQ(ShowOTMMsg(3120, "Bay 4"), 1);
    EXPECT_EQ(ShowOTMMsg(3120, nullptr), 0) << "shown once";
    EXPECT_THAT(CallsTo("OneTimeMessage"),
                ElementsAre(ElementsAre("3120", "Bay 4", "<null>"), ElementsAre("3120", "<null>", "<null>")));

    BSTR url = nullptr;
    GetWareHouseURL(&url);
    EXPECT_EQ(TakeBstr(url), "https://warehouse.example.test/");
    // The extremes of the range show that the ids go through unchanged, a negative one included.
    SetOrderTxnTaskIDs(-1, 2147483647);
    EXPECT_THAT(LastCallTo("CAdvInventoryInterop::SetTxnTaskIDs"), ElementsAre("-1", "2147483647"));
}

struct GuidCase
{
    const char* choice; // null: none stored
    const char* realm;
    bool fileManager;
    const char* handed; // null: the pointer is left as it was
    const char* logged;
};

TEST_F(WarehouseHost, TheServiceKnowsTheCompanyByItsFileOrByItsRealm)
{
    const std::string tooLong(300, 'r');
    // Choice 1 asks for the realm and needs the file manager; no choice or 0 gives the file's own
    // identifier, or an empty text without a file manager. With choice 1, an empty realm, one of
    // 300 characters or no file manager leaves the pointer as it was, and the log says why. The
    // row without a choice must come first, because stored choices stay.
    const GuidCase cases[] = {
        {nullptr, "", true, "{C0A1F7E2-5B3D-4A69-8E10-7D2F4B6C9A31}", nullptr},
        {"0", "R-77", true, "{C0A1F7E2-5B3D-4A69-8E10-7D2F4B6C9A31}", nullptr},
        {"0", "", false, "", nullptr},
        {"1", "R-77", true, "R-77", nullptr},
        {"1", "", true, nullptr, "GetPRCCompanyGUID: RealmID is empty"},
        {"1", tooLong.c_str(), true, nullptr, "GetPRCCompanyGUID: Failed to get a RealmID from SysInfo"},
        {"1", "R-77", false, nullptr, "GetPRCCompanyGUID: Failed to get a valid RealmID for PRC"},
    };
    OpenCompany();
    for (const GuidCase& c : cases)
    {
        ClearLog();
        auto& company = The<CompanyState>();
        // On while the choice is stored, since the row before may have left it off; the row's own
        // setting follows.
        company.hasFileManager = true;
        if (c.choice)
            DBPreferences::SetCompanyDBPreference("PRC_IDENTIFIER_TO_USE", c.choice);
        company.storedValues[DBMgr::StoredValueId::CoreRealmId] = c.realm;
        company.hasFileManager = c.fileManager;
        // A known string in the pointer shows whether the export wrote to it. Replacing the
        // pointer does not free the old string, so it is freed here once replaced; otherwise
        // TakeBstr gets it.
        const BSTR old = SysAllocString(L"old");
        BSTR id = old;
        GetPRCCompanyGUID(&id);
        if (id != old)
            SysFreeString(old);
        EXPECT_EQ(TakeBstr(id), c.handed ? c.handed : "old") << c.choice << " " << c.realm;
        if (c.logged)
            EXPECT_THAT(LoggedErrors(), ElementsAre(c.logged));
        else
            EXPECT_THAT(LoggedErrors(), IsEmpty());
    }
}

void AskTheHost()
{
    ShowTransaction(15);
    ShowTransaction_PO(16);
    CanUserCreateBill(true);
    ShowOTMMsg(3120, "Bay 4");
    BSTR url = nullptr;
    GetWareHouseURL(&url);
    SysFreeString(url);
    SetOrderTxnTaskIDs(1, 2);
    for (const char* choice : {"0", "1"})
    {
        DBPreferences::SetCompanyDBPreference("PRC_IDENTIFIER_TO_USE", choice);
        // Starts as null because the export may leave it untouched, and SysFreeString does nothing
        // with null.
        BSTR id = nullptr;
        GetPRCCompanyGUID(&id);
        SysFreeString(id);
    }
}

FAULT_SWEEP(WarehouseHost, {.name = "ShowRightsAndIdentifiers",
                            .arrange =
                                [] {
                                    OpenCompany();
                                    // Without a realm, choice 1 would end at the empty check.
                                    The<CompanyState>().storedValues[DBMgr::StoredValueId::CoreRealmId] = "R-77";
                                },
                            .act = AskTheHost,
                            .mayThrow = true});

} // namespace
