#include "src/identity/rfa/RequestForAccess.h"

#include "platform/windows/CodePage.h"
#include "src/foundation/Text.h"
#include "standin/control/Clock.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Preferences.h"
#include "standin/control/Users.h"
#include "tessara/identity.h"
#include "tests/support/FaultSweep.h"

namespace {

using RequestForAccess = HostTest;

void LogInAsClerk(std::vector<int> roleIds = {})
{
    AddUser({.name = "Clerk", .roleIds = std::move(roleIds)});
    LogIn("Clerk");
}

void SetInterval(const char* key, const char* days)
{
    SetRemoteValue("RequestForAccessWorkflow", "RFA_FileOpenMyCompany", key, days);
}

TEST_F(RequestForAccess, TheOwnersWorkflowIsDueOnTheFirstOpenAndThenEverySevenDays)
{
    OpenCompany();
    SetToday({2024, 3, 15});
    EXPECT_TRUE(IsRFAOccurrenceOnCFOpen());
    EXPECT_EQ(CompanyPreference("RFAOCCURRENCE"), "03-15-2024");
    EXPECT_FALSE(IsRFAOccurrenceOnCFOpen()) << "the same day";

    SetToday({2024, 3, 21});
    EXPECT_FALSE(IsRFAOccurrenceOnCFOpen());
    EXPECT_EQ(CompanyPreference("RFAOCCURRENCE"), "03-15-2024") << "nothing written";

    SetToday({2024, 3, 22});
    EXPECT_TRUE(IsRFAOccurrenceOnCFOpen()) << "exactly the interval";
    EXPECT_EQ(CompanyPreference("RFAOCCURRENCE"), "03/22/2024");
    EXPECT_EQ(UserPreference("RFAOCCURRENCE"), std::nullopt);
}

TEST_F(RequestForAccess, OtherUsersKeepTheirOwnDateAndInterval)
{
    OpenCompany();
    SetToday({2024, 3, 15});
    LogInAsClerk();
    SetUserPreference("RFAOCCURRENCE", "03/13/2024");
    SetInterval("RFA_FOMC_ADMIN_OCCURRENCE_COUNT", "30");
    EXPECT_EQ(GetRFAOccurranceFromDCE(), 30) << "the owner's, when there is none of their own";
    SetInterval("RFA_FOMC_NON_ADMIN_OCCURRENCE_COUNT", "2");
    EXPECT_EQ(GetRFAOccurranceFromDCE(), 2);

    EXPECT_TRUE(IsRFAOccurrenceOnCFOpen());
    EXPECT_EQ(UserPreference("RFAOCCURRENCE"), "03/15/2024");
    EXPECT_EQ(CompanyPreference("RFAOCCURRENCE"), std::nullopt);

    LogIn("Admin");
    EXPECT_EQ(GetRFAOccurranceFromDCE(), 30);
}

TEST_F(RequestForAccess, AnIntervalOfZeroMakesEveryOpenDueAndAnUnreadableDateCountsAsToday)
{
    OpenCompany();
    SetToday({2024, 3, 15});
    SetCompanyPreference("RFAOCCURRENCE", "not a date");
    EXPECT_FALSE(IsRFAOccurrenceOnCFOpen());
    EXPECT_EQ(CompanyPreference("RFAOCCURRENCE"), "not a date");

    SetInterval("RFA_FOMC_ADMIN_OCCURRENCE_COUNT", "0");
    EXPECT_TRUE(IsRFAOccurrenceOnCFOpen());
    EXPECT_TRUE(IsRFAOccurrenceOnCFOpen());
    EXPECT_EQ(CompanyPreference("RFAOCCURRENCE"), "03/15/2024");
}

TEST_F(RequestForAccess, TheWorkflowIsLaunchedByTheRealmManagement)
{
    Script("RealmMgmtManagedCPP::LaunchRFAWorkflowOnCFOpen", false);
    EXPECT_FALSE(LaunchRFAWorkflowOnCFOpen());
    EXPECT_EQ(CallCount("RealmMgmtManagedCPP::LaunchRFAWorkflowOnCFOpen"), 1u);
}

const char* const kMapping = R"({"SybaseKivraRoleMappingForRFA": [
    {"SybaseRoleID": "17", "KivraRoleName": "Bookkeeper", "SybaseRoleName": "Full Access"},
    {"SybaseRoleID": " 2x", "KivraRoleName": "Accountant", "SybaseRoleName": "Banking"},
    {"SybaseRoleID": "2", "KivraRoleName": "Second", "SybaseRoleName": "Ignored"},
    {"SybaseRoleID": "9", "KivraRoleName": "Bookkeeper", "SybaseRoleName": "Accountant"}]})";

struct RoleLists
{
    std::string kivra, sybase;
};

RoleLists MapRoles(const char* mapping, const char* kivraBefore = nullptr)
{
    Bstr before(kivraBefore ? SysAllocString(WideFromAnsi(kivraBefore).c_str()) : nullptr);
    BSTR kivra = before.Get(), sybase = nullptr;
    CheckEligibilityOfNonAdminUserForRFA(const_cast<char*>(mapping), kivra, sybase);
    RoleLists lists;
    lists.kivra = kivra == before.Get() ? "<untouched>" : TakeBstr(kivra);
    lists.sybase = sybase ? TakeBstr(sybase) : "<untouched>";
    return lists;
}

TEST_F(RequestForAccess, TheUsersRolesMapToSortedListsOfNames)
{
    OpenCompany();
    LogInAsClerk({2, 17, 9, 4});
    const RoleLists lists = MapRoles(kMapping);
    EXPECT_EQ(lists.kivra, "Accountant,Bookkeeper,") << "each once, in order, the first entry of an id counting";
    EXPECT_EQ(lists.sybase, "Accountant,Banking,Full Access,");

    CurrentUser().roleIds.clear();
    const RoleLists none = MapRoles(kMapping);
    EXPECT_EQ(none.kivra, "");
    EXPECT_EQ(none.sybase, "");
}

TEST_F(RequestForAccess, ABadMappingLeavesTheListsAsTheyWere)
{
    OpenCompany();
    LogInAsClerk({9});
    for (const char* mapping :
         {"not json", R"({"Other": []})", R"({"SybaseKivraRoleMappingForRFA": [{"SybaseRoleID": "x"}]})",
          R"({"SybaseKivraRoleMappingForRFA": [{"SybaseRoleID": "9"}]})",
          R"({"SybaseKivraRoleMappingForRFA": [{"SybaseRoleID": "99999999999"}]})"})
    {
        const RoleLists lists = MapRoles(mapping, "kept");
        EXPECT_EQ(lists.kivra, "<untouched>") << mapping;
        EXPECT_EQ(lists.sybase, "<untouched>") << mapping;
    }
    EXPECT_THAT(LoggedErrors(), SizeIs(5));
    EXPECT_THAT(LoggedErrors()[0],
                StartsWith("CheckEligibilityOfNonAdminUserForRFA: Error while evaluating non-admin roles for RFA "
                           "Error = "));
}

TEST_F(RequestForAccess, TheRoleTypeFlagsAreOnlyEverSet)
{
    OpenCompany();
    const std::tuple<std::vector<int>, int, int> cases[] = {
        {{3, 20}, 1, 1}, {{15}, 1, 0}, {{16}, 0, 1}, {{0, -4}, 0, 0}, {{}, 0, 0}};
    for (const auto& [roleIds, low, high] : cases)
    {
        The<Users>() = Users();
        LogInAsClerk(roleIds);
        int lowFound = 0, highFound = 0;
        CheckTheTypeOfRoleAssignedToNonAdminUser(lowFound, highFound);
        EXPECT_EQ(lowFound, low) << testing::PrintToString(roleIds);
        EXPECT_EQ(highFound, high) << testing::PrintToString(roleIds);
    }
    int lowFound = 7, highFound = 7;
    CheckTheTypeOfRoleAssignedToNonAdminUser(lowFound, highFound);
    EXPECT_EQ(lowFound, 7);
    EXPECT_EQ(highFound, 7);
}

TEST_F(RequestForAccess, TheInvitationIsReadFromTheUsersPreferences)
{
    OpenCompany();
    LogInAsClerk();
    EXPECT_EQ(HasInviteBeenSentForCurrentSybaseUser(), 0);
    EXPECT_EQ(TakeLocal(GetUserEmailForWhichInviteWasSent()), "");
    EXPECT_THAT(Logged(Util::kLogInformation),
                Contains("HasInviteBeenSentForCurrentSybaseUser : Failed to get USER_PERSONA from Company File"));

    SetUserPreference("USER_PERSONA", "");
    EXPECT_EQ(HasInviteBeenSentForCurrentSybaseUser(), 0);
    SetUserPreference("USER_PERSONA", "Accountant");
    SetUserPreference("USER_EMAIL", "clerk@example.com");
    EXPECT_EQ(HasInviteBeenSentForCurrentSybaseUser(), 1);
    EXPECT_EQ(TakeLocal(GetUserEmailForWhichInviteWasSent()), "clerk@example.com");
}

TEST_F(RequestForAccess, TheAdministratorsIdentityIsTheFirstAdministrators)
{
    OpenCompany();
    EXPECT_EQ(TakeLocal(GetMMAUserIdOfRealmInSybaseNonAdminMode()), "");
    CurrentUser().preferences["ORBIX_USER_IDENTITY"] = {"admin@example.com"};
    LogInAsClerk();
    CurrentUser().preferences["ORBIX_USER_IDENTITY"] = {"clerk@example.com"};
    EXPECT_EQ(TakeLocal(GetMMAUserIdOfRealmInSybaseNonAdminMode()), "admin@example.com");

    Fail("DBPreferences::GetDBPreferenceForUser", Fault::Exception);
    EXPECT_EQ(GetMMAUserIdOfRealmInSybaseNonAdminMode(), nullptr);
    EXPECT_THAT(Logged(Util::kLogInformation),
                Contains("GetMMAUserIdOfRealmInSybaseNonAdminMode : encountered exception injected fault"));
}

// The host string's replacement, which the payments prompt uses on its texts.
TEST_F(RequestForAccess, ReplacingGoesOnAfterTheInsertedText)
{
    struct Case
    {
        const char* text;
        const char* pattern;
        const char* replacement;
        Util::CaseSensitivity mode;
        int count;
        const char* result;
    };
    const Case cases[] = {
        {"abab", "ab", "abab", Util::CaseSensitive, 2, "abababab"},
        {"aaa", "a", "", Util::CaseSensitive, 3, ""},
        {"Mail mail", "MAIL", "Post", Util::CaseInsensitive, 2, "Post Post"},
        {"Mail mail", "MAIL", "Post", Util::CaseSensitive, 0, "Mail mail"},
        {"x", "", "y", Util::CaseSensitive, 0, "x"},
    };
    for (const Case& expected : cases)
    {
        Util::TString text(expected.text);
        EXPECT_EQ(text.Replace(expected.pattern, expected.replacement, expected.mode), expected.count) << expected.text;
        EXPECT_EQ(text, expected.result) << expected.text;
    }
}

void AskEverything()
{
    IsRFAOccurrenceOnCFOpen();
    RoleLists lists = MapRoles(kMapping);
    int low = 0, high = 0;
    CheckTheTypeOfRoleAssignedToNonAdminUser(low, high);
    HasInviteBeenSentForCurrentSybaseUser();
    TakeLocal(GetUserEmailForWhichInviteWasSent());
    TakeLocal(GetMMAUserIdOfRealmInSybaseNonAdminMode());
}

FAULT_SWEEP(RequestForAccess, {.name = "AskEverything",
                               .arrange =
                                   [] {
                                       OpenCompany();
                                       SetCompanyPreference("RFAOCCURRENCE", "03/01/2024");
                                       LogInAsClerk({2, 17});
                                       SetUserPreference("USER_PERSONA", "Accountant");
                                   },
                               .act = AskEverything,
                               .mayThrow = true});

} // namespace
