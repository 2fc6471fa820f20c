#include "platform/windows/Bstr.h"
#include "src/foundation/Text.h"
#include "standin/control/Configuration.h"
#include "standin/control/Identity.h"
#include "standin/control/RealmUsers.h"
#include "standin/control/Tracking.h"
#include "tessara/identity.h"
#include "tests/support/FaultSweep.h"

namespace {

using StepUpQueries = HostTest;

void ArrangeSignedIn()
{
    OpenCompanyWithRealms("core-1", "core-1", "payments-2");
    SignIn("iam-7", "auth-7");
}

TEST_F(StepUpQueries, TheUsersFactsAreGivenOnlyWhenSignedIn)
{
    ArrangeSignedIn();
    The<Identity>().phoneCount = 3;
    BSTR authId = nullptr;
    EXPECT_TRUE(getAuthId(authId));
    EXPECT_EQ(TakeBstr(authId), "auth-7");
    bool unverified = true;
    EXPECT_EQ(getPhoneStatus(&unverified), 3);
    EXPECT_FALSE(unverified);
    EXPECT_EQ(getPhoneStatus(nullptr), 3);
    EXPECT_EQ(getRegisteredPhoneCount(), 3);

    SignOut();
    authId = nullptr;
    EXPECT_FALSE(getAuthId(authId));
    EXPECT_EQ(authId, nullptr);
    unverified = true;
    EXPECT_EQ(getPhoneStatus(&unverified), -1);
    EXPECT_TRUE(unverified) << "nothing written";
    EXPECT_EQ(getRegisteredPhoneCount(), -1);
    EXPECT_FALSE(isLoggedInUserSteppedUp());
    EXPECT_FALSE(isPhoneCriteriaSatisfied());
    EXPECT_THAT(LoggedErrors(), ElementsAre("Failed to return Auth ID. User is not logged in.",
                                            "StepUp API. getRegisteredPhoneCount failed as user is not signed in",
                                            "StepUp API call isLoggedInUserSteppedUp made when user is not logged in"));
}

TEST_F(StepUpQueries, TheDiscoveryStatusNeedsARealmFirst)
{
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        bool realm, signedIn, phone;
        int unverified;
    };
    const Case cases[] = {
        {"no realm", [] { OpenCompanyWithRealms("", "", ""); }, false, false, false, 0},
        {"signed out", [] { SignOut(); }, true, false, false, 0},
        {"a phone", [] {}, true, true, true, 0},
        {"no phone", [] { The<Identity>().phoneCount = 0; }, true, true, false, 0},
        {"unverified", [] { The<Identity>().phoneStatus = 5; }, true, true, false, 1},
    };
    for (const Case& expected : cases)
    {
        The<Identity>() = Identity();
        ArrangeSignedIn();
        expected.arrange();
        bool realm = true, signedIn = true, phone = true;
        int unverified = 7;
        EXPECT_TRUE(getStatusForStepUpDiscovery(realm, signedIn, phone, unverified)) << expected.name;
        EXPECT_EQ(realm, expected.realm) << expected.name;
        EXPECT_EQ(signedIn, expected.signedIn) << expected.name;
        EXPECT_EQ(phone, expected.phone) << expected.name;
        EXPECT_EQ(unverified, expected.unverified) << expected.name;
    }
}

TEST_F(StepUpQueries, SteppedUpAndThePhoneCriteriaAskTheService)
{
    ArrangeSignedIn();
    The<Identity>().steppedUp = true;
    The<Identity>().steppedUpLevel = 30;
    EXPECT_TRUE(isLoggedInUserSteppedUp());
    SetRemoteValue("StepUp", "DefaultStepUpLevel", "40");
    EXPECT_FALSE(isLoggedInUserSteppedUp());

    SetRemoteValue("StepUp", "IsPhoneMandatory", "1");
    EXPECT_TRUE(isPhoneCriteriaSatisfied());
    The<Identity>().phoneCount = 0;
    EXPECT_FALSE(isPhoneCriteriaSatisfied());
    EXPECT_THAT(UsageTexts(242).back(), HasSubstr("AuthId = auth-7"));
}

TEST_F(StepUpQueries, ATicketIsCheckedAndRevokedForTheCurrentUser)
{
    ArrangeSignedIn();
    OpenCompanyWithRealms("payments-2", "core-1", "payments-2");
    The<Identity>().liveTickets["tk-1"] = "auth-7";
    Bstr ticket(SysAllocString(L"tk-1"));
    Bstr authId(SysAllocString(L"auth-7"));
    Bstr empty(SysAllocString(L""));

    EXPECT_TRUE(isTicketSteppedUpForUser(ticket.Get(), authId.Get()));
    EXPECT_EQ(LastCallTo("CStepUpInteropHelper::isTicketSteppedUpForUser").at(2), "true") << "the payments realm";
    EXPECT_TRUE(revokeTicketForUser(ticket.Get(), authId.Get()));
    EXPECT_FALSE(isTicketSteppedUpForUser(ticket.Get(), authId.Get()));
    EXPECT_FALSE(revokeTicketForUser(ticket.Get(), authId.Get()));
    EXPECT_THAT(UsageTexts(242), Contains(testing::EndsWith("AuthId = auth-7, IsElevatedBeforeStepUp = NO, Result = ,  "
                                                            "Message = Revoke Ticket Success")));
    EXPECT_THAT(UsageTexts(242), Contains(testing::EndsWith("Message = Revoke Ticket Failure")));

    ClearJournal();
    EXPECT_FALSE(isTicketSteppedUpForUser(empty.Get(), authId.Get()));
    EXPECT_FALSE(revokeTicketForUser(ticket.Get(), nullptr));
    EXPECT_EQ(CallCount("CStepUpInteropHelper::isTicketSteppedUpForUser") +
                  CallCount("CStepUpInteropHelper::revokeTicketForUser"),
              0u);
    EXPECT_THAT(UsageTexts(242), Contains(testing::EndsWith("Invalid Parameters for Ticket Revocation")));
    for (const auto& text : Logged())
        EXPECT_THAT(text, Not(HasSubstr("tk-1")));
    for (const auto& text : UsageTexts(242))
        EXPECT_THAT(text, Not(HasSubstr("tk-1")));
}

// The nudge's discovery name for the "Payroll" section, whose discovery is on: "<null>" when the export hands back
// null, "<untouched>" when it leaves the caller's text in place.
std::pair<bool, std::string> AskDiscovery(const wchar_t* roles = L"Accountant")
{
    Bstr section(SysAllocString(L"Payroll"));
    Bstr fallback(SysAllocString(L"DefaultNudge"));
    std::wstring roleText = roles;
    Bstr callers(SysAllocString(L"callers"));
    BSTR discovery = callers.Get();
    const bool found = getDiscoveryNameForFlow(section.Get(), fallback.Get(), roleText.data(), discovery);
    if (discovery == callers.Get())
        return {found, "<untouched>"};
    return {found, discovery ? TakeBstr(discovery) : "<null>"};
}

// "" when there is no nudge, which must come back as null.
std::string DiscoveryName(const wchar_t* roles = L"Accountant")
{
    const auto [found, name] = AskDiscovery(roles);
    if (found)
        return name;
    EXPECT_EQ(name, "<null>");
    return "";
}

TEST_F(StepUpQueries, TheDiscoveryNudgeNamesWhatTheUserLacksFirst)
{
    SetRemoteValue("Payroll", "DiscoveryInfo", "Enabled", "1");
    for (const char* nudge : {"RealmMissing", "SignedOut", "UnverifiedPhone", "NoPhone", "LinkUser", "AddManagers"})
        SetRemoteValue("Payroll", "DiscoveryInfo", nudge, std::string("Show") + nudge);
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        const char* expected;
    };
    const Case cases[] = {
        {"no realm, even signed out",
         [] {
             OpenCompanyWithRealms("", "", "");
             SignOut();
         },
         "ShowRealmMissing"},
        {"signed out", [] { SignOut(); }, "ShowSignedOut"},
        {"an unverified phone", [] { The<Identity>().phoneStatus = 5; }, "ShowUnverifiedPhone"},
        {"no phone", [] { The<Identity>().phoneCount = 0; }, "ShowNoPhone"},
        {"not in the realm", [] { The<Identity>().roles.clear(); }, "ShowLinkUser"},
        {"a member only", [] { The<Identity>().roles["core-1"] = RealmRole::Member; }, ""},
        {"a master administrator alone", [] { The<RealmUsers>().connected.resize(1); }, ""},
        {"a master administrator with users but no managers", [] {}, "ShowAddManagers"},
        {"a master administrator with a manager", [] { The<RealmUsers>().connected[1].offeringRoles = {"Accountant"}; },
         ""},
        {"no connection", [] { The<Installation>().online = false; }, ""},
        {"discovery off", [] { SetRemoteValue("Payroll", "DiscoveryInfo", "Enabled", "0"); }, ""},
    };
    for (const Case& each : cases)
    {
        The<Identity>() = Identity();
        The<RealmUsers>().connected = {{"1", "Ann", "a", "", {"Viewer"}}, {"2", "Bob", "b", "", {}}};
        The<Installation>().online = true;
        SetRemoteValue("Payroll", "DiscoveryInfo", "Enabled", "1");
        ArrangeSignedIn();
        The<Identity>().roles["core-1"] = RealmRole::MasterAdmin;
        each.arrange();
        EXPECT_EQ(DiscoveryName(), each.expected) << each.name;
    }
    EXPECT_THAT(UsageTexts(242), Contains(HasSubstr("Received <ShowAddManagers> Nudge for Flow <AddManagers>")));
    EXPECT_THAT(UsageTexts(242), Contains(HasSubstr("Received <Empty> Nudge for Flow <>")));
}

TEST_F(StepUpQueries, AFailedRoleCountGivesNoNudge)
{
    SetRemoteValue("Payroll", "DiscoveryInfo", "Enabled", "1");
    ArrangeSignedIn();
    The<Identity>().roles["core-1"] = RealmRole::MasterAdmin;
    EXPECT_EQ(DiscoveryName(L""), "");
    EXPECT_THAT(LoggedErrors(), Contains("Error Value -1 Returned from getRealmUserCountInRoles"));
}

void AskEverything()
{
    BSTR authId = nullptr;
    const bool given = getAuthId(authId);
    EXPECT_EQ(given, authId != nullptr) << "the auth id comes with success, or not at all";
    TakeBstr(authId);
    bool unverified = false;
    getPhoneStatus(&unverified);
    bool realm, signedIn, phone;
    int flag;
    getStatusForStepUpDiscovery(realm, signedIn, phone, flag);
    isLoggedInUserSteppedUp();
    isPhoneCriteriaSatisfied();
    Bstr ticket(SysAllocString(L"tk-1"));
    Bstr owner(SysAllocString(L"auth-7"));
    isTicketSteppedUpForUser(ticket.Get(), owner.Get());
    revokeTicketForUser(ticket.Get(), owner.Get());
    AskDiscovery();
}

FAULT_SWEEP(StepUpQueries, {.name = "AskEverything",
                            .arrange =
                                [] {
                                    ArrangeSignedIn();
                                    The<Identity>().liveTickets["tk-1"] = "auth-7";
                                    The<Identity>().roles["core-1"] = RealmRole::MasterAdmin;
                                    SetRemoteValue("Payroll", "DiscoveryInfo", "Enabled", "1");
                                    SetRemoteValue("Payroll", "DiscoveryInfo", "AddManagers", "Show");
                                    The<RealmUsers>().connected = {{}, {}};
                                },
                            .act = AskEverything});

} // namespace
