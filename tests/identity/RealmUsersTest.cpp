#include "standin/control/RealmUsers.h"
#include "standin/control/Company.h"
#include "standin/control/Identity.h"
#include "standin/control/Users.h"
#include "tessara/identity.h"
#include "tests/support/FaultSweep.h"

#include <memory>

namespace {

using RealmUsersTest = HostTest;

// In the system code page, with quotes that the JSON must escape.
constexpr auto kAccented = "Zo\xEB \"Z\" N\xFA\xF1"
                           "ez";

void ArrangeUsers()
{
    OpenCompanyWithRealms("realm-1", "realm-1", "");
    SignIn("iam-7", "auth-7");
    AddUser({.id = 3, .name = kAccented, .roleIds = {20, 21}});
    AddUser({.id = 2, .name = "Clerk"});
}

realmUserOfferingRole Connected(std::vector<std::string> roles)
{
    return {"id", "name", "mail", "status", std::move(roles)};
}

TEST_F(RealmUsersTest, TheUserListIsCompactJsonOfTextsInTheHostsOrder)
{
    ArrangeUsers();
    EXPECT_EQ(TakeLocal(GetUserList()), "{\"UserList\":[{\"UserID\":\"1\",\"UserName\":\"Admin\"},{\"UserID\":\"2\","
                                        "\"UserName\":\"Clerk\"},{\"UserID\":\"3\",\"UserName\":\"Zo\xEB \\\"Z\\\" "
                                        "N\xFA\xF1"
                                        "ez\"}]}\n");
    The<Users>().all.clear();
    EXPECT_EQ(TakeLocal(GetUserList()), "{\"UserList\":\"\"}\n");
}

TEST_F(RealmUsersTest, AnAddedUserCarriesTheEntitlementsThatGrantAnyAction)
{
    ArrangeUsers();
    The<RoleEntitlements>().byRole[20] = {{5, 7, true}, {6, 1, false}, {-1, 2, true}};
    The<RoleEntitlements>().byRole[21] = {{8, 0, false}};
    PM::RoleDef sales{20}, clerk{21};
    std::string text;
    int number = -1;
    EXPECT_TRUE(addSybaseUserToCurrentRealm("user-3", {&sales, &clerk}, {}, "ann@example.com", text, number));
    EXPECT_EQ(text, "invited");
    EXPECT_EQ(number, 0);
    const SybaseUser& sent = The<RealmUsers>().added.at("user-3");
    EXPECT_EQ(sent.second, "ann@example.com");
    ASSERT_EQ(sent.firstRoles.size(), 2u);
    EXPECT_EQ(sent.firstRoles[0].roleId, 20);
    EXPECT_THAT(sent.firstRoles[0].entitlements, ElementsAre(0x0000000700000005u, 0x00000002FFFFFFFFu));
    EXPECT_EQ(sent.firstRoles[1].roleId, 21);
    EXPECT_THAT(sent.firstRoles[1].entitlements, IsEmpty()) << "a role that grants nothing is still listed";
    EXPECT_THAT(sent.secondRoles, IsEmpty());

    EXPECT_TRUE(addSybaseUserToCurrentRealm("user-4", {}, {}, "", text, number));
    EXPECT_TRUE(The<RealmUsers>().added.at("user-4").firstRoles.empty());

    EXPECT_TRUE(deleteUserFromCurrentRealm("user-3"));
    EXPECT_FALSE(deleteUserFromCurrentRealm("user-3"));
    EXPECT_THAT(Logged(), Contains("addSybaseUserToCurrentRealm:: adds/edits an user in the current realm"));
}

TEST_F(RealmUsersTest, TheRealmOperationsLogWhatFails)
{
    ArrangeUsers();
    wchar_t* first = nullptr;
    wchar_t* second = nullptr;
    wchar_t* third = nullptr;
    EXPECT_FALSE(GetMasterAdminInfo(first, second, third));
    EXPECT_THAT(LoggedErrors(), ElementsAre("UserManagment.GetMasterAdminInfo : Error occurred while fetching master "
                                            "admin details, bRetVal=false"));
    The<RealmUsers>().masterAdmin[0] = "Ann";
    The<RealmUsers>().masterAdmin[1] = "ann@example.com";
    The<RealmUsers>().masterAdmin[2] = "iam-9";
    EXPECT_TRUE(GetMasterAdminInfo(first, second, third));
    EXPECT_EQ(TakeBstr(first) + "|" + TakeBstr(second) + "|" + TakeBstr(third), "Ann|ann@example.com|iam-9");

    The<Log>().lines.clear();
    PM::RoleDef role{20};
    std::string text;
    int number = 0;
    Fail("RealmMgmtManagedCPP::addUserToCurrentRealm", Fault::Exception);
    EXPECT_FALSE(addSybaseUserToCurrentRealm("user-3", {&role}, {&role}, "", text, number));
    Fail("RealmMgmtManagedCPP::deleteUserFromCurrentRealm", Fault::Exception);
    EXPECT_FALSE(deleteUserFromCurrentRealm("user-3"));
    Fail("RealmMgmtManagedCPP::IsMailAddressValid", Fault::Exception);
    std::string address = "ann@example.com";
    EXPECT_FALSE(isEmailFormatValid(address));
    Fail("RealmMgmtManagedCPP::GetMasterAdminInfo", Fault::Exception);
    EXPECT_FALSE(GetMasterAdminInfo(first, second, third));
    Fail("RealmMgmtManagedCPP::SendDelinkingEmailRemindertoMMA", Fault::Exception);
    SendDelinkingEmailReminder("a", "b");
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("addSybaseUserToCurrentRealm - Failed to execute : injected fault",
                            "deleteUserFromCurrentRealm - Failed to execute : injected fault",
                            "isEmailFormatValid - Failed to execute : injected fault",
                            "UserManagment.GetMasterAdminInfo : encountered exception while fetching master admin "
                            "details, exception=injected fault",
                            "UserManangement :: SendDelinkingEmailReminder - Failed to execute."));
}

TEST_F(RealmUsersTest, OnlyAStandardFailureOfTheRealmOperationsIsCaught)
{
    ArrangeUsers();
    wchar_t* first = nullptr;
    wchar_t* second = nullptr;
    wchar_t* third = nullptr;
    PM::RoleDef role{20};
    std::string text, address = "ann@example.com";
    int number = 0;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"RealmMgmtManagedCPP::GetMasterAdminInfo", [&] { GetMasterAdminInfo(first, second, third); }},
        {"RealmMgmtManagedCPP::addUserToCurrentRealm",
         [&] { addSybaseUserToCurrentRealm("user-3", {&role}, {}, "", text, number); }},
        {"RealmMgmtManagedCPP::deleteUserFromCurrentRealm", [] { deleteUserFromCurrentRealm("user-3"); }},
        {"RealmMgmtManagedCPP::IsMailAddressValid", [&] { isEmailFormatValid(address); }},
        {"RealmMgmtManagedCPP::LaunchUserMgtInviteSuccessForm",
         [] { ShowUserMgtInviteSuccessForm(nullptr, "a", "b", {}, 0); }},
    };
    for (const auto& [call, act] : cases)
    {
        Fail(call, Fault::Foreign);
        EXPECT_ANY_THROW(act()) << call << " passes it to its caller";
        ClearFaults();
    }
    EXPECT_THAT(LoggedErrors(), IsEmpty());

    Fail("RealmMgmtManagedCPP::LaunchUserMgtInviteSuccessForm", Fault::Exception);
    EXPECT_FALSE(ShowUserMgtInviteSuccessForm(nullptr, "a", "b", {}, 0));
    EXPECT_THAT(LoggedErrors(), ElementsAre("injected fault"));
}

TEST_F(RealmUsersTest, TheForwardersPassTheirArgumentsThrough)
{
    ArrangeUsers();
    const std::pair<const char*, bool> addresses[] = {
        {"ann@example.com", true}, {"ann@", false}, {"@example.com", false}, {"ann example.com", false}};
    for (const auto& [text, valid] : addresses)
    {
        std::string address = text;
        EXPECT_EQ(isEmailFormatValid(address), valid) << text;
    }
    EXPECT_TRUE(ShowUserMgtInviteSuccessForm(nullptr, "first", "second", {"Ann", "Bob"}, 2));
    EXPECT_EQ(LastCallTo("RealmMgmtManagedCPP::LaunchUserMgtInviteSuccessForm"),
              (Texts{"<null>", "first", "second", "Ann,Bob", "2"}));
    SendDelinkingEmailReminder("owner", "Zoë");
    EXPECT_EQ(LastCallTo("RealmMgmtManagedCPP::SendDelinkingEmailRemindertoMMA"), (Texts{"owner", "Zoë"}));
    std::string address;
    GetWebTovraURL(address);
    EXPECT_EQ(address, "https://accounts.example.com/dashboard");
    SendRealmDatatoUMS();
    TriggerRealmCleanUp();
    UpdateUserMgmtFacts();
    EXPECT_EQ(CallOrder({"RealmMgmtManagedCPP::Send", "RealmMgmtManagedCPP::Trigger", "RealmMgmtManagedCPP::Update"}),
              (Texts{"RealmMgmtManagedCPP::SendDelinkingEmailRemindertoMMA", "RealmMgmtManagedCPP::SendRealmDatatoUMS",
                     "RealmMgmtManagedCPP::TriggerRealmCleanUpWorkflow", "RealmMgmtManagedCPP::UpdateUserMgmtFacts"}));
}

TEST_F(RealmUsersTest, ARoleMatchesOnlyAsWritten)
{
    ArrangeUsers();
    The<RealmUsers>().connected = {Connected({"Viewer"}), Connected({"Payroll", "Accountant"}), Connected({})};
    struct Case
    {
        const wchar_t* roles;
        int expected;
    };
    const Case cases[] = {{L"Admin,Accountant", 1}, {L"admin,accountant", 0}, {L",,Viewer,", 1}, {L"Account", 0}};
    for (const Case& each : cases)
    {
        std::wstring roles = each.roles;
        int count = -1;
        EXPECT_EQ(getRealmUserCountInRoles(roles.data(), count, false), each.expected);
        EXPECT_EQ(count, 3);
    }

    int count = 7;
    wchar_t empty[] = L"";
    EXPECT_EQ(getRealmUserCountInRoles(empty, count, false), -1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(getRealmUserCountInRoles(nullptr, count, true), -1);
    EXPECT_THAT(LoggedErrors(), ElementsAre("Invalid Input provided to getRealmUserCountInRole",
                                            "Invalid Input provided to getRealmUserCountInRole"));
}

TEST_F(RealmUsersTest, OnlyTheRealmsAdministratorMayCountWhenAsked)
{
    ArrangeUsers();
    The<RealmUsers>().connected = {Connected({"Accountant"})};
    wchar_t roles[] = L"Accountant";
    int count = 0;
    EXPECT_EQ(getRealmUserCountInRoles(roles, count, true), -1) << "not an administrator";
    EXPECT_THAT(Logged(), Contains("MMA or CA check failed"));
    The<Identity>().roles["realm-1"] = RealmRole::Admin;
    EXPECT_EQ(getRealmUserCountInRoles(roles, count, true), 1);

    OpenCompanyWithRealms("", "", "");
    The<Identity>().roles.clear();
    ClearJournal();
    EXPECT_EQ(getRealmUserCountInRoles(roles, count, true), 1) << "no realm, no check";
    EXPECT_EQ(CallCount("KivraHelper::IsUserAdminOfRealm"), 0u);

    Fail("RealmMgmtManagedCPP::getConnectedUserOfferingRolesFromRealm", Fault::Exception);
    EXPECT_EQ(getRealmUserCountInRoles(roles, count, false), -1);
    EXPECT_THAT(LoggedErrors(), Contains("Exception occured in getRealmUserCountInRole"));
}

TEST_F(RealmUsersTest, TheCurrentUsersRolesAndPersonas)
{
    EXPECT_EQ(GetSybaseRoleIdsForUser(), nullptr) << "no company, no current user";
    EXPECT_THAT(LoggedErrors(), ElementsAre("UsersAndRolesUtility::GetSybaseRoleIdsForUser : Error in fetching current "
                                            "User"));
    ArrangeUsers();
    LogIn(kAccented);
    const std::unique_ptr<std::vector<int>> roles(GetSybaseRoleIdsForUser());
    ASSERT_NE(roles, nullptr);
    EXPECT_THAT(*roles, ElementsAre(20, 21));

    FindUser("Admin")->preferences["USER_PERSONA"] = {"persona-1"};
    FindUser("Clerk")->preferences["USER_PERSONA"] = {""};
    ClearJournal();
    clearTovraPersonaIDforallSybaseUsers();
    EXPECT_EQ(FindUser("Admin")->preferences["USER_PERSONA"], std::vector<std::string>{""});
    EXPECT_THAT(CallsTo("DBPreferences::SetDBPreferenceForUser"), ElementsAre(ElementsAre("Admin", "USER_PERSONA", "")))
        << "an empty persona is left alone";
}

struct Heard : CNotify<CNotifyUserLoggedIntoCompanyFile>
{
    void OnNotify(const CNotifyUserLoggedIntoCompanyFile&) override { ++count; }
    int count = 0;
};

struct HeardOut : CNotify<CNotifyUserLoggedOutOfCompanyFile>
{
    void OnNotify(const CNotifyUserLoggedOutOfCompanyFile&) override { ++count; }
    int count = 0;
};

TEST_F(RealmUsersTest, TheLoginNoticesReachTheirOwnListeners)
{
    CNotify<CNotifyUserLoggedIntoCompanyFile>::NotifyAll({});
    {
        Heard first;
        HeardOut out;
        CNotify<CNotifyUserLoggedIntoCompanyFile>::NotifyAll({});
        EXPECT_EQ(first.count, 1);
        EXPECT_EQ(out.count, 0);
        CNotify<CNotifyUserLoggedOutOfCompanyFile>::NotifyAll({});
        EXPECT_EQ(out.count, 1);
    }
    Heard again;
    CNotify<CNotifyUserLoggedIntoCompanyFile>::NotifyAll({});
    EXPECT_EQ(again.count, 1) << "a new list after the last listener went";
}

void ManageUsers()
{
    TakeLocal(GetUserList());
    PM::RoleDef role{20};
    std::string text;
    int number = 0;
    addSybaseUserToCurrentRealm("user-3", {&role}, {}, "", text, number);
    deleteUserFromCurrentRealm("user-3");
    wchar_t roles[] = L"Accountant";
    int count = 0;
    getRealmUserCountInRoles(roles, count, true);
    delete GetSybaseRoleIdsForUser();
    clearTovraPersonaIDforallSybaseUsers();
    SendDelinkingEmailReminder("a", "b");
}

FAULT_SWEEP(RealmUsers, {.name = "ManageUsers",
                         .arrange =
                             [] {
                                 ArrangeUsers();
                                 The<RoleEntitlements>().byRole[20] = {{5, 7, true}};
                                 The<RealmUsers>().connected = {Connected({"Accountant"})};
                                 The<Identity>().roles["realm-1"] = RealmRole::Admin;
                                 FindUser("Admin")->preferences["USER_PERSONA"] = {"persona-1"};
                             },
                         .act = ManageUsers,
                         .mayThrow = true});

} // namespace
