/*
 * Checks how remote settings edit two built-in sets of codes, gross and other, and how numbers and
 * flags are turned into text. PreProcess reads the switches and lists, and the getters then give
 * the resulting sets. A reader that fails leaves the built-in sets in force.
 */
#include "src/payroll/ppp/PaycheckProtectionProgram.h"

#include "standin/control/Configuration.h"
#include "tests/support/HostTest.h"

#include <set>

namespace {

using namespace PaycheckProtectionProgram;
using Codes = std::set<std::int32_t>;
using ProgrammeSettings = HostTest;

const Codes kDefaultGross = {1, 4};
const Codes kDefaultOther = {0, 45, 54, 65, 66, 67, 68, 69, 70, 72};

// A list counts only when its switch is exactly "1"; "true", "01" and "0" leave the defaults. A
// positive number adds a code and a negative one removes it, so "2,-4" turns {1, 4} into {1, 2}.
// Reading ends at text that is not a number: "7;8" adds only 7, and "x,9" adds nothing, not even
// the 9.
TEST_F(ProgrammeSettings, TheConfigurationEditsTheBuiltInLists)
{
    struct Case
    {
        const char* grossSwitch; // null: not configured
        const char* grossText;
        const char* otherSwitch;
        const char* otherText;
        Codes gross;
        Codes other;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, kDefaultGross, kDefaultOther},
        {"1", "1,4,7", nullptr, nullptr, {1, 4, 7}, kDefaultOther},
        {"1", "-1", nullptr, nullptr, {4}, kDefaultOther},
        {"1", "5, 6", nullptr, nullptr, {1, 4, 5, 6}, kDefaultOther},
        {"1", "7;8", nullptr, nullptr, {1, 4, 7}, kDefaultOther},
        {"1", "2,-4", nullptr, nullptr, {1, 2}, kDefaultOther},
        {"1", "x,9", nullptr, nullptr, kDefaultGross, kDefaultOther},
        {"1", nullptr, nullptr, nullptr, kDefaultGross, kDefaultOther},
        {"0", "9", nullptr, nullptr, kDefaultGross, kDefaultOther},
        {"true", "9", "01", "9", kDefaultGross, kDefaultOther},
        {nullptr, nullptr, "1", "-54,3", kDefaultGross, {0, 3, 45, 65, 66, 67, 68, 69, 70, 72}},
    };
    for (const Case& given : cases)
    {
        The<Configuration>().remoteValues.clear();
        // A null leaves the key unset, which is how a row says that the setting is not configured.
        const auto set = [](const char* key, const char* value) {
            if (value)
                SetRemoteValue("Payroll", key, value);
        };
        set("EnableGrossList", given.grossSwitch);
        set("GrossListCSV", given.grossText);
        set("EnableOtherList", given.otherSwitch);
        set("OtherListCSV", given.otherText);
        // A new object for each row, so that the edits of one row cannot carry over into the next.
        PaycheckProtectionProgram::PaycheckProtectionProgram programme;
        programme.PreProcess();
        const std::string label =
            std::string(given.grossText ? given.grossText : "-") + " / " + (given.otherText ? given.otherText : "-");
        EXPECT_EQ(programme.GetGrossList(), given.gross) << label;
        EXPECT_EQ(programme.GetOtherList(), given.other) << label;
    }
}

// The switch that was never set is logged as 0, and the text of a list is logged only for the one
// that is on.
TEST_F(ProgrammeSettings, TheSwitchesAndListsReadAreLogged)
{
    SetRemoteValue("Payroll", "EnableGrossList", "1");
    SetRemoteValue("Payroll", "GrossListCSV", "1,4,7");
    PaycheckProtectionProgram::PaycheckProtectionProgram programme;
    programme.PreProcess();
    EXPECT_THAT(Logged(Util::kLogInformation),
                ElementsAre("DCE Read flags EnableGrossList: 1 EnableOtherList: 0", "DCE Read gross list: 1,4,7"));
}

// PreProcess must not let the exception out: the defaults remain and one error line carries the
// exception's text.
TEST_F(ProgrammeSettings, AFailingReaderKeepsTheListsBuiltSoFar)
{
    Fail("DCE::GetValue2", Fault::Exception);
    PaycheckProtectionProgram::PaycheckProtectionProgram programme;
    programme.PreProcess();
    EXPECT_EQ(programme.GetGrossList(), kDefaultGross);
    EXPECT_EQ(programme.GetOtherList(), kDefaultOther);
    EXPECT_THAT(LoggedErrors(), ElementsAre("Unable to read DCE flag, Exception : injected fault "));
}

// Only 1 counts as true, so 2 is written as "false". Exact halves go to the even digit:
// 1234567.125 gives .12 and -0.25 gives -0.2.
TEST_F(ProgrammeSettings, NumbersAndFlagsAreWrittenAsTheReportsWantThem)
{
    EXPECT_EQ(ToFixedString(2.5, 2), "2.50");
    EXPECT_EQ(ToFixedString(0.30000000000000004, 1), "0.3");
    EXPECT_EQ(ToFixedString(0.0, 2), "0.00");
    EXPECT_EQ(ToFixedString(1234567.125, 2), "1234567.12") << "rounded as the stream rounds, with no grouping";
    EXPECT_EQ(ToFixedString(-0.25, 1), "-0.2");
    EXPECT_EQ(BoolToString(1), "true");
    EXPECT_EQ(BoolToString(2), "false");
    EXPECT_EQ(BoolToString(0), "false");
    // The amount's whole units are seconds: 2700000 cents are 27000 seconds, and 27000 / 3600 is
    // 7.5 hours.
    EXPECT_EQ(SecondsToHours(BalType::FromCents(2700000)), 7.5);
    EXPECT_EQ(SecondsToHours(BalType()), 0.0) << "an amount without a value";
}

} // namespace
