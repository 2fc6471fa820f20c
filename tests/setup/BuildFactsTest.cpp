#include "standin/control/Application.h"
#include "standin/control/Company.h"
#include "standin/control/Facts.h"
#include "standin/control/NetworkPlaces.h"
#include "standin/control/Preferences.h"
#include "standin/control/Users.h"
#include "standin/control/ValueStores.h"
#include "tessara/setup.h"
#include "tests/support/FaultSweep.h"

namespace {

using BuildFacts = HostTest;

TEST_F(BuildFacts, TheFixedFactsAreThoseOfThisBuild)
{
    // The functions share one signature, so a table can pair each with its text. The version
    // string has to agree with its parts: "34" and "0" give "34.0".
    const std::pair<char* (*)(), const char*> cases[] = {
        {GetMajorVersion, "34"},       {GetMinorVersion, "0"},    {GetVersionString, "34.0"},
        {GetBuildNumber, "4018"},      {GetReleaseString, "R18"}, {GetMorvBuildLabel, "R18_45"},
        {GetProjectName, "FennelR18"}, {GetCountry, "US"},
    };
    for (const auto& [fact, text] : cases)
        EXPECT_EQ(TakeLocal(fact()), text);
    // Unlike the fixed build number above, this one is read from the running application, so
    // changing it there changes the answer.
    The<Application>().buildNumber = "4018.77";
    EXPECT_EQ(TakeLocal(GetMorvBuildNo()), "4018.77");
}

TEST_F(BuildFacts, TheUserNumberIsZeroWithoutAUser)
{
    EXPECT_EQ(GetUserID(), 0) << "no company, no current user";
    OpenCompany();
    LogIn("Ruth").id = 7;
    EXPECT_EQ(GetUserID(), 7);
}

TEST_F(BuildFacts, AFileAwayFromTheServerIsNotRecommended)
{
    // With no company open there is no address to compare, and the mode counts as not recommended.
    EXPECT_EQ(GetFileIPAddress(), "NA");
    EXPECT_TRUE(IsNonRecommendedMode());

    OpenCompany();
    The<NetworkPlaces>().thisMachine = "10.0.0.5";
    The<NetworkPlaces>().databaseServer = "10.0.0.5";
    EXPECT_EQ(GetFileIPAddress(), "10.0.0.5");
    EXPECT_FALSE(IsNonRecommendedMode());

    // The path now names a machine, so the address is looked up for that name instead of being
    // this machine's own. It is found although the path says "Ledger" and the entry "LEDGER".
    The<CompanyState>().path = "\\\\Ledger\\Books\\Company.mvw";
    The<NetworkPlaces>().machines["LEDGER"] = "10.0.0.9";
    EXPECT_EQ(GetFileIPAddress(), "10.0.0.9");
    EXPECT_TRUE(IsNonRecommendedMode());
    // Moving the database server to the file's address makes the mode recommended again: the two
    // addresses must match, whichever machine they belong to.
    The<NetworkPlaces>().databaseServer = "10.0.0.9";
    EXPECT_FALSE(IsNonRecommendedMode());
}

TEST_F(BuildFacts, TheCampaignsPreferenceIsKeptWhole)
{
    OpenCompany();
    EXPECT_EQ(TakeLocal(GetCompanyPreference()), "") << "a fresh copy of the empty text";
    // Quotes, braces and nested brackets show that the text is stored as it is, neither parsed nor
    // escaped.
    const char* state = R"({"campaigns":[{"id":"c1","seen":true}],"optOut":false})";
    ::SetCompanyPreference(state);
    EXPECT_EQ(CompanyPreference("DTM_PREFERENCE"), state);
    EXPECT_EQ(TakeLocal(GetCompanyPreference()), state);

    The<FactsEngine>().facts["CompanyType"] = "Retail";
    EXPECT_EQ(TakeLocal(GetFactValueForDTM("CompanyType")), "Retail");
    Script("DTMAwareness::GetOCDableDTMServerConfiguration", "");
    EXPECT_EQ(TakeLocal(GetOCDableDTMServerConfiguration()), "");
}

TEST_F(BuildFacts, OnlyTheTextTrueHidesTheCampaigns)
{
    EXPECT_FALSE(IsDontShow()) << "no current user";
    OpenCompany();
    auto& values = The<ValueStores>().byUser[CurrentUser().id];
    EXPECT_FALSE(IsDontShow()) << "no value";
    // The comparison is exact: capitals or a trailing space make it fail, and a true value of type
    // VT_BOOL does not count because the type must be text.
    const std::pair<PersistentValue, bool> cases[] = {
        {{VT_BSTR, 0, L"true"}, true},        {{VT_BSTR, 0, L"TRUE"}, false}, {{VT_BSTR, 0, L"true "}, false},
        {{VT_BOOL, VARIANT_TRUE, {}}, false}, {{VT_NULL, 0, {}}, false},
    };
    for (const auto& [value, hidden] : cases)
    {
        values["userpref_dtm_showcampaign"] = value;
        EXPECT_EQ(IsDontShow(), hidden) << Narrowed(value.text.c_str()) << " of type " << value.type;
    }
    // The last value stored was not "true", so this step shows that a missing store gives an
    // ordinary "no" as well.
    The<ValueStores>().usersWithout.insert(CurrentUser().id);
    EXPECT_FALSE(IsDontShow()) << "a user without a value store";
}

TEST_F(BuildFacts, TheManagedCallsGetTheirArgumentsUnchanged)
{
    InitDTM();
    // Negative and extreme values reveal a lost sign or a narrowed type on the way: 2147483647 is
    // the largest 32-bit int, and 4294967295 below the largest unsigned one.
    ShowCampaign(-3, 2147483647);
    SwitchOffDTM(true);
    DestroyDTM();
    MorvIMMonitor(4294967295u);
    std::string first = "realm-1";
    std::string second = "ruth@example.test";
    launchMorvIdStitching(first, second);
    EXPECT_THAT(CallOrder({"DTMAwarenessInterop::", "CMonitorMorvIM::Monitor", "MorvIdentityStitchingInterop::"}),
                ElementsAre("DTMAwarenessInterop::InitDTM", "DTMAwarenessInterop::ShowCampaign",
                            "DTMAwarenessInterop::SwitchOffDTM", "DTMAwarenessInterop::DestroyDTM",
                            "CMonitorMorvIM::Monitor", "MorvIdentityStitchingInterop::LaunchMorvIdStitching"));
    EXPECT_THAT(LastCallTo("DTMAwarenessInterop::ShowCampaign"), ElementsAre("-3", "2147483647"));
    EXPECT_THAT(LastCallTo("CMonitorMorvIM::Monitor"), ElementsAre("4294967295"));
    EXPECT_THAT(LastCallTo("MorvIdentityStitchingInterop::LaunchMorvIdStitching"),
                ElementsAre("realm-1", "ruth@example.test"));

    launchMorvM();
    // The first launch is counted and the second is suppressed, so the total stays at 1.
    The<Application>().closing = true;
    launchMorvM();
    EXPECT_EQ(CallCount("MorvInstantMessenger::LaunchApp"), 1u) << "nothing launched while closing";
}

// The company is opened beforehand so that the preference and the file's address are really looked
// up while faults are active.
FAULT_SWEEP(BuildFacts, {.name = "Campaigns",
                         .arrange = [] { OpenCompany(); },
                         .act =
                             [] {
                                 TakeLocal(GetCompanyPreference());
                                 TakeLocal(GetMorvBuildNo());
                                 IsDontShow();
                                 IsNonRecommendedMode();
                             },
                         .mayThrow = true});

} // namespace
