#include "src/foundation/Text.h"
#include "standin/control/Company.h"
#include "standin/control/Identity.h"
#include "tessara/identity.h"
#include "tests/support/FaultSweep.h"

namespace {

using RealmQueries = HostTest;

void ArrangeRealm()
{
    The<CompanyState>().hasFileManager = true;
    OpenCompanyWithRealms("realm-1", "realm-1", "payments-2");
    SignIn("iam-7", "auth-7");
    RealmFacts& facts = The<Identity>().realms["realm-1"];
    facts.personas = "Owner,Accountant";
    facts.offeringRoles["Owner"] = {"CompanyAdmin", "Payroll"};
    facts.personaTypes["Owner"] = "Primary";
    facts.members["ann@example.com"] = "iam-9";
}

// Every question about the company's realm, with what it gave; the tag says which answered.
std::string AskAll()
{
    std::string answers;
    BSTR personas = nullptr;
    answers += GetPersonasOfRealm(&personas) ? "P" : "-";
    answers += personas ? TakeBstr(personas) : "";
    std::vector<std::string> roles;
    answers += GetPersonaOfferingRoleList("Owner", roles) ? " R" : " -";
    for (const auto& role : roles)
        answers += ":" + role;
    std::string type;
    answers += getPersonaType("Owner", type) ? " T" + type : " -";
    std::string email = "ann@example.com", text;
    bool found = false;
    answers += IsEmailPartOfCurrentRealm(email, found, text) ? (found ? " E" + text : " Eno") : " -";
    return answers;
}

TEST_F(RealmQueries, EachQuestionAboutTheCompanysRealmCarriesAFreshHeader)
{
    ArrangeRealm();
    EXPECT_EQ(AskAll(), "POwner,Accountant R:CompanyAdmin:Payroll TPrimary Eiam-9");
    EXPECT_EQ(CallCount("OAuth2HeaderInterop::GetOAuth2Header"), 4u) << "a header for each";
    EXPECT_EQ(LastCallTo("KivraHelper::GetPersonaType"), (Texts{"realm-1", "Owner"}));

    std::string stranger = "bob@example.com", text = "as before";
    bool found = true;
    EXPECT_TRUE(IsEmailPartOfCurrentRealm(stranger, found, text));
    EXPECT_FALSE(found);
    for (const auto& line : Logged())
        EXPECT_THAT(line, Not(HasSubstr("Bearer")));
}

TEST_F(RealmQueries, WithoutARealmOrAHeaderNothingIsAsked)
{
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"no realm", [] { OpenCompanyWithRealms("", "", ""); }},
        {"signed out", [] { SignOut(); }},
        {"no header", [] { The<Identity>().oauthHeader.clear(); }},
        {"a failed realm read", [] { Fail("IDBFileMgr::GetRealmId"); }},
        {"no file manager", [] { The<CompanyState>().hasFileManager = false; }},
    };
    for (const auto& [name, arrange] : cases)
    {
        ArrangeRealm();
        arrange();
        ClearJournal();
        BSTR personas = reinterpret_cast<BSTR>(0x1);
        EXPECT_FALSE(GetPersonasOfRealm(&personas)) << name;
        EXPECT_EQ(personas, reinterpret_cast<BSTR>(0x1)) << name << ": left as it was";
        EXPECT_EQ(AskAll(), "- - - -") << name;
        BSTR realm = SysAllocString(L"realm-1");
        EXPECT_FALSE(IsUserPartOfRealm(realm)) << name;
        SysFreeString(realm);
        EXPECT_THAT(CallOrder({"KivraHelper::Is", "KivraHelper::Get"}), IsEmpty()) << name;
        ClearFaults();
    }
}

TEST_F(RealmQueries, TheRoleTestsAnswerForTheGivenRealm)
{
    ArrangeRealm();
    using Test = bool (*)(wchar_t*&);
    const std::pair<RealmRole, std::string> cases[] = {
        {RealmRole::Member, "P----"},       {RealmRole::Admin, "P-A--"},    {RealmRole::MasterAdmin, "PMA--"},
        {RealmRole::CompanyAdmin, "P--C-"}, {RealmRole::Employee, "P---E"},
    };
    const std::pair<char, Test> tests[] = {{'P', IsUserPartOfRealm},
                                           {'M', IsUserMasterAdminOfRealm},
                                           {'A', IsUserAdminOfRealm},
                                           {'C', IsUserCompanyAdminOfRealm},
                                           {'E', IsUserEmployeeOfRealm}};
    Bstr other(SysAllocString(L"realm-other"));
    for (const auto& [role, expected] : cases)
    {
        The<Identity>().roles["realm-other"] = role;
        std::string answers;
        for (const auto& [tag, test] : tests)
        {
            BSTR realm = other.Get();
            answers += test(realm) ? tag : '-';
        }
        EXPECT_EQ(answers, expected);
    }

    ClearJournal();
    BSTR none = nullptr;
    EXPECT_FALSE(IsUserAdminOfRealm(none));
    EXPECT_EQ(CallCount("OAuth2HeaderInterop::GetOAuth2Header"), 0u) << "no header for a null realm";
}

TEST_F(RealmQueries, AFailingRoleTestIsLoggedWithTheRealm)
{
    ArrangeRealm();
    Bstr realm(SysAllocString(L"realm-1"));
    BSTR held = realm.Get();
    Fail("KivraHelper::IsUserEmployeeOfRealm", Fault::Exception);
    EXPECT_FALSE(IsUserEmployeeOfRealm(held));
    Fail("KivraHelper::IsUserCompanyAdminOfRealm", Fault::Foreign);
    EXPECT_FALSE(IsUserCompanyAdminOfRealm(held));
    Fail("KivraHelper::GetAssociatedRealmCount", Fault::Exception);
    EXPECT_EQ(GetAssociatedRealmCount(1), 0u);
    EXPECT_THAT(
        LoggedErrors(),
        ElementsAre("KivraHelperMgr::IsUserEmployeeOfRealm - Error while checking user as Employee Role of User "
                    "for given realm=realm-1 with exception=injected fault",
                    "KivraHelperMgr::IsUserCompanyAdminOfRealm - Error while checking user as Company Admin "
                    "role of given realm=realm-1",
                    "Exception in KivraHelper::GetAssociatedRealmCount "));
}

TEST_F(RealmQueries, TheIdsAndTheBrowserStateNeedNoHeader)
{
    BSTR realm = reinterpret_cast<BSTR>(0x1);
    GetKivraRealmId(&realm);
    EXPECT_EQ(realm, nullptr) << "no company";
    ArrangeRealm();
    GetKivraRealmId(&realm);
    EXPECT_EQ(TakeBstr(realm), "realm-1");
    The<CompanyState>().hasFileManager = false;
    GetKivraRealmId(&realm);
    EXPECT_EQ(realm, nullptr) << "no file manager";
    Fail("DBManager::GetActiveFileMgr");
    The<CompanyState>().hasFileManager = true;
    GetKivraRealmId(&realm);
    EXPECT_EQ(realm, nullptr) << "a failing file manager";
    ClearFaults();
    Fail("IDBFileMgr::GetRealmId");
    GetKivraRealmId(&realm);
    EXPECT_EQ(realm, nullptr) << "a failed read";
    ClearFaults();
    BSTR user = nullptr;
    GetKivraUserId(&user);
    EXPECT_EQ(TakeBstr(user), "iam-7");
    SignOut();
    GetKivraUserId(&user);
    EXPECT_EQ(TakeBstr(user), "");

    The<Identity>().associatedRealms = 3;
    SignIn("iam-7", "auth-7");
    EXPECT_EQ(GetAssociatedRealmCount(2), 3u);
    SetOauthHeader("Bearer given");
    EXPECT_EQ(The<Identity>().realmHelperHeader, "Bearer given");
    wchar_t first[] = L"name", second[] = L"address";
    wchar_t* firstText = first;
    wchar_t* secondText = second;
    UpdateCompanyDataToCloudAsync(firstText, secondText);
    EXPECT_EQ(LastCallTo("KivraHelper::UpdateCompanyDataToCloudAsync"), (Texts{"name", "address"}));
    wchar_t ein[] = L"12-3456789";
    UpdateEINToRealm(ein);
    EXPECT_EQ(LastCallTo("KivraHelper::UpdateEINToRealm"), (Texts{"12-3456789"}));

    EXPECT_EQ(GetKivraLoginWebBrowserStateforIE(), 0);
    InitializeIEforKivraLogin();
    EXPECT_EQ(GetKivraLoginWebBrowserStateforIE(), 1);
    UnInitializeIEforKivraLogin();
    EXPECT_EQ(GetKivraLoginWebBrowserStateforIE(), 0);
}

void AskRoles()
{
    Bstr realm(SysAllocString(L"realm-1"));
    BSTR held = realm.Get();
    IsUserPartOfRealm(held);
    IsUserMasterAdminOfRealm(held);
    IsUserCompanyAdminOfRealm(held);
    IsUserEmployeeOfRealm(held);
    GetAssociatedRealmCount(1);
}

FAULT_SWEEP(RealmQueries, {.name = "RoleTests", .arrange = ArrangeRealm, .act = AskRoles},
            {.name = "CompanyRealm", .arrange = ArrangeRealm, .act = [] { AskAll(); }, .mayThrow = true});

} // namespace
