#include "platform/interop/WebmailOAuthHelper.h"
#include "standin/control/Configuration.h"
#include "standin/control/Identity.h"
#include "standin/control/Tracking.h"
#include "standin/control/Webmail.h"
#include "tessara/identity.h"
#include "tests/support/FaultSweep.h"

namespace {

using WebmailOAuth = HostTest;

constexpr int kGmail = 0;
constexpr int kOutlook = 2;

TEST_F(WebmailOAuth, OnlyGmailAndOutlookAreAskedAbout)
{
    EXPECT_FALSE(IsMorvWebmailSecuredEnabled(1));
    EXPECT_FALSE(IsMorvWebmailSecuredEnabled(3));
    EXPECT_EQ(CallCount("_UtilGetPrivateProfileInt"), 0u);
    EXPECT_EQ(CallCount("WebmailOAuthHelperInterop::IsMorvWebmailSecuredEnabledByDCE"), 0u);

    EXPECT_TRUE(IsMorvWebmailSecuredEnabled(kGmail)) << "every switch is on when the data ini says nothing";
    EXPECT_TRUE(IsMorvWebmailSecuredEnabled(kOutlook));
}

TEST_F(WebmailOAuth, TheDataIniIsReadOnceAndTheRemoteSwitchesEachTime)
{
    SetIniValue("MORVWEBMAIL", "OUTLOOK_ENABLED", "0");
    EXPECT_FALSE(IsMorvWebmailSecuredEnabled(kOutlook));
    EXPECT_TRUE(IsMorvWebmailSecuredEnabled(kGmail));

    SetIniValue("MORVWEBMAIL", "OUTLOOK_ENABLED", "1");
    SetIniValue("MORVWEBMAIL", "ENABLED", "0");
    EXPECT_FALSE(IsMorvWebmailSecuredEnabled(kOutlook)) << "kept from the first read";
    EXPECT_TRUE(IsMorvWebmailSecuredEnabled(kGmail));
    EXPECT_EQ(CallCount("_UtilGetPrivateProfileInt"), 3u);

    The<standin::WebmailOAuth>().gmailByDce = false;
    EXPECT_FALSE(IsMorvWebmailSecuredEnabled(kGmail));
    The<standin::WebmailOAuth>().gmailByDce = true;
    The<standin::WebmailOAuth>().securedByDce = false;
    EXPECT_FALSE(IsMorvWebmailSecuredEnabled(kGmail));
}

TEST_F(WebmailOAuth, TheFeaturesSwitchInTheDataIniTurnsEveryProviderOff)
{
    SetIniValue("MORVWEBMAIL", "ENABLED", "0");
    EXPECT_FALSE(IsMorvWebmailSecuredEnabled(kGmail));
    EXPECT_FALSE(IsMorvWebmailSecuredEnabled(kOutlook));
}

TEST_F(WebmailOAuth, AnAuthorisedMailboxHasATokenThroughTheHelper)
{
    std::string token = "none";
    char email[] = "ann@example.com";
    char second[] = "x";
    EXPECT_TRUE(IsReauthorizationReq(email, kGmail));
    EXPECT_NE(GetAccessToken(email, second, token, true), WebmailOAuthHelperInterop::TokenAvailable);
    EXPECT_EQ(token, "none");

    std::string first, answer;
    EXPECT_EQ(ExecuteWebmailAuthorizationWindow(email, kGmail, first, answer), WebmailOAuthHelperInterop::Authorized);
    EXPECT_EQ(GetAccessToken(email, second, token, true), WebmailOAuthHelperInterop::TokenAvailable);
    EXPECT_EQ(token, "access-ann@example.com");
    EXPECT_FALSE(IsReauthorizationReq(email, kGmail));
    EXPECT_THAT(LastCallTo("WebmailOAuthHelperInterop::GetAccessToken"), ElementsAre(email, "x", "true"));
    EXPECT_THAT(Logged(), Each(Not(HasSubstr("access-ann"))));

    InitialiseCef();
    EXPECT_EQ(CallCount("WebmailOAuthHelperInterop::InitialiseCef"), 1u);
}

TEST_F(WebmailOAuth, ANullTextAsksForAnEmptyOne)
{
    std::string token = "none";
    EXPECT_EQ(GetAccessToken(nullptr, nullptr, token, false), WebmailOAuthHelperInterop::TokenNotAvailable);
    EXPECT_THAT(LastCallTo("WebmailOAuthHelperInterop::GetAccessToken"), ElementsAre("", "", "false"));
    EXPECT_EQ(token, "none");
}

TEST_F(WebmailOAuth, TheWebmailSignInSaysWhetherTheCompanyHasAMerchantAccount)
{
    Script("CreditCardPayment::UserHasMAS", true);
    OnCall("MorvIdentityManagerCPPWrapper::Login", [](const Values&) -> Values {
        SignIn("iam-7", "auth-7");
        return {};
    });
    EXPECT_TRUE(OrbixLoginWebMail());
    EXPECT_THAT(LastCallTo("MorvIdentityManagerCPPWrapper::Login"),
                ElementsAre("false", "true", "true", "false", "WEBMAIL"));
}

TEST_F(WebmailOAuth, AnEventListsItsParametersInKeyOrder)
{
    EXPECT_TRUE(TrackEvent("x", "Send", {{"b", "2"}, {"a", "1"}}));
    EXPECT_THAT(UsageTexts(167), ElementsAre("Event=SecuredWebmailV2,Action=Send,a=1,b=2"));

    EXPECT_FALSE(TrackEvent("x", "Send", {}));
    EXPECT_FALSE(TrackEvent("x", "", {{"a", "1"}}));
    EXPECT_FALSE(TrackEvent("", "Send", {{"a", "1"}}));
    EXPECT_THAT(UsageTexts(167), SizeIs(1));

    The<Tracking>().hasTracker = false;
    EXPECT_TRUE(TrackEvent("x", "Send", {{"a", "1"}})) << "without a tracker nothing is sent, and that is no failure";
    EXPECT_THAT(UsageTexts(167), SizeIs(1));

    The<Tracking>().hasTracker = true;
    Fail("UsageTracker::SendEvent", Fault::Exception);
    EXPECT_FALSE(TrackEvent("x", "Send", {{"a", "1"}}));
    EXPECT_THAT(LoggedErrors(), ElementsAre("Failure in tracking secured webmail events."));
}

FAULT_SWEEP(WebmailOAuth,
            {.name = "TrackEvent",
             .act =
                 [] {
                     TrackEvent("x", "Send", {{"a", "1"}});
                 }},
            {.name = "Enabled", .act = [] { IsMorvWebmailSecuredEnabled(kOutlook); }, .mayThrow = true});

} // namespace
