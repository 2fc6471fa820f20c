#include "src/identity/stepup/StepUpConfig.h"

#include "standin/control/Configuration.h"
#include "tests/support/HostTest.h"

namespace {

using StepUpSettings = HostTest;

TEST_F(StepUpSettings, NumbersAreReadForTheirLeadingDigitsAndOnlyAnEmptyOneFallsBack)
{
    const std::pair<const char*, ULONG> cases[] = {{"", 30}, {"45", 45}, {"12abc", 12}, {"abc", 0}};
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

} // namespace
