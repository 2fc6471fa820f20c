#include "standin/control/ToDoCenter.h"
#include "standin/control/Application.h"
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/Tracking.h"
#include "standin/control/Windows.h"
#include "tessara/centres.h"
#include "tests/support/FaultSweep.h"

namespace {

using testing::_;

constexpr const char* kExecute = "RegisterForToDoExecuteMorvCommand";
constexpr const char* kInformation = "RegisterForToDoLoadMorvInformation";

Texts LaunchParameters()
{
    LaunchToDoCenter(nullptr, 0, 0, 10, 10);
    const Texts call = LastCallTo("ToDoCenterWindow::Launch");
    return {call.end() - 3, call.end()};
}

std::vector<ToDoName> Load(const char* registration)
{
    ToDoMorvEntityCollection collection;
    CallBack(registration, &collection);
    return collection.Held().Names();
}

class ToDoWindow : public HostTest
{
protected:
    ToDoWindow()
    {
        OpenCompany();
        ClearLog();
        SubscribeToToDoRepositoryEvents();
    }

    ToDoCenter& window = The<ToDoCenter>();
};

TEST_F(ToDoWindow, LaunchParametersAreKeptUntilStoredAgain)
{
    EXPECT_THAT(LaunchParameters(), ElementsAre("4", "-1", "-1"));

    char first[] = "123456789012345";
    char third[] = "123456789";
    EXPECT_EQ(SetMorvwCmdParam(first, "-2", third), 0);
    EXPECT_THAT(LaunchParameters(), ElementsAre(first, "-2", third));
    LaunchAddEditToDo(nullptr);
    EXPECT_THAT(LastCallTo("ToDoCenterWindow::LaunchAddEditToDo"), ElementsAre("<null>", first, "-2", third));
}

TEST_F(ToDoWindow, ATextThatIsNullOrTooLongEmptiesItsParameter)
{
    char longFirst[] = "1234567890123456";
    char longThird[] = "1234567890";
    const std::tuple<char*, const char*, char*, Texts, bool> cases[] = {
        {longFirst, "1234567890", longThird, {"", "", ""}, true},
        {nullptr, nullptr, nullptr, {"", "", ""}, true},
        {longFirst, "7", nullptr, {"", "7", ""}, true},
        {nullptr, "1234567890", longThird + 1, {"", "", "234567890"}, false},
    };
    for (const auto& [first, second, third, stored, refused] : cases)
    {
        EXPECT_EQ(SetMorvwCmdParam(first, second, third) != 0, refused);
        EXPECT_EQ(LaunchParameters(), stored);
    }

    OpenWPFAddEditToDo(nullptr, longFirst, "5", "6");
    EXPECT_THAT(LastCallTo("ToDoCenterWindow::LaunchAddEditToDo"), ElementsAre("<null>", "", "5", "6"));
}

TEST_F(ToDoWindow, TheListOpensInAHostFormOfItsOwn)
{
    char third[] = "3";
    OpenWPFToDoList("1", "2", third);

    EXPECT_THAT(LastCallTo("WPFContainerFormShared"),
                ElementsAre("Tessara.dll", "LaunchToDoCenter", "100008", "To Do List", "940", "450", "true"));
    const Window* hosted = FindWindow(WindowNamed("ToDoCenterWindow::Launch"));
    ASSERT_NE(hosted, nullptr);
    EXPECT_EQ(FindWindow(hosted->parent)->title, "To Do List");
    EXPECT_THAT(LastCallTo("ToDoCenterWindow::Launch"), ElementsAre(_, "0", "0", "940", "450", "1", "2", "3"));
    EXPECT_THAT(UsageEvents(), ElementsAre(UsageEvent{50, "1", UsageEvent::Count}));
}

TEST_F(ToDoWindow, FactsOfTheCompanyFile)
{
    SetPref("FiscalBegin", 7);
    EXPECT_EQ(GetFiscalBegin(), 7);
    CloseCompany();
    EXPECT_EQ(GetFiscalBegin(), 1);

    for (const auto& [country, locale] :
         std::initializer_list<std::pair<const char*, int>>{{"US", 0}, {"CA", 1}, {"UK", 2}, {"uk", 0}, {"FR", 0}})
    {
        The<Application>().country = country;
        EXPECT_EQ(GetLocale(), locale) << country;
    }
    EXPECT_EQ(CallCount("ApplicationCDS::GetCountry"), 1 + 2 + 3 + 3 + 3);
}

TEST_F(ToDoWindow, OnlyAReachableDatabaseHasAConnectionText)
{
    CompanyState& company = The<CompanyState>();
    const std::tuple<const char*, DBMgr::DatabaseKind, bool, const char*> cases[] = {
        {"22", DBMgr::DatabaseKind::Sql, true, "Server=localhost;Database=Company"},
        {"21.9", DBMgr::DatabaseKind::Sql, true, "<null>"},
        {"33.0", DBMgr::DatabaseKind::Legacy, true, "<null>"},
        {"33.0", DBMgr::DatabaseKind::Sql, false, "<null>"},
    };
    for (const auto& [version, kind, hasFileManager, connection] : cases)
    {
        company.formatVersion = version;
        company.kind = kind;
        company.hasFileManager = hasFileManager;
        EXPECT_EQ(TakeLocal(GetDBConnectionString()), connection) << version;
    }
}

TEST_F(ToDoWindow, ListPermissionIsAskedOnlyForTheThreeKindsAndTheLentRecordGoesBack)
{
    DenyList(EdListTypeType::Names, kCustomersView);
    const std::tuple<unsigned int, const char*, bool> cases[] = {
        {1, "Customer", false}, {3, "Customer", false}, {0, "Customer", true}, {4, "Customer", false},
        {1, "Vendor", true},    {1, "Lead", true},      {1, "", true},         {1, nullptr, true},
    };
    for (const auto& [code, kind, allowed] : cases)
        EXPECT_EQ(IsToDoEdlistPermissionsAvailable(code, kind), allowed) << code << " " << (kind ? kind : "null");
    EXPECT_EQ(CallCount("ListPermissionAvailable"), 3u);
    EXPECT_EQ(CallCount("EdListReturnTheCElement"), 3u);

    Fail("EdListLendTheCElement");
    EXPECT_TRUE(IsToDoEdlistPermissionsAvailable(1, "Customer"));
}

TEST_F(ToDoWindow, CustomersComeWithTheirJobsOthersOnlyAtTheTop)
{
    const int customer = AddCustomer({.name = "Ren\xE9", .phone = "555"});
    AddCustomer({.name = "Roof", .parent = customer});
    AddCustomer({.name = "Porch", .parent = customer});
    AddCustomer({.name = "Gone", .hidden = true});
    const int vendor = AddVendor({.name = "Mill"});
    AddVendor({.name = "Branch", .parent = vendor});

    EXPECT_THAT(Load("RegisterForCustomerEntityLoadCommand"),
                ElementsAre(ToDoName{"Ren\xE9", "Ren\xE9", customer, 0, 0, std::nullopt},
                            ToDoName{"Roof", "Ren\xE9:Roof", customer + 1, customer, 1, std::nullopt},
                            ToDoName{"Porch", "Ren\xE9:Porch", customer + 2, customer, 1, std::nullopt}));
    EXPECT_THAT(Load("RegisterForVendorEntityLoadCommand"), ElementsAre(ToDoName{.name = "Mill", .id = vendor}));
}

TEST_F(ToDoWindow, AnEmployeeThatTheCollectionHoldsIsLeftOut)
{
    AddEmployee({.name = "Ola"});
    AddEmployee({.name = "Ola"});
    ScriptInTurn("ToDoMorvEntityCollection::Find", {false, true});
    EXPECT_THAT(Load("RegisterForEmployeeEntityLoadCommand"), SizeIs(1));
}

TEST_F(ToDoWindow, ARefusedKindLeavesTheCollectionAsItWas)
{
    AddVendor({.name = "Mill"});
    DenyList(EdListTypeType::Names, kVendorsView, ListAction::View);
    ToDoMorvEntityCollection collection;
    ToDoMorvEntity* held = new ToDoMorvEntity;
    collection.Add(held);
    CallBack("RegisterForVendorEntityLoadCommand", &collection);
    EXPECT_THAT(collection.Held().Names(), ElementsAre(ToDoName{}));
}

TEST_F(ToDoWindow, TheListIsLoadedOnceAndRefreshedOnDemand)
{
    EdListTag& list = *GetToDoListPtr();
    list.flags &= ~EdListTag::kLoaded;

    CallBack(kExecute, "LoadToDoList");
    CallBack(kExecute, "LoadToDoList");
    CallBack(kExecute, "RefreshToDOList");

    EXPECT_EQ(list.keepLoaded, 1);
    EXPECT_EQ(CallCount("EdListLoader::LoadList"), 1u);
    EXPECT_EQ(CallCount("EdListRefreshChanges"), 1u);
    EXPECT_THAT(Logged(Util::kLogInformation),
                ElementsAre("OnToDoExecuteMorvCommand: LoadToDoList Command Found.",
                            "OnToDoExecuteMorvCommand: LoadToDoList Going to load edlist for the first time.",
                            "OnToDoExecuteMorvCommand: After LoadToDoList for to dos executed.",
                            "OnToDoExecuteMorvCommand: LoadToDoList Command Found.",
                            "OnToDoExecuteMorvCommand: RefreshToDoList Command Found.",
                            "OnToDoExecuteMorvCommand: RefreshToDoList Finished"));
    EXPECT_THAT(CommandsRun(), IsEmpty());
}

TEST_F(ToDoWindow, AnyOtherTextIsAHostCommand)
{
    CallBack(kExecute, "morvw:todo?id=4");
    CallBack(kExecute, "refreshtodolist");
    CallBack(kExecute, "");
    EXPECT_THAT(CommandTextsRun(), ElementsAre("morvw:todo?id=4", "refreshtodolist", ""));
    EXPECT_EQ(CallCount("EdListRefreshChanges"), 0u);
}

TEST_F(ToDoWindow, TheInformationIsHandedOverOncePerSubscription)
{
    ClearJournal();
    CallBack(kInformation);
    EXPECT_EQ(window.connectionString, "Server=localhost;Database=Company");
    EXPECT_THAT(
        CallOrder({"WaitCursor", "ToDoCenterViewModel"}),
        ElementsAre("WaitCursor::WaitCursor", "ToDoCenterViewModel::SetDBConnectionString", "WaitCursor::~WaitCursor"));
    EXPECT_FALSE(IsRegistered(kInformation));

    The<CompanyState>().hasFileManager = false;
    SubscribeToToDoRepositoryEvents();
    CallBack(kInformation);
    EXPECT_EQ(window.connectionString, "");
}

TEST_F(ToDoWindow, TheWindowGetsTheConnectionTextOfAnyOpenFile)
{
    // Unlike the exported look-up, the window is not kept from older or legacy files.
    CompanyState& company = The<CompanyState>();
    company.formatVersion = "21";
    company.kind = DBMgr::DatabaseKind::Legacy;
    CallBack(kInformation);
    EXPECT_EQ(window.connectionString, "Server=localhost;Database=Company");
    EXPECT_EQ(TakeLocal(GetDBConnectionString()), "<null>");
}

TEST_F(ToDoWindow, UnsubscribingEndsOnlyTheEvents)
{
    EXPECT_THAT(CallOrder({"Register", "ToDoCenterViewModelEventWrapper"}),
                ElementsAre("RegisterForCustomerEntityLoadCommand", "RegisterForVendorEntityLoadCommand",
                            "RegisterForEmployeeEntityLoadCommand", kExecute, kInformation,
                            "ToDoCenterViewModelEventWrapper::InitializeViewModelEvents"));
    UnSubscribeToToDoRepositoryEvents();
    EXPECT_FALSE(window.eventsHooked);
    EXPECT_TRUE(IsRegistered(kExecute));
}

TEST_F(ToDoWindow, DeletionsAndLeadNamesPassStraightThrough)
{
    char id[] = "7", kind[] = "TODO", extra[] = "";
    DeleteToDo(id, kind, extra);
    EXPECT_THAT(LastCallTo("ToDoCenterViewModel::DeleteToDo"), ElementsAre("7", "TODO", ""));
    window.leads[3] = "Lee";
    EXPECT_STREQ(GetLeadName(3), "Lee");
    EXPECT_EQ(GetLeadName(4), nullptr);
}

void OpenWithNames()
{
    OpenCompany();
    AddCustomer({.name = "Ada"});
    AddVendor({.name = "Mill"});
    AddEmployee({.name = "Ola"});
}

FAULT_SWEEP(ToDoWindow,
            {.name = "Subscribe",
             .arrange = OpenWithNames,
             .act =
                 [] {
                     SubscribeToToDoRepositoryEvents();
                     for (const char* load :
                          {"RegisterForCustomerEntityLoadCommand", "RegisterForVendorEntityLoadCommand",
                           "RegisterForEmployeeEntityLoadCommand"})
                         Load(load);
                     CallBack(kInformation);
                 },
             .mayThrow = true},
            {.name = "Commands",
             .arrange = [] { OpenWithNames(), SubscribeToToDoRepositoryEvents(), GetToDoListPtr()->flags = 0; },
             .act =
                 [] {
                     CallBack(kExecute, "LoadToDoList");
                     CallBack(kExecute, "RefreshToDOList");
                     CallBack(kExecute, "morvw:todo");
                 },
             .mayThrow = true},
            {.name = "Facts",
             .arrange = OpenWithNames,
             .act =
                 [] {
                     IsToDoEdlistPermissionsAvailable(1, "Vendor");
                     TakeLocal(GetDBConnectionString());
                     GetLocale();
                     GetFiscalBegin();
                 },
             .mayThrow = true},
            {.name = "OpenList",
             .arrange = OpenWithNames,
             .act = [] { OpenWPFToDoList("1", "2", nullptr); },
             .mayThrow = true});

} // namespace
