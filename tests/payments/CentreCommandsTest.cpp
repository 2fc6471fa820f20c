#include "src/payments/centre/CentreCommands.h"
#include "standin/control/Commands.h"
#include "tests/support/HostTest.h"

namespace {

using CentreCommands = HostTest;

TEST_F(CentreCommands, TheWindowsTextRunsAtOnceAsItStands)
{
    std::wstring text = L"morvw:opentxn?type=INVOICE&id=125";
    OnCentreExecuteMorvCommand(text.data());
    // A command that the host refuses is only the host's concern.
    std::wstring refused = L"nosuch";
    OnCentreExecuteMorvCommand(refused.data());

    ASSERT_THAT(CommandsRun(), SizeIs(2));
    const RanCommand& ran = CommandsRun()[0];
    EXPECT_EQ(ran.way, Run::Now);
    EXPECT_EQ(ran.name, "morvw:opentxn");
    EXPECT_EQ(ran.Argument("type"), "INVOICE");
    EXPECT_EQ(ran.Argument("id"), "125");
    EXPECT_EQ(CommandsRun()[1].name, "nosuch");
}

} // namespace
