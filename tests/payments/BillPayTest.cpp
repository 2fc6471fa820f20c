#include "standin/control/BillPay.h"
#include "platform/windows/Heaps.h"
#include "standin/control/AuthTokens.h"
#include "standin/control/Company.h"
#include "standin/control/Preferences.h"
#include "tessara/payments.h"
#include "tests/support/FaultSweep.h"

namespace {

using BillPayBridge = HostTest;

TEST_F(BillPayBridge, TheForwardersHandTheCallersReferencesToTheManagedSideAndLetItsExceptionsThrough)
{
    OpenSDKConnection();
    EXPECT_TRUE(The<BillPay>().connected);
    std::list<std::string> paid{"Bill 12"}, scheduled{"Bill 14", "Bill 15"};
    SetPaymentSummary(paid, scheduled);
    The<BillPay>().lists[2] = {"Vendor A"};
    The<BillPay>().text = "2 scheduled";

    std::list<std::string> lists[4];
    std::string text;
    GetPaymentSummary(lists[0], lists[1], text, lists[2], lists[3]);
    EXPECT_THAT(lists[0], ElementsAre("Bill 12"));
    EXPECT_THAT(lists[1], ElementsAre("Bill 14", "Bill 15"));
    EXPECT_THAT(lists[2], ElementsAre("Vendor A"));
    EXPECT_EQ(text, "2 scheduled");
    CloseSDKConnection();
    EXPECT_FALSE(The<BillPay>().connected);

    Fail("MelioUtilInterop::OpenSDKConnection", Fault::Exception);
    EXPECT_THROW(OpenSDKConnection(), InjectedFault);
}

TEST_F(BillPayBridge, ThePendingStateIsFalseAfterAFailure)
{
    The<BillPay>().pendingSync = true;
    EXPECT_TRUE(GetPendingSyncStatus());
    Fail("MelioUtilInterop::GetPendingSyncStatus", Fault::Exception);
    EXPECT_FALSE(GetPendingSyncStatus());
    EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("Melio:: Exception in GetPendingSyncStatus")));
}

TEST_F(BillPayBridge, TheTokenIsCopiedFromTheStoreAndNeverLogged)
{
    EXPECT_EQ(TakeLocal(GetSimpleAuthTokenForMelio()), "");
    The<AuthTokens>().byService["MelioService"] = "tok-5521-secret";
    The<AuthTokens>().byService["OtherService"] = "other";
    EXPECT_EQ(TakeLocal(GetSimpleAuthTokenForMelio()), "tok-5521-secret");

    Fail("SimpleAuthTokenStore::GetSimpleAuthToken", Fault::Exception);
    EXPECT_EQ(TakeLocal(GetSimpleAuthTokenForMelio()), "<null>");
    EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("Melio:: Exception in GetSimpleAuthTokenForMelio")));
    EXPECT_THAT(Logged(), Not(Contains(HasSubstr("tok-5521"))));
}

TEST_F(BillPayBridge, TheFeatureIsMarkedUsedOnce)
{
    struct Case
    {
        std::optional<std::string> stored;
        const char* logged;
        bool writes;
    };
    OpenCompany();
    for (const Case& test :
         {Case{std::nullopt, "is NOT SET", true}, Case{"TRUE", "is SET", false}, Case{"yes", "is NOT SET", true}})
    {
        SCOPED_TRACE(test.stored.value_or("<none>"));
        if (test.stored)
            SetCompanyPreference("MelioIsFeatureUsed", *test.stored);
        ClearLog();
        ClearJournal();
        MelioSetDbPreference();
        EXPECT_THAT(Logged(),
                    ElementsAre(HasSubstr("Melio : Preference flag 'MelioIsFeatureUsed' " + std::string(test.logged))));
        EXPECT_EQ(CallCount("PrefsTag::WriteDBPreferences"), test.writes ? 1u : 0u);
        EXPECT_EQ(CompanyPreference("MelioIsFeatureUsed"), test.writes ? "TRUE" : test.stored);
    }
}

FAULT_SWEEP(BillPay, {.name = "TokenAndMark",
                      .arrange =
                          [] {
                              OpenCompany();
                              The<AuthTokens>().byService["MelioService"] = "token";
                          },
                      .act =
                          [] {
                              LocalFree(GetSimpleAuthTokenForMelio());
                              GetPendingSyncStatus();
                              MelioSetDbPreference();
                          }});

} // namespace
