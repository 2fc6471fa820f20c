#include "standin/control/Clock.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Forms.h"
#include "standin/control/Preferences.h"
#include "standin/control/Variables.h"
#include "standin/control/WebConnector.h"
#include "tessara/identity.h"
#include "tests/identity/SignInPreferences.h"
#include "tests/support/FaultSweep.h"

namespace {

using RealmFacts = HostTest;

const std::string kFactsRow = "0000000000000000000000000000000000000000000000"; // 46 flags

TEST_F(RealmFacts, TheRowGetsTheRealmFlagTheVersionAndTheDate)
{
    OpenCompany();
    SetToday(IsoDate("2024-07-04"));
    The<Installation>().majorVersion = 34;
    struct Case
    {
        int release;
        const char* version;
    };
    for (const Case& product : {Case{12, "34R12"}, Case{7, "34R07"}})
    {
        The<Installation>().release = product.release;
        SetCompanyPreference("TOVRA_CF_FACTSDATA", kFactsRow);
        UpdateCFTovraFlag_RealmCreatedDetails();
        std::string expected = kFactsRow;
        expected[11] = '1';
        expected.replace(15, 5, product.version);
        EXPECT_EQ(Stored("TOVRA_CF_FACTSDATA"), expected);
    }
    EXPECT_EQ(Stored("TOVRA_RealmCreatedDate"), "07/04/2024");
    EXPECT_THAT(Logged(),
                Contains("LoginNudgeHelper:: Updated TOVRA_CF_FLAG: 00000000000100034R070000000000000000000000"
                         "0000"));

    // A short row keeps its length; one of ten is left as it was, but the date is still written.
    The<Installation>().majorVersion = 100;
    SetCompanyPreference("TOVRA_CF_FACTSDATA", "00000000000000000");
    UpdateCFTovraFlag_RealmCreatedDetails();
    EXPECT_EQ(Stored("TOVRA_CF_FACTSDATA"), "000000000001000100R07");
    SetCompanyPreference("TOVRA_CF_FACTSDATA", "0000000000");
    SetCompanyPreference("TOVRA_RealmCreatedDate", "");
    UpdateCFTovraFlag_RealmCreatedDetails();
    EXPECT_EQ(Stored("TOVRA_CF_FACTSDATA"), "0000000000");
    EXPECT_EQ(Stored("TOVRA_RealmCreatedDate"), "07/04/2024");
}

TEST_F(RealmFacts, TheSignUpFlagSticksAndAnUnknownVersionIsZero)
{
    OpenCompany();
    SetCompanyPreference("TOVRA_CF_FACTSDATA", kFactsRow);
    UpdateCFTovraFlag_RealmCreatedDetails();
    EXPECT_EQ(Stored("TOVRA_CF_FACTSDATA")[25], '0');

    SetIsSignUpFlow(Text("1"));
    SetIsSignUpFlow(Text("0"));
    SetIsSignUpFlow(nullptr);
    Fail("GetCurrentSystemVersion");
    UpdateCFTovraFlag_RealmCreatedDetails();
    const std::string row = Stored("TOVRA_CF_FACTSDATA");
    EXPECT_EQ(row[25], '1');
    EXPECT_EQ(row.substr(15, 5), "00R00");
    EXPECT_THAT(Logged(Util::kLogWarning), ElementsAre("Tovra Realm Mgmt flag may not contain correct version info"));
}

TEST_F(RealmFacts, AFailedWriteStopsTheRest)
{
    OpenCompany();
    SetCompanyPreference("TOVRA_CF_FACTSDATA", kFactsRow);
    Fail("PrefsTag::WriteDBPreferences", Fault::Exception);
    UpdateCFTovraFlag_RealmCreatedDetails();
    EXPECT_EQ(Stored("TOVRA_CF_FACTSDATA"), kFactsRow);
    EXPECT_EQ(Stored("TOVRA_RealmCreatedDate"), "<none>");
    EXPECT_THAT(LoggedErrors(), ElementsAre("LoginNudgeHelper::UpdateCFTovraFlag_RealmCreatedDetails - Failed to "
                                            "execute."));
}

TEST_F(RealmFacts, TheWindowsTextsAreKeptAsGiven)
{
    OpenCompany();
    UpdateBlockFlagForCF(Text("Y"));
    UpdateSourceforTovraSign(Text("Banking"));
    SetTheAdminEmailID(Text("zoë@example.com"));
    EXPECT_EQ(Stored("TOVRA_BlockedCompanyFile"), "Y");
    EXPECT_EQ(Stored("TOVRA_SIGNIN_SOURCE"), "Banking");
    EXPECT_THAT(Logged(), Contains("LoginNudgeHelper::UpdateSourceforTovraSign - updated Tovra Sign-in source is "
                                   "Banking "));

    wchar_t* email = nullptr;
    GetTheAdminEmailID(email);
    EXPECT_EQ(TakeBstr(email), "zoë@example.com");
    char* copy = ReadDBPreference(Text("ADMINEMAILID"));
    EXPECT_EQ(TakeTask(copy), "zoë@example.com");
    EXPECT_EQ(TakeTask(ReadDBPreference(Text("NEVERWRITTEN"))), "");

    Fail("PrefsTag::ReadDBPreferences", Fault::Exception);
    email = nullptr;
    GetTheAdminEmailID(email);
    EXPECT_EQ(email, nullptr);
    EXPECT_THAT(LoggedErrors(), ElementsAre("LoginNudgeHelper::GetTheAdminEmailID - Failed to execute."));
}

TEST_F(RealmFacts, TheUsersPreferencesAreReadAndWrittenForTheWindows)
{
    char key[] = "TOVRA_PERSONA";
    EXPECT_EQ(WriteUserPreferencesToDB(key, Text("accountant")), 0) << "no company";
    OpenCompany();
    EXPECT_EQ(WriteUserPreferencesToDB(key, Text("accountant")), 1);
    EXPECT_EQ(UserPreference("TOVRA_PERSONA"), "accountant");

    wchar_t* value = nullptr;
    ReadUserDBPreferences(key, value);
    EXPECT_EQ(TakeBstr(value), "accountant");
    wchar_t* untouched = nullptr;
    ReadUserDBPreferences(Text("NEVERWRITTEN"), untouched);
    EXPECT_EQ(untouched, nullptr);

    Fail("DBPreferences::SetUserDBPreference", Fault::Exception);
    EXPECT_EQ(WriteUserPreferencesToDB(key, Text("owner")), 0);
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("LoginNudgeHelper::WriteUserPreferencesToDB : is throwing exception in code"));
}

TEST_F(RealmFacts, ANullTextIsKeptAsTheEmptyOne)
{
    OpenCompany();
    SetTheReminderDate(nullptr, nullptr);
    UpdateBlockFlagForCF(nullptr);
    UpdateSourceforTovraSign(nullptr);
    SetTheAdminEmailID(nullptr);
    updateTovra_REALMRECLAIMREMINDMEDATE(nullptr);
    EXPECT_EQ(WriteUserPreferencesToDB(Text("TOVRA_PERSONA"), nullptr), 1);
    SetReloginRemindMeData(nullptr, nullptr);
    SetReloginSignInDate(nullptr);
    for (const char* key : {"REMINDMETOLOGIN", "TOVRA_REMINDMESTARTDATE", "TOVRA_BlockedCompanyFile",
                            "TOVRA_SIGNIN_SOURCE", "ADMINEMAILID", "TOVRA_REALMRECLAIMREMINDMEDATE"})
        EXPECT_EQ(Stored(key), "") << key;
    for (const char* key :
         {"TOVRA_PERSONA", "TOVRA_RELOGIN_REMINDME_DATE", "TOVRA_RELOGIN_START_DATE", "TOVRA_RELOGINEXP_SIGNIN_DATE"})
        EXPECT_EQ(StoredForUser(key), "") << key;
    EXPECT_EQ(TakeTask(ReadDBPreference(nullptr)), "");
    EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(RealmFacts, TheCompanyNameHasTwoNames)
{
    EXPECT_EQ(TakeTask(GetCompanyNameForRM()), "") << "no company";
    OpenCompany();
    SetPref("CompanyName", "Café Lumière");
    EXPECT_EQ(TakeTask(GetCompanyNameForRM()), "Café Lumière");
    EXPECT_EQ(TakeTask(GetCompanyNameForEmail()), "Café Lumière");
}

TEST_F(RealmFacts, TheTimeTrackingProductIsActiveByAnyOfThreeRoads)
{
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        bool active;
        bool asksTheVariable;
    };
    const Case cases[] = {
        {"directly", [] { SetCompanyPreference("TandryDeepIntegrated", "YES"); }, true, false},
        {"through the sign-in", [] { SetCompanyPreference("TandryDeepIntegratedViaTovra", "YES"); }, true, false},
        {"not in capitals", [] { SetCompanyPreference("TandryDeepIntegrated", "yes"); }, false, true},
        {"the web connector", [] { The<Variables>().values["Tandry.WebConnectorIntegrated"] = std::string("1"); }, true,
         true},
        {"the web connector, not quite",
         [] { The<Variables>().values["Tandry.WebConnectorIntegrated"] = std::string("11"); }, false, true},
    };
    for (const Case& road : cases)
    {
        The<CompanyTexts>() = CompanyTexts();
        The<Variables>() = Variables();
        OpenCompany();
        road.arrange();
        ClearJournal();
        EXPECT_EQ(IsTandryActivated(), road.active) << road.name;
        EXPECT_EQ(CallCount("AppFW::IConditionEvaluator::Evaluate") > 0, road.asksTheVariable) << road.name;
    }
}

TEST_F(RealmFacts, TheOtherQuestionsAskTheHost)
{
    OpenCompany();
    EXPECT_FALSE(IsPayrollEnabled());
    EXPECT_FALSE(IsWC3AppsConfigured());
    EXPECT_FALSE(GetKillSwitchValue("StepUp", "Enabled"));
    The<CompanyState>().payrollIntegrated = true;
    RegisterWebConnectorApp("SyncApp", "Sync", "HOST-1", "Office PC");
    SetSwitch("StepUp", "Enabled");
    EXPECT_TRUE(IsPayrollEnabled());
    EXPECT_TRUE(IsWC3AppsConfigured());
    EXPECT_TRUE(GetKillSwitchValue("StepUp", "Enabled"));
    EXPECT_EQ(GetFlagCharacterCount(), 46);
}

TEST_F(RealmFacts, TheMessageBoxesShowBothTexts)
{
    OpenCompany();
    EXPECT_EQ(MorvConfirmMessage(Text("Sign in now?"), Text("Pellion Account")), 1);
    Script("MorvConfirmMsgO", 0);
    EXPECT_EQ(MorvConfirmMessage(Text("Sign in now?"), Text("Pellion Account")), 0);
    EXPECT_THAT(LastCallTo("MorvConfirmMsgO"), ElementsAre("0", "Sign in now?", "Pellion Account", "true"));

    MorvInfoMessage(Text("Signed in"), Text("You are signed in."));
    EXPECT_EQ(The<Forms>().messages.back(),
              (ShownMessage{ShownMessage::Information, -1, "Signed in", "You are signed in."}));
    EXPECT_EQ(LastCallTo("MessageContextContainer::MorvMSG_MessageO").at(3), "3") << "the OK button";
}

FAULT_SWEEP(RealmFacts, {.name = "Record",
                         .arrange =
                             [] {
                                 OpenCompany();
                                 SetCompanyPreference("TOVRA_CF_FACTSDATA", kFactsRow);
                             },
                         .act =
                             [] {
                                 UpdateCFTovraFlag_RealmCreatedDetails();
                                 UpdateBlockFlagForCF(Text("Y"));
                                 UpdateSourceforTovraSign(Text("Banking"));
                                 SetTheAdminEmailID(Text("a@example.com"));
                                 wchar_t* email = nullptr;
                                 GetTheAdminEmailID(email);
                                 TakeBstr(email);
                                 wchar_t* value = nullptr;
                                 ReadUserDBPreferences(Text("ADMINEMAILID"), value);
                                 TakeBstr(value);
                                 WriteUserPreferencesToDB(Text("K"), Text("V"));
                                 IsTandryWebConnectorIntegrated();
                             }});

} // namespace
