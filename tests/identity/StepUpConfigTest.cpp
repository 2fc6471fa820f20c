#include "src/identity/stepup/StepUpConfig.h"

#include "standin/control/Configuration.h"
#include "tests/support/HostTest.h"

namespace {

using StepUpSettings = HostTest;

TEST_F(StepUpSettings, NumbersAreReadForTheirLeadingDigitsAndOnlyAnEmptyOneFallsBack)
{
    constexpr ULONG kLargest = 4294967295u;
    // The host reads within 32 bits: a number beyond them is the largest, never one wrapped round to a small value.
    const std::pair<const char*, ULONG> cases[] = {{"", 30},
                                                   {"45", 45},
                                                   {"12abc", 12},
                                                   {"abc", 0},
                                                   {" +7", 7},
                                                   {"-1", kLargest},
                                                   {"--5", 0},
                                                   {"4294967326", kLargest},
                                                   {"99999999999999999999", kLargest}};
    for (const auto& [text, expected] : cases)
    {
        if (*text)
            SetRemoteValue("StepUp", "DefaultStepUpLevel", text);
        ULONG level = 99;
        ULONG status = 7;
        EXPECT_TRUE(StepUpConfig::getDefaultStepUpLevel(level, status)) << text;
        EXPECT_EQ(level, expected) << text;
        EXPECT_EQ(status, 0u) << text;
    }
}

TEST_F(StepUpSettings, AFailedReadGivesTheFallbackWithStatusOne)
{
    SetRemoteValue("StepUp", "StepUpURL", "https://configured.test/");
    SetRemoteValue("Home", "DiscoveryInfo", "Enabled", "1");
    Fail("DCE::GetValue2", Fault::Exception);
    Fail("DCE::GetValue3", Fault::Exception);

    Util::TString out = "stale";
    ULONG status = 0;
    EXPECT_FALSE(StepUpConfig::getConfigString("StepUp", "StepUpURL", out, "fallback", status));
    EXPECT_EQ(out, "fallback");
    EXPECT_EQ(status, 1u);

    out = "stale";
    status = 0;
    EXPECT_FALSE(StepUpConfig::getConfigString("Home", "DiscoveryInfo", "Enabled", out, "0", status));
    EXPECT_EQ(out, "0");
    EXPECT_EQ(status, 1u);
    EXPECT_FALSE(StepUpConfig::isDiscoveryEnabled("Home"));

    EXPECT_THAT(
        LoggedErrors(),
        Contains("An exception occured while getting configuration string information for StepUp , StepUpURL."));
    EXPECT_THAT(LoggedErrors(), Contains("An exception occured while getting configuration string information for "
                                         "Home , DiscoveryInfo, Enabled."));
}

} // namespace
