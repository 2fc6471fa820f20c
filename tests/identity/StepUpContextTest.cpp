// The step-up context that an app-shell plug-in asks for, through the export, against the configuration, the
// signed-in identity user and the company's realm.

#include "src/foundation/Json.h"
#include "standin/control/Configuration.h"
#include "standin/control/Identity.h"
#include "standin/control/TemplateUploads.h"
#include "standin/control/Users.h"
#include "tessara/identity.h"
#include "tests/support/FaultSweep.h"

#include <ostream>

namespace {

using StepUpContext = HostTest;

const char* const kSection = "PluginStepUp";
const char* const kGroup = "Payroll";

struct Request
{
    const char* extraMembers = "";
    const char* payrollRfaUrl = "";
    const char* offeringId = "";
    bool hideRfa = false;
};

// What the caller has afterwards. The outputs start as "untouched" and true, to show whether they were written.
struct Answer
{
    bool result = false;
    std::string context, redirectTarget, pluginId;
    bool modal = true;

    bool operator==(const Answer&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Answer& answer)
    {
        return out << "{result " << answer.result << ", context \"" << answer.context << "\", redirect target \""
                   << answer.redirectTarget << "\", plug-in id \"" << answer.pluginId << "\", modal " << answer.modal
                   << "}";
    }
};

// A refusal that writes none of the outputs.
const Answer kNothingWritten{.context = "", .redirectTarget = "untouched", .pluginId = "untouched"};

Answer AskForContext(const Request& request = {})
{
    _bstr_t context("untouched"), redirectTarget("untouched"), pluginId("untouched");
    Answer answer;
    answer.result = GetPluginContext(context, redirectTarget, pluginId, kSection, request.extraMembers, kGroup,
                                     request.payrollRfaUrl, request.offeringId, answer.modal, request.hideRfa);
    answer.context = static_cast<const char*>(context);
    answer.redirectTarget = static_cast<const char*>(redirectTarget);
    answer.pluginId = static_cast<const char*>(pluginId);
    return answer;
}

void Configure(const char* key, const char* value)
{
    SetRemoteValue(kSection, kGroup, key, value);
}

// The owner, signed in with a verified phone, a member of the company's realm, with identity-manager tokens.
void ArrangeOwnerInRealm()
{
    OpenCompanyWithRealms("core-1", "core-1", "");
    SignIn("iam-7", "auth-7");
    The<Identity>().roles["core-1"] = RealmRole::Member;
    The<TemplateUploads>().storedTokens = "tok-1";
}

void LogInAsClerk()
{
    AddUser({.name = "Clerk"});
    LogIn("Clerk");
}

const std::string kDefaultTail = ",\"WindowType\":\"MODAL\",\"ICO\":\"1\",\"RFAShowEducationPopUp\":\"false\","
                                 "\"RFAPointOfNeed\":\"\",\"RFAUrlForPayroll\" : \"https://download.pellion.com/"
                                 "http.pellion/TovraMFA/RunPayrollTovraMFA.html?\"}";

TEST_F(StepUpContext, WithoutConfigurationTheOwnerGetsTheDefaults)
{
    ArrangeOwnerInRealm();
    Answer answer = AskForContext({.offeringId = "caller.offering"});
    EXPECT_TRUE(answer.result);
    EXPECT_EQ(answer.context, "{\"URLQPARAMS\" : \"offering_id=caller.offering&ravu_identifier_first=true&"
                              "forceStepUpChallenge=true\",\"Title\":\"Pellion Account\",\"AUTHREQD\":\"1\"" +
                                  kDefaultTail);
    EXPECT_TRUE(answer.modal);
    EXPECT_EQ(answer.redirectTarget, "");
    EXPECT_EQ(answer.pluginId, "");
    EXPECT_THAT(Logged(), Each(Not(HasSubstr("tok-1")))) << "the tokens are only looked at";

    The<TemplateUploads>().storedTokens.clear();
    answer = AskForContext();
    EXPECT_THAT(answer.context, StartsWith("{\"URLQPARAMS\" : \"offering_id=Pellion.morvane.desktop&"));
    EXPECT_THAT(answer.context, HasSubstr(",\"AUTHREQD\":\"0\""));
}

TEST_F(StepUpContext, EveryConfiguredValueTakesItsPlaceInOrder)
{
    OpenCompanyWithRealms("", "", "");
    for (const auto& [key, value] : std::map<const char*, const char*>{
             {"PreMFAWidth", "400"},
             {"PreMFAHeight", "300"},
             {"MFAWidth", "500"},
             {"MFAHeight", "600"},
             {"Title", "Payroll sign-in"},
             {"RFAUrl", "https://rfa.example/ask?"},
             {"IsModalFlow", "0"},
             {"IsCollectNoStepUp", "0"},
             {"RFAShowEducationPopUp", "true"},
             {"RFAPointOfNeed", "payroll"},
             {"RFAUrlForPayroll", "https://pay.example/rfa"},
             {"OfferingIdForQParam", "configured.offering"},
             {"TargetPluginStepUpWithRedirection", "https://plugin.example/back?"},
             {"PluginId", "plugin-5"},
         })
        Configure(key, value);

    const Answer answer = AskForContext(
        {.extraMembers = ",\"Extra\":\"1\"", .payrollRfaUrl = "https://caller/payroll", .offeringId = "caller"});
    EXPECT_TRUE(answer.result);
    EXPECT_EQ(answer.context,
              "{\"URLQPARAMS\" : \"offering_id=configured.offering&ravu_identifier_first=true&"
              "forceStepUpChallenge=true\",\"PreMFAWidth\":\"400\",\"PreMFAHeight\":\"300\",\"MFAWidth\":\"500\","
              "\"MFAHeight\":\"600\",\"Title\":\"Payroll sign-in\",\"AUTHREQD\":\"0\",\"Extra\":\"1\","
              "\"RFAUrl\":\"https://rfa.example/ask?mfaparam = SignUp&\",\"WindowType\":\"MDI\",\"ICO\":\"0\","
              "\"RFAShowEducationPopUp\":\"true\",\"RFAPointOfNeed\":\"payroll\","
              "\"RFAUrlForPayroll\" : \"https://pay.example/rfa\"}")
        << "no realm asks for a sign-up, blanks and all";
    EXPECT_FALSE(answer.modal);
    EXPECT_EQ(answer.redirectTarget, "https://plugin.example/back?mfaparam = SignUp&");
    EXPECT_EQ(answer.pluginId, "plugin-5");
}

TEST_F(StepUpContext, TheSignInStepFollowsTheUsersState)
{
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        const char* step;
    };
    const Case cases[] = {
        {"no realm", [] { OpenCompanyWithRealms("", "", ""); }, "mfaparam = SignUp&"},
        {"signed out", [] { SignOut(); }, "mfaparam=Signin&"},
        {"in the realm", [] {}, ""},
        {"outside the realm", [] { The<Identity>().roles.clear(); }, "mfaparam=LinkAccount&"},
        {"no phone", [] { The<Identity>().phoneCount = 0; }, "mfaparam=AddPhone&"},
        {"unverified phone", [] { The<Identity>().phoneStatus = 5; }, "mfaparam=VerifyPhone&"},
    };
    for (const Case& expected : cases)
    {
        The<Identity>() = Identity();
        ArrangeOwnerInRealm();
        Configure("TargetPluginStepUpWithRedirection", "back?");
        expected.arrange();
        const Answer answer = AskForContext();
        EXPECT_TRUE(answer.result) << expected.name;
        EXPECT_EQ(answer.redirectTarget, std::string("back?") + expected.step) << expected.name;
    }
}

TEST_F(StepUpContext, OnlyTheOwnerAndTheRealmsMembersGetAContext)
{
    ArrangeOwnerInRealm();
    EXPECT_THAT(AskForContext().context, Not(HasSubstr("RFAShowRFA")));
    EXPECT_THAT(AskForContext({.hideRfa = true}).context, HasSubstr(",\"RFAShowRFA\":\"false\""));

    LogInAsClerk();
    EXPECT_THAT(AskForContext().context, HasSubstr(",\"ICO\":\"1\",\"RFAShowRFA\":\"false\",\"RFAShowEducationPopUp\""))
        << "a member who is not the owner is not offered the request for access";

    The<Identity>().roles.clear();
    Configure("PluginId", "plugin-5");
    const Answer outsider = AskForContext();
    EXPECT_FALSE(outsider.result);
    EXPECT_EQ(outsider.context, "");
    EXPECT_EQ(outsider.pluginId, "untouched");
    EXPECT_TRUE(outsider.modal);
    EXPECT_THAT(Logged(Util::kLogInformation),
                Contains("Not returning context for this user since condition is not satisfied"));
}

TEST_F(StepUpContext, TheSwitchForNonAdministratorsDeniesEveryone)
{
    ArrangeOwnerInRealm();
    Configure("IsRFRAEnabledForNonAdmin", "1");
    Configure("PluginId", "plugin-5");
    EXPECT_EQ(AskForContext(), kNothingWritten);
}

TEST_F(StepUpContext, ACustomContextIsGivenAsConfiguredToAnyone)
{
    ArrangeOwnerInRealm();
    LogInAsClerk();
    The<Identity>().roles.clear();
    Configure("UseCustomContext", "1");
    Configure("IsRFRAEnabledForNonAdmin", "1");
    Configure("PluginId", "plugin-5");
    Configure("TargetPluginStepUpWithRedirection", "back?");
    const char* custom = "{\"Raw\":\"a\\\"b\", \"n\": 1}";
    SetRemoteValue(kSection, "CustomContextString", custom);

    const Answer answer = AskForContext();
    EXPECT_TRUE(answer.result);
    EXPECT_EQ(answer.context, custom);
    EXPECT_EQ(answer.redirectTarget, "back?mfaparam=LinkAccount&");
    EXPECT_EQ(answer.pluginId, "plugin-5");
    EXPECT_FALSE(answer.modal);
}

// Values from configuration and from the caller are escaped, so the context stays one JSON document whatever they
// hold; the caller's extra members are JSON already and go in as they are.
TEST_F(StepUpContext, ValuesThatHoldQuotesOrControlCharactersAreEscaped)
{
    ArrangeOwnerInRealm();
    Configure("Title", "Say \"hi\" \\ bye\n\x01");
    Configure("RFAPointOfNeed", "a/b");
    const Answer answer = AskForContext({.extraMembers = ",\"Extra\":{\"x\":\"1\"}",
                                         .payrollRfaUrl = "https://caller/\"pay\"",
                                         .offeringId = "off\"ering"});
    ASSERT_TRUE(answer.result);
    EXPECT_THAT(answer.context, HasSubstr(",\"Title\":\"Say \\\"hi\\\" \\\\ bye\\n\\u0001\""));
    EXPECT_THAT(answer.context, HasSubstr(",\"RFAPointOfNeed\":\"a/b\"")) << "a slash stays as it was";

    const auto tree = ReadJson(answer.context);
    EXPECT_EQ(tree.get<std::string>("Title"), "Say \"hi\" \\ bye\n\x01");
    EXPECT_EQ(tree.get<std::string>("RFAUrlForPayroll"), "https://caller/\"pay\"");
    EXPECT_EQ(tree.get<std::string>("URLQPARAMS"),
              "offering_id=off\"ering&ravu_identifier_first=true&forceStepUpChallenge=true");
    EXPECT_EQ(tree.get<std::string>("Extra.x"), "1");
}

TEST_F(StepUpContext, AContextThatBreaksOffIsNotHandedOut)
{
    ArrangeOwnerInRealm();
    Configure("PluginId", "plugin-5");
    Fail("MorvIdentityManagerCPPWrapper::GetOauthTokens", Fault::Exception);
    const Answer answer = AskForContext();
    EXPECT_FALSE(answer.result);
    EXPECT_EQ(answer.context, "");
    EXPECT_EQ(answer.pluginId, "untouched");
    EXPECT_THAT(LoggedErrors(), Contains("Unable to contruct plugincontext"));
}

TEST_F(StepUpContext, AFailureOutsideTheBuildEmptiesEveryOutput)
{
    ArrangeOwnerInRealm();
    Fail("IDBFileMgr::GetRealmId", Fault::Exception);
    EXPECT_EQ(AskForContext(), (Answer{.context = "", .redirectTarget = "", .pluginId = "", .modal = false}));
    EXPECT_THAT(LoggedErrors(), Contains("GetPluginContext in StepUpContext has failed to execute"));
}

FAULT_SWEEP(StepUpContext, {.name = "AskForContext",
                            .arrange =
                                [] {
                                    ArrangeOwnerInRealm();
                                    Configure("RFAUrl", "https://rfa.example/ask?");
                                    Configure("PluginId", "plugin-5");
                                },
                            .act = [] { AskForContext(); },
                            .mayThrow = true});

} // namespace
