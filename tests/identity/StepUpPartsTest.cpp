// The pieces of a step-up, each on its own: the tracker, the window's context, the user, the realm and the ticket.

#include "src/identity/stepup/CurrentRealm.h"
#include "src/identity/stepup/ElevatedSession.h"
#include "src/identity/stepup/StepUpConfig.h"
#include "src/identity/stepup/StepUpWindow.h"
#include "src/identity/stepup/TovraUser.h"
#include "src/identity/stepup/TrackerSupport.h"

#include "standin/control/Configuration.h"
#include "standin/control/Identity.h"
#include "standin/control/Tracking.h"
#include "tests/support/FaultSweep.h"

#include <boost/property_tree/json_parser.hpp>

#include <functional>
#include <sstream>

namespace {

using StepUpParts = HostTest;

TEST_F(StepUpParts, TheTrackerWritesOneFormForEachKindOfMessage)
{
    TrackerSupport tracker("api", "t-1");
    tracker.requestingSource = "src";
    tracker.authId = "auth-7";
    tracker.signedIn = true;
    tracker.result = "r";
    tracker.trackEvent(TrackerSupport::Entering, "in", true);
    tracker.trackEvent(TrackerSupport::Error, "short", false);
    tracker.trackEvent(TrackerSupport::Warning, "long", true);
    tracker.pluginContext = true;
    tracker.elevatedTicket = kTicketPlaceholder;
    tracker.trackEvent(TrackerSupport::Info, "plugin", true);
    tracker.trackEvent(TrackerSupport::Leaving, "out", false);
    tracker.trackEvent(TrackerSupport::Info, "", true);

    const std::string head = "Function = MorvDT Step Up, RequestingSource = src, MessageType = ";
    EXPECT_THAT(UsageTexts(242),
                ElementsAre(head + "3, APIName = api, TID = t-1, Message = in",
                            head + "2, APIName = api, TID = t-1, AuthID = auth-7, Message = short",
                            head +
                                "1, APIName = api, TID = t-1, Context = MorvDT, IsConfigAvailable = NO, "
                                "IsStepUpEnabled = NO, SignedIn = YES, AuthId = auth-7, IsElevatedBeforeStepUp = NO, "
                                "Result = r,  Message = long",
                            head + "0, APIName = api, TID = t-1, Context = PLUGIN, AuthID = auth-7, "
                                   "ElevatedTicket = ET Placeholder, Message = plugin",
                            head + "4, APIName = api, TID = t-1, Message = out"));
    EXPECT_THAT(Logged(Util::kLogInformation), ElementsAre("StepUp Entering " + UsageTexts(242)[0], UsageTexts(242)[3],
                                                           "StepUp Leaving " + UsageTexts(242)[4]));
    EXPECT_THAT(LoggedErrors(), ElementsAre(UsageTexts(242)[1]));
    EXPECT_THAT(Logged(Util::kLogWarning), ElementsAre(UsageTexts(242)[2]));
}

TEST_F(StepUpParts, EachTrackerHasItsOwnTransactionId)
{
    const TrackerSupport first("a");
    const TrackerSupport second("a");
    EXPECT_EQ(first.tid.Length(), 36u);
    EXPECT_NE(first.tid, second.tid);
}

boost::property_tree::ptree Context(TovraMFAUI& ui, bool signedIn)
{
    TrackerSupport tracker("api", "t-1");
    Util::TString text;
    ui.buildPluginContext(text, signedIn, "https://page.test/a", "auth-7", tracker);
    EXPECT_EQ(text.c_str()[text.Length() - 1], '\n');
    std::istringstream stream(text.c_str());
    boost::property_tree::ptree context;
    boost::property_tree::read_json(stream, context);
    return context;
}

TEST_F(StepUpParts, TheWindowsContextNamesThePagesInOrder)
{
    TovraMFAAndCloseUI ui(true, true, "");
    ui.customPluginContext = R"({"a":1})";
    const auto signedOut = Context(ui, false);
    std::vector<std::string> members;
    for (const auto& [name, value] : signedOut)
        members.push_back(name);
    EXPECT_THAT(members, ElementsAre("MFAPluginTitle", "PreMFAURL", "MFAURL", "CustomPluginContext"));
    EXPECT_EQ(signedOut.get<std::string>("MFAPluginTitle"), "Phone Verification");
    EXPECT_EQ(signedOut.get<std::string>("PreMFAURL"),
              "https://download.pellion.com/http.pellion/TovraMFA/premfacheck.html?CheckU=1&userId=auth-7"
              "&PID=TovraMFAPlugin&tid=t-1");
    EXPECT_EQ(signedOut.get<std::string>("CustomPluginContext"), R"({"a":1})");
    EXPECT_FALSE(Context(ui, true).get_child_optional("PreMFAURL"));
}

TEST_F(StepUpParts, ABlankPluginIdIsTheConfiguredOneOfEachKindOfWindow)
{
    TovraMFAAndCloseUI closing(true, true, nullptr);
    TovraMFARedirectUI redirecting(false, true, nullptr);
    Util::TString id;
    closing.pluginId = " \t ";
    EXPECT_TRUE(closing.getPluginId(id));
    EXPECT_EQ(id, "TovraMFAPlugin");
    EXPECT_TRUE(redirecting.getPluginId(id));
    EXPECT_EQ(id, "TovraMFAAndRedirectPlugin");

    SetRemoteValue("StepUp", "TovraMFAPluginID", "closing-7");
    SetRemoteValue("StepUp", "TovraMFAAndRedirectPluginID", "redirecting-7");
    EXPECT_TRUE(closing.getPluginId(id));
    EXPECT_EQ(id, "closing-7");
    EXPECT_TRUE(redirecting.getPluginId(id));
    EXPECT_EQ(id, "redirecting-7");
    redirecting.pluginId = "  mine ";
    EXPECT_TRUE(redirecting.getPluginId(id));
    EXPECT_EQ(id, "mine");
}

TEST_F(StepUpParts, OnlyAZeroTurnsThePreSignInCheckOff)
{
    const std::pair<const char*, bool> cases[] = {
        {R"({"AUTHREQD":"0"})", false}, {R"({"AUTHREQD":"false"})", true}, {R"({"x":{"AUTHREQD":"0"}})", true}};
    for (const auto& [context, checked] : cases)
    {
        TovraMFARedirectUI ui(false, true, nullptr);
        ui.customPluginContext = context;
        TrackerSupport tracker("api");
        Util::TString query = "stale";
        ui.getCustomQueryStringParams(query, tracker);
        EXPECT_EQ(query, "") << context;
        EXPECT_EQ(ui.authRequired, checked) << context;
        EXPECT_FALSE(ui.ico) << context;
    }
}

TEST_F(StepUpParts, ThePhoneCountTrustsOnlyVerifiedPhones)
{
    OpenCompanyWithRealms("core-1", "core-1", "");
    SignIn("iam-7", "auth-7");
    struct Case
    {
        unsigned short count;
        ULONG status;
        int expected;
        bool unverified;
    };
    for (const Case& phones : {Case{0, 27, 0, false}, Case{2, 27, 2, false}, Case{2, 5, 0, true}, Case{0, 5, 0, false}})
    {
        The<Identity>().phoneCount = phones.count;
        The<Identity>().phoneStatus = phones.status;
        TovraUser user;
        ASSERT_TRUE(user.loadUserDetails(false));
        EXPECT_EQ(user.getRegisteredPhoneCount(true), phones.expected) << phones.count << "/" << phones.status;
        EXPECT_EQ(user.hasUnverifiedPhone, phones.unverified) << phones.count << "/" << phones.status;
    }
    Fail("CStepUpInteropHelper::getRegisteredPhoneCount");
    TovraUser user;
    user.loadUserDetails(false);
    EXPECT_EQ(user.getRegisteredPhoneCount(true), -1);
}

TEST_F(StepUpParts, AnIdentityWithoutAHeaderLoadsAsNotSignedIn)
{
    The<Identity>().iamUserId = "iam-7";
    TovraUser user;
    EXPECT_TRUE(user.loadUserDetails(false));
    EXPECT_FALSE(user.signedIn);
    EXPECT_EQ(user.authId, "");

    TrackerSupport tracker("api");
    EXPECT_FALSE(user.isStepUpAllowedForLoggedInTovraUser(tracker, true));
    EXPECT_EQ(user.eligibilityCode, 6);
    EXPECT_THAT(UsageTexts(242).back(), testing::EndsWith("User Failed User Eligibility criteria. Error Code = 6"));
}

TEST_F(StepUpParts, AUserIsSignedInWithAnIdAndAHeaderAndLoadsWithAnAuthId)
{
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        bool loaded;
        bool signedIn;
        const char* authId;
    };
    const Case cases[] = {
        {"nobody", [] {}, true, false, ""},
        {"signed in", [] { SignIn("iam-7", "auth-7"); }, true, true, "auth-7"},
        {"without an auth id", [] { SignIn("iam-7", ""); }, false, true, ""},
    };
    for (const Case& expected : cases)
    {
        SignOut();
        expected.arrange();
        TovraUser user;
        // What an earlier question left behind does not survive a load.
        user.eligibilityCode = 0;
        user.registeredPhoneCount = 3;
        user.hasUnverifiedPhone = true;
        EXPECT_EQ(user.loadUserDetails(true), expected.loaded) << expected.name;
        EXPECT_EQ(user.signedIn, expected.signedIn) << expected.name;
        EXPECT_EQ(user.authId, expected.authId) << expected.name;
        EXPECT_TRUE(user.oauthHeaderFlag) << expected.name;
        EXPECT_EQ(user.eligibilityCode, -1) << expected.name;
        EXPECT_EQ(user.registeredPhoneCount, -1) << expected.name;
        EXPECT_FALSE(user.hasUnverifiedPhone) << expected.name;
    }

    SignIn("iam-7", "auth-7");
    Fail("MorvIdentityManagerCPPWrapper::GetUserAuthID", Fault::Exception);
    TovraUser user;
    EXPECT_FALSE(user.loadUserDetails(false));
    EXPECT_FALSE(user.signedIn);
    EXPECT_EQ(user.iamUserId, "");
    EXPECT_EQ(user.eligibilityCode, 10);
    EXPECT_THAT(LoggedErrors(), ElementsAre("StepUp TovraUser Exception in loadUserDetails"));
}

TEST_F(StepUpParts, TheSteppedUpQuestionCarriesTheConfiguredLevelAndTheRealmKind)
{
    OpenCompanyWithRealms("payments-2", "core-1", "payments-2");
    SignIn("iam-7", "auth-7");
    SetRemoteValue("StepUp", "DefaultStepUpLevel", "40");
    The<Identity>().steppedUp = true;
    The<Identity>().steppedUpLevel = 40;
    TovraUser user;
    ASSERT_TRUE(user.loadUserDetails(false));

    EXPECT_TRUE(user.isSteppedUp());
    EXPECT_THAT(LastCallTo("CStepUpInteropHelper::isSteppedUp"), ElementsAre("iam-7", "", "true", "40"));
    The<Identity>().steppedUpLevel = 30;
    EXPECT_FALSE(user.isSteppedUp()) << "stepped up below the level asked for";

    Fail("CStepUpInteropHelper::isSteppedUp", Fault::Exception);
    The<Identity>().steppedUpLevel = 40;
    EXPECT_FALSE(user.isSteppedUp());
    EXPECT_THAT(LoggedErrors(), ElementsAre("StepUp TovraUser isSteppedUp Failed "));
}

TEST_F(StepUpParts, TheEligibleUserTypeChoosesTheRealmTest)
{
    OpenCompanyWithRealms("core-1", "core-1", "");
    SignIn("iam-7", "auth-7");
    The<Identity>().roles["core-1"] = RealmRole::Admin;
    const std::tuple<const char*, bool, int> cases[] = {{"0", true, 0},  {"99", true, 0}, {"7", false, 2},
                                                        {"1", false, 2}, {"2", true, 0},  {"3", true, 0}};
    for (const auto& [type, allowed, code] : cases)
    {
        SetRemoteValue("StepUp", "StepUpEligibleUserType", type);
        TovraUser user;
        user.loadUserDetails(false);
        TrackerSupport tracker("api");
        EXPECT_EQ(user.isStepUpAllowedForLoggedInTovraUser(tracker, false), allowed) << type;
        EXPECT_EQ(user.eligibilityCode, code) << type;
    }
    EXPECT_EQ(CallCount("KivraHelper::IsUserMasterAdminOfRealm"), 1u);
    EXPECT_EQ(CallCount("KivraHelper::SetOauthHeader"), 3u) << "a fresh header before each question";
}

TEST_F(StepUpParts, APhoneIsNeededOnlyWhenItIsMandatory)
{
    OpenCompanyWithRealms("core-1", "core-1", "");
    SignIn("iam-7", "auth-7");
    The<Identity>().phoneCount = 0;
    for (const auto& [mandatory, passes] : {std::pair{"0", true}, {"2", true}, {"1", false}})
    {
        SetRemoteValue("StepUp", "IsPhoneMandatory", mandatory);
        TovraUser user;
        user.loadUserDetails(false);
        TrackerSupport tracker("api");
        EXPECT_EQ(user.checkPhoneOnFile(tracker), passes) << mandatory;
        EXPECT_EQ(user.registeredPhoneCount, 0);
        EXPECT_THAT(UsageTexts(242).back(), testing::EndsWith("User does not have phone on file before step up"));
    }
}

TEST_F(StepUpParts, TheRealmIsTheCoreOneThenThePaymentsOne)
{
    struct Case
    {
        const char* file;
        const char* realm;
        bool core;
        const char* asset;
    };
    const Case cases[] = {{"c", "c", true, "Pellion.morvane.desktop"},
                          {"p", "p", false, "Pellion.payments.signin"},
                          {"x", "", false, ""},
                          {"", "", false, ""}};
    OpenCompanyWithRealms("", "c", "p");
    for (const Case& expected : cases)
    {
        OpenCompanyWithRealms(expected.file, "c", "p");
        const CurrentRealm realm;
        EXPECT_EQ(realm.realmId, expected.realm) << expected.file;
        EXPECT_EQ(realm.isCoreRealm, expected.core) << expected.file;
        EXPECT_EQ(realm.assetId, expected.asset) << expected.file;
    }
    EXPECT_THAT(Logged(), Contains("Tovra StepUp Core Realm not available on file. Trying with payments realm"));
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("Tovra StepUp Unable to match Realm with Core or Payment Realm. Cannot proceed",
                            "Tovra StepUp No Realm available on file. Cannot proceed"));
}

TEST_F(StepUpParts, AFailedRealmReadCountsAsNoRealm)
{
    OpenCompanyWithRealms("c", "c", "p");
    for (const Fault fault : {Fault::Status, Fault::Exception})
    {
        Fail("IDBFileMgr::GetRealmId", fault);
        const CurrentRealm realm;
        EXPECT_FALSE(realm.available());
        EXPECT_FALSE(realm.isCoreRealm);
        EXPECT_EQ(realm.assetId, "");
    }
    EXPECT_THAT(LoggedErrors(), ElementsAre("Tovra StepUp No Realm available on file. Cannot proceed",
                                            "Failed in CurrentRealm constructor. No Realm information available"));
}

TEST_F(StepUpParts, ARevokedTicketIsForgottenAndARefusedOneKept)
{
    SignIn("iam-7", "auth-7");
    The<Identity>().liveTickets["t-1"] = "auth-7";
    ElevatedSession session("t-1", "iam-7", "auth-7", true);

    EXPECT_TRUE(session.isTicketSteppedUpForUser(false));
    Fail("CStepUpInteropHelper::revokeTicketForUser");
    EXPECT_FALSE(session.revokeTicketForUser(true));
    EXPECT_EQ(session.elevatedTicket, "t-1");
    EXPECT_TRUE(session.oneTimeTicket);
    ClearFaults();
    EXPECT_TRUE(session.revokeTicketForUser(true));
    EXPECT_EQ(session.elevatedTicket, "");
    EXPECT_FALSE(session.oneTimeTicket);
    // The empty ticket is still asked about.
    EXPECT_FALSE(session.isTicketSteppedUpForUser(true));
    EXPECT_THAT(LastCallTo("CStepUpInteropHelper::isTicketSteppedUpForUser"),
                ElementsAre("iam-7", "<null>", "true", "", "auth-7"));
    for (const auto& text : Logged())
        EXPECT_THAT(text, Not(HasSubstr("t-1")));
}

TEST_F(StepUpParts, TheTicketCallsLogTheServicesStatusAndCatchTheirFailures)
{
    SignIn("iam-7", "auth-7");
    struct Case
    {
        bool revoke;
        const char* ticket;
        const char* fault; // fails every call of that name
        bool answer;
        Util::LogKind kind;
        const char* line;
    };
    const Case cases[] = {
        {false, "t-1", nullptr, true, Util::kLogInformation,
         "isTicketSteppedUpForUser returned true. Ticket is stepped up"},
        {false, "gone", nullptr, false, Util::kLogInformation,
         "isTicketSteppedUpForUser returned false. Detail Status Code = 401"},
        {false, "t-1", "SysAllocStringLen", false, Util::kLogError, "StepUp: isTicketSteppedUpForUser Failed "},
        {true, "gone", nullptr, false, Util::kLogError, "StepUp: revokeTicketForUser Failed.  Status Code = 404"},
        {true, "t-1", "SysAllocStringLen", false, Util::kLogError, "StepUp: revokeTicketForUser Failed "},
        {true, "t-1", nullptr, true, Util::kLogInformation, "StepUp: revokeTicketForUser Returned.  Status Code = 0"},
    };
    for (const Case& each : cases)
    {
        The<Identity>().liveTickets["t-1"] = "auth-7";
        ElevatedSession session(each.ticket, "iam-7", "auth-7", true);
        if (each.fault)
            Fail(each.fault);
        const bool answer = each.revoke ? session.revokeTicketForUser(false) : session.isTicketSteppedUpForUser(false);
        ClearFaults();
        EXPECT_EQ(answer, each.answer) << each.line;
        EXPECT_EQ(Logged().back(), each.line);
        EXPECT_EQ(Logged(each.kind).back(), each.line);
        EXPECT_EQ(session.elevatedTicket, each.revoke && each.answer ? "" : each.ticket) << each.line;
        EXPECT_EQ(session.oneTimeTicket, !(each.revoke && each.answer)) << each.line;
    }
    EXPECT_THAT(Logged(), Contains("StepUp: Entered isTicketSteppedUpForUser"));
    EXPECT_THAT(Logged(), Contains("StepUp: Entered revokeTicketForUser"));
}

TEST_F(StepUpParts, SettingsFallBackOnlyWhenEmptyAndDiscoveryNeedsItsSwitch)
{
    ULONG status = 9;
    EXPECT_TRUE(StepUpConfig::isAddPolicyDuringCollection(false, false, status));
    EXPECT_FALSE(StepUpConfig::isAddPolicyDuringCollection(false, true, status));
    EXPECT_TRUE(StepUpConfig::isAddPolicyDuringCollection(true, false, status));
    SetRemoteValue("StepUp", "AddPolicyDuringCollection", "0");
    EXPECT_FALSE(StepUpConfig::isAddPolicyDuringCollection(true, false, status));
    EXPECT_TRUE(StepUpConfig::isAddPolicyDuringCollection(false, false, status));

    Util::TString nudge;
    SetRemoteValue("Home", "DiscoveryInfo", "NoPhone", "phone-card");
    EXPECT_FALSE(StepUpConfig::getDiscoveryForFlow("Home", "NoPhone", "fallback", nudge));
    EXPECT_EQ(nudge, "");
    SetRemoteValue("Home", "DiscoveryInfo", "Enabled", "1");
    EXPECT_TRUE(StepUpConfig::getDiscoveryForFlow("Home", "NoPhone", "fallback", nudge));
    EXPECT_EQ(nudge, "phone-card");
    EXPECT_TRUE(StepUpConfig::getDiscoveryForFlow("Home", "LinkUser", "fallback", nudge));
    EXPECT_EQ(nudge, "fallback");

    Fail("DCE::GetValue2", Fault::Exception);
    ULONG level = 0;
    EXPECT_FALSE(StepUpConfig::getDefaultStepUpLevel(level, status));
    EXPECT_EQ(level, 30u);
    EXPECT_EQ(status, 1u);
    EXPECT_EQ(StepUpConfig::getEligibleUserType(), 99u);
    Fail("KillSwitchHelper::IsFeatureEnabled", Fault::Exception);
    EXPECT_FALSE(StepUpConfig::isStepUpEnabled());
    EXPECT_THAT(LoggedErrors(), Contains("StepUp Failed to read StepUp Config KillSwitch"));
}

// A member of a company whose file is in its payments realm, judged as an administrator of that realm.
void JudgeAPaymentsRealmAdmin()
{
    TovraUser user;
    user.loadUserDetails(false);
    user.isSteppedUp();
    TrackerSupport tracker("api");
    user.isStepUpAllowedForLoggedInTovraUser(tracker, true);
}

FAULT_SWEEP(StepUpUser, {.name = "PaymentsRealmAdmin",
                         .arrange =
                             [] {
                                 OpenCompanyWithRealms("payments-2", "core-1", "payments-2");
                                 SignIn("iam-7", "auth-7");
                                 SetRemoteValue("StepUp", "StepUpEligibleUserType", "2");
                                 SetRemoteValue("StepUp", "IsPhoneMandatory", "1");
                                 The<Identity>().roles["payments-2"] = RealmRole::Admin;
                             },
                         .act = JudgeAPaymentsRealmAdmin});

} // namespace
