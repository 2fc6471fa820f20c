/*
 * Checks which address LaunchShippingManagerFTUWindow asks the screen to open and what it answers.
 * The fixture opens a company; LaunchedAddress then launches and reads the address back from the
 * journal of recorded calls. Remote values and the current user's owner flag must be set before
 * the launch, because they decide the address. The sweep at the end registers the same launch for
 * fault runs.
 */
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Users.h"
#include "tessara/inventory.h"
#include "tests/support/FaultSweep.h"

namespace {

constexpr const char* kScreen = "ShippingManagerInterop::LaunchShippingManagerFTUScreen";

class ShippingManagerFirstUse : public HostTest
{
protected:
    ShippingManagerFirstUse() { OpenCompany(); }

    // The address that the screen was asked to open, or "<none>".
    std::string LaunchedAddress()
    {
        // Clearing first limits the journal to this one launch, which the read counts in the first
        // test rely on.
        ClearJournal();
        const bool answer = LaunchShippingManagerFTUWindow(nullptr);
        const auto calls = CallsTo(kScreen);
        // Both texts differ from the empty address, so a launch with no address is told apart from
        // no launch.
        if (calls.empty())
            return answer ? "<none, yet true>" : "<none>";
        return calls.back().at(1);
    }
};

TEST_F(ShippingManagerFirstUse, EachUserSeesThePageConfiguredForThem)
{
    struct Case
    {
        const char* name;
        bool owner;
        const char* ownerPage;    // null: not configured
        const char* everyonePage; // null: not configured
        const char* expected;
    };
    const Case cases[] = {
        {"owner", true, "https://ftu/owner", "https://ftu/staff", "https://ftu/owner"},
        {"another user", false, "https://ftu/owner", "https://ftu/staff", "https://ftu/staff"},
        {"another user, only the owner's page configured", false, "https://ftu/owner", nullptr, "https://ftu/owner"},
        {"nothing configured", true, nullptr, nullptr, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Values stay from row to row; without this the last row would still find the third row's
        // page.
        The<Configuration>().remoteValues.clear();
        if (c.ownerPage)
            SetRemoteValue("ShippingEngineMgr", "ShippingEngineFTU_URL", c.ownerPage);
        if (c.everyonePage)
            SetRemoteValue("ShippingEngineMgr", "ShippingEngineFTU_NonAdmin_URL", c.everyonePage);
        CurrentUser().owner = c.owner;
        // With nothing configured the owner's launch still reaches the screen, with an empty
        // address.
        EXPECT_EQ(LaunchedAddress(), c.expected);
        // The owner's page is enough for the owner: the other key is not even read.
        EXPECT_EQ(CallCount("DCE::GetValue2"), c.owner ? 1u : 2u);
    }
}

TEST_F(ShippingManagerFirstUse, TheAnswerIsTheScreensAndAFailureIsFalse)
{
    Script(kScreen, false);
    EXPECT_FALSE(LaunchShippingManagerFTUWindow(nullptr));
    Script(kScreen, true);
    EXPECT_TRUE(LaunchShippingManagerFTUWindow(nullptr));

    Fail("DCE::GetValue2", Fault::Exception);
    EXPECT_FALSE(LaunchShippingManagerFTUWindow(nullptr));
    // Two calls are the two scripted launches above; the one whose read threw ended before the
    // screen.
    EXPECT_EQ(CallCount(kScreen), 2u);
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("ShippingManagerUIMgr: Error during Launch of Shipping Manager FTU screen UI."));
}

} // namespace

FAULT_SWEEP(ShippingManagerFirstUse, {.name = "Launch",
                                      .arrange =
                                          [] {
                                              OpenCompany();
                                              SetRemoteValue("ShippingEngineMgr", "ShippingEngineFTU_URL",
                                                             "https://ftu");
                                          },
                                      .act = [] { LaunchShippingManagerFTUWindow(nullptr); }});
