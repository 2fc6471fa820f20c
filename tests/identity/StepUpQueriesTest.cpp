#include "platform/windows/Bstr.h"
#include "src/foundation/Text.h"
#include "standin/control/Configuration.h"
#include "standin/control/Identity.h"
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

void AskEverything()
{
    BSTR authId = nullptr;
    getAuthId(authId);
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
}

FAULT_SWEEP(StepUpQueries, {.name = "AskEverything",
                            .arrange =
                                [] {
                                    ArrangeSignedIn();
                                    The<Identity>().liveTickets["tk-1"] = "auth-7";
                                },
                            .act = AskEverything});

} // namespace
