// The pre-sign-in page's choice, run as the host runs the command that the page sends.

#include "src/identity/premfa/PreMfaResult.h"
#include "src/foundation/Commands.h"

#include "standin/control/Company.h"
#include "standin/control/Payments.h"
#include "standin/control/Preferences.h"
#include "standin/control/Users.h"
#include "tests/support/FaultSweep.h"

#include <optional>

namespace {

using PreMfaResultCommand = HostTest;

LONG Choose(const std::string& choice, const std::string& offeringId)
{
    return RunCommandText(("morvw:morvdtprechoice?choice=" + choice + "&offeringId=" + offeringId).c_str());
}

void ArrangeRegistered()
{
    OpenCompany();
    // The open's own pre-sign-in check has already stored its first reminder; start from no flags at all.
    CurrentUser().preferences.erase("COREPREMFAPOS");
    CurrentUser().preferences.erase("COREPREMFANEG");
    if (!MorvCommands.Exists("morvw:morvdtprechoice"))
        RegisterPreMfaResultCommand();
}

TEST_F(PreMfaResultCommand, ItIsRegisteredUnderItsName)
{
    ArrangeRegistered();
    EXPECT_TRUE(MorvCommands.Exists("morvw:morvdtprechoice"));
    EXPECT_EQ(PreMfaResult::CmdPreMfaResult().VisibleName(), "morvdt pre-mfa choice");
}

// Bits 3 and 4 of the negative set count refusals once its bit 7 is set, bits 1 and 2 once its bit 0 is; a full
// count there marks the three choices as made. Otherwise the count is in bits 3 and 4 of the positive set.
TEST_F(PreMfaResultCommand, TheCoreChoiceUpdatesTheTwoFlagSets)
{
    struct Case
    {
        std::optional<std::string> positive, negative;
        const char* choice;
        const char* storedPositive;
        const char* storedNegative;
    };
    const Case cases[] = {
        {{}, {}, "1", "1", "0"},      {"2", "0", "1", "3", "0"},
        {"300", "0", "2", "46", "0"},                              // only the low eight bits are kept
        {"0", "0", "3", "12", "0"},   {"24", "0", "3", "36", "0"}, // a full counter overflows into bit 5
        {"0", "152", "3", "7", "2"},  {"0", "128", "3", "0", "8"},
        {"0", "1", "3", "0", "2"},    {"0", "7", "3", "7", "2"},
        {"5", "6", "9", "5", "6"},    {"5", "6", "abc", "5", "6"},
        {"", "", "", "0", "0"},
    };
    ArrangeRegistered();
    for (const Case& expected : cases)
    {
        const std::string name = std::string("choice ") + expected.choice + " on " +
                                 expected.positive.value_or("<none>") + "/" + expected.negative.value_or("<none>");
        The<Users>().all[0].preferences.clear();
        if (expected.positive)
            SetUserPreference("COREPREMFAPOS", *expected.positive);
        if (expected.negative)
            SetUserPreference("COREPREMFANEG", *expected.negative);

        EXPECT_EQ(Choose(expected.choice, "Pellion.morvane.desktop"), 0) << name;
        EXPECT_EQ(UserPreference("COREPREMFAPOS"), expected.storedPositive) << name;
        EXPECT_EQ(UserPreference("COREPREMFANEG"), expected.storedNegative) << name;
    }
    EXPECT_EQ(The<PaymentsSignIn>().preMfaStatus, "");
}

TEST_F(PreMfaResultCommand, ThePaymentsChoiceBecomesThePromptsStatus)
{
    ArrangeRegistered();
    const std::pair<const char*, const char*> cases[] = {
        {"1", "Payments_Token_expiring_use_this_email"},
        {"2", "Payments_Token_expiring_use_different_email"},
        {"3", "Payments_Token_expiring_ECR_page "},
        {"4", ""},
    };
    for (const auto& [choice, status] : cases)
    {
        The<PaymentsSignIn>().preMfaStatus = "before";
        EXPECT_EQ(Choose(choice, "Pellion.payments.signin"), 0);
        EXPECT_EQ(The<PaymentsSignIn>().preMfaStatus, status) << "choice " << choice;
    }
    EXPECT_EQ(UserPreference("COREPREMFAPOS"), std::nullopt);
}

TEST_F(PreMfaResultCommand, AnotherOfferingChangesNothing)
{
    ArrangeRegistered();
    The<PaymentsSignIn>().preMfaStatus = "before";
    for (const char* offering : {"Other.offering", "pellion.morvane.desktop", "PELLION.PAYMENTS.SIGNIN", ""})
        EXPECT_EQ(Choose("1", offering), 0) << offering;
    EXPECT_EQ(RunCommandText("morvw:morvdtprechoice"), 0);
    EXPECT_EQ(UserPreference("COREPREMFAPOS"), std::nullopt);
    EXPECT_EQ(The<PaymentsSignIn>().preMfaStatus, "before");
}

FAULT_SWEEP(PreMfaResultCommand,
            {.name = "CoreChoice",
             .arrange = ArrangeRegistered,
             .act = [] { Choose("3", "Pellion.morvane.desktop"); },
             .mayThrow = true},
            {.name = "PaymentsChoice",
             .arrange = ArrangeRegistered,
             .act = [] { Choose("1", "Pellion.payments.signin"); },
             .mayThrow = true});

} // namespace
