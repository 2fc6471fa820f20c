#include "src/payroll/FundingMgrHelper.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Users.h"
#include "tessara/payroll.h"
#include "tests/support/FaultSweep.h"

#include <algorithm>
#include <span>

namespace {

using Config = CFundingHelper::CMorvCapitalConfig;

void SetRemote(const std::string& key, const std::string& value)
{
    SetRemoteValue("MorvCapital", key, value);
}

void SetLocal(const std::string& key, int value)
{
    The<Configuration>().localOverrides[{"MorvCapital", key}] = value;
}

// Searches the journal of remote reads for one whose second recorded argument is the key. It sees
// every read since the journal was last cleared, so an older read of the same key would count too.
bool KeyRead(const std::string& key)
{
    const std::vector<Texts> reads = CallsTo("DCE::GetValue2");
    return std::ranges::any_of(reads, [&](const Texts& read) { return read.at(1) == key; });
}

using LendingSwitches = HostTest;

// A missing or empty value gives the default, while text other than "0" and "1" gives false even
// where the default is true: "01" with a default of true reads as off.
TEST_F(LendingSwitches, OnlyZeroAndOneMeanAnythingAndNothingGivesTheDefault)
{
    const struct
    {
        const char* value;
        bool defaultValue;
        bool expected;
        const char* line;
    } cases[] = {
        {nullptr, true, true, "Unable to read MorvCapital config value k from DCE, using default"},
        {nullptr, false, false, "Unable to read MorvCapital config value k from DCE, using default"},
        {"", true, true, "Unable to read MorvCapital config value k from DCE, using default"},
        {"0", true, false, "Reading MorvCapital config k value from DCE, Value Disabled"},
        {"1", false, true, "Reading MorvCapital config value k from DCE, Value is Enabled"},
        {"true", true, false, "Unexpected MorvCapital config value from DCE "},
        {" 1", true, false, "Unexpected MorvCapital config value from DCE "},
        {"01", true, false, "Unexpected MorvCapital config value from DCE "},
    };
    for (const auto& [value, defaultValue, expected, line] : cases)
    {
        // Both are cleared for each row: a value left over would hide the row without one, and an
        // older line would break the match on exactly one logged line.
        The<Configuration>().remoteValues.clear();
        The<standin::Log>().lines.clear();
        if (value)
            SetRemote("k", value);
        EXPECT_EQ(Config::getMorvCapitalBooleanConfig("MorvCapital", "k", defaultValue), expected) << value;
        EXPECT_THAT(Logged(), ElementsAre(line)) << (value ? value : "<none>");
        // The third letter tells "Unexpected" from "Unable", so only unrecognised text has to be
        // logged as an error; falling back to the default must not be.
        EXPECT_EQ(LoggedErrors().size(), line[0] == 'U' && line[1] == 'n' && line[2] == 'e' ? 1u : 0u);
    }
}

// One switch with the key it reads remotely and the line it logs, where %s stands for the result.
struct SwitchCase
{
    bool (*read)();
    const char* key;
    const char* line;
};

// The six exports and the three switches that only the lending launches ask.
const SwitchCase kSwitches[] = {
    {isMorvCapitalEnabled, "isEnabled", "MorvCapital Enabled Flag = %s"},
    {isMorvCapitalPPPEnabled, "isMorvCapitalPPPEnabled", "isPPPEnabled Flag = %s"},
    {Config::isMorvCapitalPPPForgivenessEnabled, "isMorvCapitalPPPForgivenessEnabled",
     "isPPPForgivenessEnabled Flag = %s"},
    {Config::isMorvCapitalEnabledForCoreRealm, "isMorvCapitalEnabledForCore",
     "MorvCapitalForCoreRealm Enabled Flag = %s"},
    {isMorvCapitalUnauthenticatedEnabled, "launchMorvCapitalUnauthenticatedPage",
     "MorvCapitalUnauthenticatedPage Enabled Flag = %s"},
    {isMorvCapitalEnabledForPayrollCenter, "isMorvCapitalEnabledForPayrollCenter",
     "MorvCapitalForPayrollCenter Enabled Flag = %s"},
    {Config::shouldContinueMorvCapitalForNoRealm, "createRealmIfNotAvailable",
     "MorvCapitalForNoRealm Enabled Flag = %s"},
    {isAppShellV2EnabledforCapital, "isMorvCapitalOnAppshellV2", "isMorvCapitalonAppshellV2 Enabled Flag = %s"},
    {isMorvCapitalEnabledForReceivePayments, "isMorvCapitalEnabledForReceivePayments",
     "MorvCapitalForReceivePayments Enabled Flag = %s"},
};

// Replaces the first %s, so the format must contain one: without it find gives npos and replace
// throws.
std::string Line(const char* format, bool on)
{
    std::string text = format;
    return text.replace(text.find("%s"), 2, on ? "true" : "false");
}

TEST_F(LendingSwitches, EachSwitchReadsItsOwnKeyAndSaysWhatItFound)
{
    // Clearing the remote values each round puts every prerequisite back to its default of on, so
    // the "0" stored next is the only reason for the switch to be off.
    for (const auto& [read, key, line] : kSwitches)
    {
        The<Configuration>().remoteValues.clear();
        EXPECT_TRUE(read()) << key << " is on by default";
        SetRemote(key, "0");
        The<standin::Log>().lines.clear();
        EXPECT_FALSE(read()) << key;
        // Only the last line is compared, because the reads of the prerequisites and of the key
        // itself log their own lines first.
        EXPECT_EQ(Logged().back(), Line(line, false)) << key;
        // The first row is the master switch itself, which has just been turned off.
        if (std::string_view(key) != "isEnabled")
        {
            EXPECT_TRUE(isMorvCapitalEnabled()) << key << " leaves the master switch on";
        }
    }
}

TEST_F(LendingSwitches, APrerequisiteThatIsOffTurnsTheSwitchOffUnread)
{
    SetRemote("isEnabled", "0");
    // Skips the first row, since the master has no prerequisite here. Its value stays "0" for the
    // whole loop.
    for (const auto& [read, key, line] : std::span(kSwitches).subspan(1))
    {
        ClearJournal();
        // The switch's own key says on both remotely and locally, so a false answer can only come
        // from the prerequisite.
        SetRemote(key, "1");
        SetLocal(key, 1);
        EXPECT_FALSE(read()) << key;
        EXPECT_EQ(Logged().back(), Line(line, false));
        EXPECT_FALSE(KeyRead(key)) << key;
        // Only the master switch's own local value is asked.
        EXPECT_THAT(CallsTo("KillSwitchHelper::GetKillSwitchIniValue"),
                    ElementsAre(ElementsAre("MorvCapital", "isEnabled")))
            << key;
    }

    // The no-realm switch hangs off the core-realm switch, which hangs off the master.
    The<Configuration>().remoteValues.clear();
    // The loop above left a local 1 for each key it visited; these have to go before the remote
    // values alone can decide.
    The<Configuration>().localOverrides.clear();
    SetRemote("isMorvCapitalEnabledForCore", "0");
    ClearJournal();
    EXPECT_FALSE(Config::shouldContinueMorvCapitalForNoRealm());
    EXPECT_FALSE(KeyRead("createRealmIfNotAvailable"));
    EXPECT_TRUE(KeyRead("isEnabled"));
}

TEST_F(LendingSwitches, ALocalValueDecidesTheThreeSwitchesThatHaveOne)
{
    // A local -1 leaves the decision to the remote value. Otherwise 1 means on and 0 or 2 means
    // off, and the remote key is not read at all: local 2 with remote "1" is still off.
    const struct
    {
        int local;
        const char* remote;
        bool expected;
        bool remoteRead;
    } cases[] = {
        {-1, "0", false, true}, {-1, "1", true, true},  {1, "0", true, false},
        {0, "1", false, false}, {2, "1", false, false},
    };
    for (const char* key : {"isMorvCapitalEnabledForPayrollCenter", "isMorvCapitalEnabledForReceivePayments"})
    {
        // Comparing through string_view compares the text; two const char pointers would compare
        // addresses.
        const auto read = key == std::string_view("isMorvCapitalEnabledForPayrollCenter")
                              ? isMorvCapitalEnabledForPayrollCenter
                              : isMorvCapitalEnabledForReceivePayments;
        for (const auto& [local, remote, expected, remoteRead] : cases)
        {
            SetLocal(key, local);
            SetRemote(key, remote);
            ClearJournal();
            EXPECT_EQ(read(), expected) << key << " " << local << " " << remote;
            EXPECT_EQ(KeyRead(key), remoteRead) << key << " " << local;
            // The last call is checked because the master switch asks for its own local value
            // first.
            EXPECT_THAT(LastCallTo("KillSwitchHelper::GetKillSwitchIniValue"), ElementsAre("MorvCapital", key));
        }
    }
    // The master switch with a local value: on here, though the remote value says off.
    SetLocal("isEnabled", 1);
    SetRemote("isEnabled", "0");
    EXPECT_TRUE(isMorvCapitalEnabled());
    // A switch without a local value ignores one that is set for its key.
    SetLocal("isMorvCapitalPPPEnabled", 1);
    SetRemote("isMorvCapitalPPPEnabled", "0");
    EXPECT_FALSE(isMorvCapitalPPPEnabled());
}

// The failing read turns the receive-payments switch off, although its default is on, and leaves
// one error line. The PPP switch lets the same exception through to its caller.
TEST_F(LendingSwitches, OnlyTheReceivePaymentsSwitchCatchesAFailingRead)
{
    Fail("DCE::GetValue2", Fault::Exception);
    EXPECT_FALSE(isMorvCapitalEnabledForReceivePayments());
    EXPECT_THAT(LoggedErrors(), ElementsAre("Unable to read MorvCapital DCE Values"));
    EXPECT_THROW(isMorvCapitalPPPEnabled(), InjectedFault);

    ClearFaults();
    // A failure of the local read ends in false as well. Once the faults are cleared the switch is
    // on again, so the failed answer is not kept.
    Fail("KillSwitchHelper::GetKillSwitchIniValue", Fault::Exception);
    EXPECT_FALSE(isMorvCapitalEnabledForReceivePayments());
    ClearFaults();
    EXPECT_TRUE(isMorvCapitalEnabledForReceivePayments());
}

// Ownership is more than administrator rights: Bea is an administrator and still gets false, as
// does a call with no company open.
TEST_F(LendingSwitches, TheOwnerIsTheCurrentUserWhoOwnsTheFile)
{
    EXPECT_FALSE(CFundingHelper::IsCurrentUserOwner()) << "no company";
    OpenCompany();
    EXPECT_TRUE(CFundingHelper::IsCurrentUserOwner());
    AddUser({.name = "Bea", .admin = true});
    LogIn("Bea");
    EXPECT_FALSE(CFundingHelper::IsCurrentUserOwner()) << "an administrator who is not the owner";
}

// The answer is dropped because the sweep is about what happens when a call underneath fails. The
// entry does not set mayThrow, in line with this switch catching the exceptions of both its reads.
void ReadReceivePaymentsSwitch()
{
    SetLocal("isEnabled", -1);
    isMorvCapitalEnabledForReceivePayments();
}

FAULT_SWEEP(LendingSwitches, {.name = "ReceivePaymentsSwitch", .act = ReadReceivePaymentsSwitch});

} // namespace
