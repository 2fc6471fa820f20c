#include "standin/control/Company.h"
#include "standin/control/Identity.h"
#include "standin/control/InterCompany.h"
#include "standin/control/Users.h"
#include "tessara/company_controls.h"
#include "tests/support/FaultSweep.h"

namespace {

void OpenRealmCompany()
{
    OpenCompanyWithRealms("realm-9", "", "");
    SignIn("iam-7", "auth-7");
}

class UserRights : public HostTest
{
protected:
    UserRights() { OpenRealmCompany(); }
};

std::string Properties(const char* owner, const char* master, const char* member, const char* guest)
{
    return std::string("{\"IsSybaseAdmin\":\"") + owner + "\",\"IsUserMMA\":\"" + master +
           "\",\"IsUserPartOfRealm\":\"" + member + "\",\"IsGuestUser\":\"" + guest + "\"}\n";
}

TEST_F(UserRights, TheRealmIsAskedAboutOnlyWhenTheFileHasOne)
{
    EXPECT_EQ(TakeLocal(GetLoggedInProperties()), Properties("1", "0", "0", "0")) << "not in the realm";

    The<Identity>().roles["realm-9"] = RealmRole::MasterAdmin;
    EXPECT_EQ(TakeLocal(GetLoggedInProperties()), Properties("1", "1", "1", "1")) << "the owner who is a member";
    EXPECT_THAT(LastCallTo("KivraHelper::IsUserPartOfRealm"), ElementsAre("realm-9"));

    AddUser({.name = "Clerk"});
    LogIn("Clerk");
    The<Identity>().roles["realm-9"] = RealmRole::Member;
    EXPECT_EQ(TakeLocal(GetLoggedInProperties()), Properties("0", "0", "1", "0"));

    LogIn("Admin");
    OpenCompanyWithRealms("", "", "");
    ClearJournal();
    EXPECT_EQ(TakeLocal(GetLoggedInProperties()), Properties("1", "0", "0", "0"));
    EXPECT_EQ(CallCount("KivraHelper::IsUserPartOfRealm"), 0u);
    EXPECT_EQ(CallCount("KivraHelper::IsUserMasterAdminOfRealm"), 0u);

    Fail("CurrentUserIsOwner", Fault::Exception);
    EXPECT_EQ(TakeLocal(GetLoggedInProperties()), "");
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("MULTIENTITY_ERROR::Exiting GetLoggedInProperties, due to exception: injected fault"));
}

struct PersonaCase
{
    std::vector<int> answers; // one role each, with that relations persona
    int persona;
    std::size_t asked;
};

TEST_F(UserRights, TheRelationsPersonaIsTheHighestOfTheRolesUntilAThree)
{
    const std::vector<PersonaCase> cases = {
        {{1, 2, 1}, 2, 3}, {{1, 3, 2}, 3, 2}, {{5}, 0, 1}, {{0}, 0, 1}, {{}, 0, 0}, {{5, 1}, 1, 2},
    };
    for (const auto& [answers, persona, asked] : cases)
    {
        CurrentUser().roleIds.clear();
        for (std::size_t role = 0; role < answers.size(); ++role)
        {
            CurrentUser().roleIds.push_back(static_cast<int>(role) + 10);
            The<InterCompany>().personas[static_cast<LONG>(role) + 10] = answers[role];
        }
        ClearJournal();
        EXPECT_EQ(SybaseRelationsPersonaForUser(), persona) << testing::PrintToString(answers);
        EXPECT_EQ(CallCount("MultiEntityDriver::SybaseRelationsUserPersonaForRole"), asked)
            << testing::PrintToString(answers);
    }
}

struct RightsCase
{
    std::set<std::pair<int, int>> held;
    int persona;
};

TEST_F(UserRights, TheTransactionsPersonaComesFromSixRights)
{
    const std::pair<int, int> a{4, 20}, b{4, 16}, c{3, 20}, d{3, 16}, e{4, 19}, f{2, 19};
    const std::vector<RightsCase> cases = {
        {{c, f, d}, 8}, {{c, f}, 6}, {{c, d}, 5}, {{c}, 3}, {{f, d}, 7}, {{d, a}, 4},
        {{f}, 2},       {{e}, 1},    {{a}, 1},    {{b}, 1}, {{}, 0},     {{c, d, a, b, e}, 5},
    };
    for (const auto& [held, persona] : cases)
    {
        The<InterCompany>().permissions = held;
        ClearJournal();
        EXPECT_EQ(SybaseTransactionsPersonaForUser(), persona) << testing::PrintToString(held);
        EXPECT_THAT(CallsTo("MultiEntityDriver::HasMEPermission"),
                    ElementsAre(ElementsAre("4", "20"), ElementsAre("4", "16"), ElementsAre("3", "20"),
                                ElementsAre("3", "16"), ElementsAre("4", "19"), ElementsAre("2", "19")));
    }
}

TEST_F(UserRights, ThePlugInNeedsEitherPersonaAndAsksForTheRightsOnlyWithoutARelationsOne)
{
    EXPECT_FALSE(IsPlugInUserPermission());

    CurrentUser().roleIds = {1, 12};
    The<InterCompany>().personas[12] = 1;
    ClearJournal();
    EXPECT_TRUE(IsPlugInUserPermission());
    EXPECT_EQ(CallCount("MultiEntityDriver::HasMEPermission"), 0u);
    EXPECT_TRUE(IsSybaseAccountant());

    The<InterCompany>().personas.clear();
    The<InterCompany>().permissions = {{2, 19}};
    EXPECT_TRUE(IsPlugInUserPermission());
    CurrentUser().roleIds = {12};
    EXPECT_FALSE(IsSybaseAccountant());

    AddUser({.name = "Clerk", .roleIds = {1}});
    LogIn("Clerk");
    EXPECT_TRUE(IsSybaseAccountant());
}

using UserRightsWithoutACompany = HostTest;

TEST_F(UserRightsWithoutACompany, NobodyIsSignedInAndThereAreNoRoles)
{
    EXPECT_EQ(SybaseRelationsPersonaForUser(), 0);
    EXPECT_FALSE(IsSybaseAccountant());
}

TEST_F(UserRights, ThePermissionAndTheFeatureAreTheLibrarysAnswers)
{
    The<InterCompany>().permissions = {{3, 16}};
    EXPECT_TRUE(HasMEPermission(3, 16));
    EXPECT_FALSE(HasMEPermission(16, 3));
    EXPECT_EQ(IsFeatureEnabled(), 0);
    The<InterCompany>().featureEnabled = true;
    EXPECT_EQ(IsFeatureEnabled(), 1);
    EXPECT_THAT(LastCallTo("MultiEntityDriver::IsFeatureEnabled"), ElementsAre("1", "0"));

    Fail("MultiEntityDriver::HasMEPermission", Fault::Exception);
    Fail("MultiEntityDriver::IsFeatureEnabled", Fault::Exception);
    EXPECT_FALSE(HasMEPermission(3, 16));
    EXPECT_EQ(IsFeatureEnabled(), 0);
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("MULTIENTITY_ERROR::Exiting HasMEPermission, due to exception: injected fault",
                            "MULTIENTITY_ERROR::Exiting IsFeatureEnabled, due to generic exception"));
}

FAULT_SWEEP(UserRights, {.name = "AskEveryRight",
                         .arrange =
                             [] {
                                 OpenRealmCompany();
                                 The<Identity>().roles["realm-9"] = RealmRole::Member;
                                 CurrentUser().roleIds = {1, 12};
                             },
                         .act =
                             [] {
                                 TakeLocal(GetLoggedInProperties());
                                 HasMEPermission(3, 16);
                                 IsFeatureEnabled();
                                 IsPlugInUserPermission();
                                 IsSybaseAccountant();
                                 SybaseTransactionsPersonaForUser();
                             },
                         .mayThrow = true});

} // namespace
