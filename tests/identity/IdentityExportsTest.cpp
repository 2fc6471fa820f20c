#include "standin/control/Company.h"
#include "standin/control/Identity.h"
#include "standin/control/TemplateUploads.h"
#include "standin/control/Users.h"
#include "tessara/identity.h"
#include "tests/support/FaultSweep.h"

#include <cstring>

namespace {

using IdentityExports = HostTest;

TEST_F(IdentityExports, TheRealmIdIsEmptyWithoutAFileAndNullWhenItsReadFails)
{
    EXPECT_EQ(TakeLocal(GetRealmId()), "") << "no company open";
    OpenCompanyWithRealms("realm-9", "", "");
    EXPECT_EQ(TakeLocal(GetRealmId()), "realm-9");
    Fail("IDBFileMgr::GetRealmId");
    EXPECT_EQ(GetRealmId(), nullptr);
}

TEST_F(IdentityExports, TheOwnerAndTheSignedInUserAreReadAfreshEachTime)
{
    OpenCompany();
    EXPECT_EQ(IsAdminUser(), 1);
    AddUser({.name = "Clerk"});
    LogIn("Clerk");
    EXPECT_EQ(IsAdminUser(), 0);

    EXPECT_EQ(TakeLocal(GetIAMUserId()), "") << "allocated, though nobody is signed in";
    SignIn("iam-7", "auth-7");
    EXPECT_EQ(TakeLocal(GetIAMUserId()), "iam-7");
}

TEST_F(IdentityExports, TokensExistOnlyWhenTheManagerGivesSomeText)
{
    std::string tokens = "old";
    EXPECT_FALSE(CheckIdentityManagerOAuthTokensExist());
    EXPECT_FALSE(GetIdentityManagerOAuthTokens(tokens));
    EXPECT_EQ(tokens, "");

    Script("MorvIdentityManagerCPPWrapper::GetOauthTokens", true);
    EXPECT_FALSE(CheckIdentityManagerOAuthTokensExist()) << "a success with no text";
    EXPECT_TRUE(GetIdentityManagerOAuthTokens(tokens)) << "passed on as the manager says";

    ClearFaults();
    The<TemplateUploads>().storedTokens = "tok-1";
    EXPECT_TRUE(CheckIdentityManagerOAuthTokensExist());
    EXPECT_TRUE(GetIdentityManagerOAuthTokens(tokens));
    EXPECT_EQ(tokens, "tok-1");
}

TEST_F(IdentityExports, TheSignInPromptsReachTheIdentityManagerWithTheirFlags)
{
    OnCall("MorvIdentityManagerCPPWrapper::Login", [](const Values&) -> Values {
        SignIn("iam-7", "auth-7");
        return {};
    });
    char source[] = "PPPReports";
    EXPECT_TRUE(PromptUserToLogin(true, false, true, false, source));
    EXPECT_THAT(LastCallTo("MorvIdentityManagerCPPWrapper::Login"),
                ElementsAre("true", "false", "false", "true", "PPPReports"))
        << "the last two flags change places";

    Script("MorvIdentityManagerCPPWrapper::Login", false);
    EXPECT_FALSE(OrbixLoginAccountant());
    EXPECT_THAT(LastCallTo("MorvIdentityManagerCPPWrapper::Login"),
                ElementsAre("true", "false", "false", "false", "ACCOUNTANTTOOLBOX"));
}

TEST_F(IdentityExports, TheSecondaryUserIsTheToolboxs)
{
    std::string authId = "old", tokens = "old";
    GetSecondaryUserAuthId(authId);
    GetSecondaryUserOAuthTokens(tokens);
    EXPECT_EQ(authId, "");
    EXPECT_EQ(tokens, "");

    The<Identity>().secondaryAuthId = "acct-3";
    The<Identity>().secondaryTokens = "acct-tok";
    GetSecondaryUserAuthId(authId);
    GetSecondaryUserOAuthTokens(tokens);
    EXPECT_EQ(authId, "acct-3");
    EXPECT_EQ(tokens, "acct-tok");
}

// The stand-in's encryption doubles the length, so 511 bytes give 1022 and 512 give 1024, one too many to fit.
TEST_F(IdentityExports, AnEncryptedContextIsCopiedOnlyWhenItFitsTheBuffer)
{
    char buffer[1024];
    std::strcpy(buffer, "before");
    EXPECT_TRUE(GetEncryptedUserContext("A~", buffer));
    EXPECT_STREQ(buffer, "417e");

    std::strcpy(buffer, "before");
    EXPECT_TRUE(GetEncryptedUserContext(std::string(511, 'x').c_str(), buffer));
    EXPECT_EQ(std::strlen(buffer), 1022u);

    std::strcpy(buffer, "before");
    EXPECT_FALSE(GetEncryptedUserContext(std::string(512, 'x').c_str(), buffer));
    EXPECT_STREQ(buffer, "before");

    Fail("GetEncryptedDataForUMIXPValidation");
    EXPECT_FALSE(GetEncryptedUserContext("A", buffer));
    EXPECT_STREQ(buffer, "before");
}

TEST_F(IdentityExports, TheHelpConfigurationIsFetchedByTheHelpSystem)
{
    HelpConfigDownloader();
    EXPECT_EQ(CallCount("HelpSystemInterop::HelpConfigDownloader"), 1u);
}

void ReadEveryFact()
{
    TakeLocal(GetRealmId());
    IsAdminUser();
    TakeLocal(GetIAMUserId());
    CheckIdentityManagerOAuthTokensExist();
    std::string text;
    GetIdentityManagerOAuthTokens(text);
    GetSecondaryUserAuthId(text);
    GetSecondaryUserOAuthTokens(text);
    char buffer[1024] = "";
    GetEncryptedUserContext("context", buffer);
}

FAULT_SWEEP(IdentityExports, {.name = "ReadEveryFact",
                              .arrange =
                                  [] {
                                      OpenCompanyWithRealms("realm-9", "", "");
                                      SignIn("iam-7", "auth-7");
                                      The<TemplateUploads>().storedTokens = "tok-1";
                                  },
                              .act = ReadEveryFact,
                              .mayThrow = true});

} // namespace
