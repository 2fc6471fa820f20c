#include "src/foundation/tracking/Tracking.h"

#include "src/foundation/Guard.h"
#include "standin/control/Configuration.h"
#include "standin/control/Tracking.h"
#include "tessara/foundation.h"
#include "tests/support/FaultSweep.h"

namespace {

using UsageTracking = HostTest;

TEST_F(UsageTracking, TheStandardTextLeavesOutEmptyPartsAndKeepsOneSessionId)
{
    TrackingToSplunkAndDataLake("a", "b", "c", "d");
    TrackingToSplunkAndDataLake("", "Open", nullptr, "a=1");
    TrackingToSplunkAndDataLakeWithEventType(7, nullptr, nullptr, nullptr, nullptr);

    EXPECT_THAT(UsageTexts(242), ElementsAre("Event=a,UserAction=b,AccessPoint=c,PARAMS=d,SessionID=<session>",
                                             "UserAction=Open,PARAMS=a=1,SessionID=<session>"));
    ASSERT_THAT(UsageTexts(7), ElementsAre("SessionID=<session>"));
    EXPECT_THAT(UsageEvents()[0].text, testing::EndsWith(UsageEvents()[2].text));
    EXPECT_EQ(CallCount("Util::Factory::Create"), 1u);
}

TEST_F(UsageTracking, PlainEventsGoUnchangedWhileThereIsATracker)
{
    TrackOAuth2Info("100%s");
    TrackingToSplunkOnlyWithEventType(9, "");
    TrackingToSplunkOnlyWithEventType(9, nullptr);
    TrackCount(50, 1);
    The<Tracking>().hasTracker = false;
    TrackOAuth2Info("dropped");
    TrackCount(50, 2);

    EXPECT_THAT(UsageEvents(),
                ElementsAre(UsageEvent{228, "100%s"}, UsageEvent{9, ""}, UsageEvent{50, "1", UsageEvent::Count}));
}

TEST_F(UsageTracking, AFailedCreationIsThrownAndTriedAgain)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Util::FactoryRegistrar::GetFactory", "Tracking_FunctionsInterface -- Internal Factory Error"},
        {"Util::Factory::Create", "Tracking_FunctionsInterface -- Invalid output from client Factory method"},
    };
    for (const auto& [call, text] : cases)
    {
        Fail(call);
        std::string thrown;
        Guarded([&](const Failure& failure) { thrown = failure.what; }, [] { TrackOAuth2Info("lost"); });
        EXPECT_EQ(thrown, text);
        ClearFaults();
    }
    TrackOAuth2Info("sent");
    EXPECT_THAT(UsageTexts(228), ElementsAre("sent"));
}

using FeatureSwitches = HostTest;

TEST_F(FeatureSwitches, RealmMergeNeedsBothSwitchesAndReportsItsAnswer)
{
    SetSwitch("RealmMerge", "IsEnabled", false);
    SetSwitch("RealmMerge", "On", true);
    SetSwitch("RealmMerge", "Off", false);
    EXPECT_EQ(checkifRealmMergeisEnabled("On"), 0);
    EXPECT_EQ(CallCount("KillSwitchHelper::IsFeatureEnabled"), 1u);

    SetSwitch("RealmMerge", "IsEnabled", true);
    EXPECT_EQ(checkifRealmMergeisEnabled("Off"), 0);
    EXPECT_EQ(checkifRealmMergeisEnabled("On"), 1);
    EXPECT_THAT(UsageTexts(242), ElementsAre("checkifRealmMergeisEnabled: 0", "checkifRealmMergeisEnabled: 0",
                                             "checkifRealmMergeisEnabled: 1"));
}

TEST_F(FeatureSwitches, ASwitchThatCannotBeReadIsOff)
{
    SetSwitch("RealmMerge", "IsEnabled", true);
    SetSwitch("DTMStandAloneTool", "IsSATUploadMakeOverEnabled", true);
    EXPECT_TRUE(IsSATUploadMakeOverEnabled());
    EXPECT_TRUE(isFeatureEnabledInIniOrDCE("RealmMerge", "IsEnabled"));

    Fail("KillSwitchHelper::IsFeatureEnabled", Fault::Exception, 1);
    EXPECT_EQ(checkifRealmMergeisEnabled("IsEnabled"), 0);
    EXPECT_FALSE(isFeatureEnabledInIniOrDCE("RealmMerge", "IsEnabled"));
    EXPECT_THAT(UsageTexts(242), ElementsAre("checkifRealmMergeisEnabled: 0"));
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("Error Reading Realm Merge Status", "isFeatureEnabledInIniOrDCE::Unable to read DCE flag"));
}

FAULT_SWEEP(UsageTracking,
            {.name = "Event", .act = [] { TrackingToSplunkAndDataLake("a", "b", "c", "d"); }, .mayThrow = true},
            {.name = "RealmMerge",
             .arrange = [] { SetSwitch("RealmMerge", "IsEnabled", true); },
             .act = [] { checkifRealmMergeisEnabled("Key"); },
             .mayThrow = true});

} // namespace
