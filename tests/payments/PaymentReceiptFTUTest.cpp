#include "standin/control/Company.h"
#include "standin/control/Forms.h"
#include "standin/control/Tracking.h"
#include "tessara/payments.h"
#include "tests/support/FaultSweep.h"

namespace {

using PaymentReceiptFTU = HostTest;

TEST_F(PaymentReceiptFTU, TheWindowsAnswerPassesThroughAndAFailureGivesThree)
{
    HWND parent = reinterpret_cast<HWND>(0x2a0);
    Script("ManagedCommonHelper::LaunchPaymentReceiptFTU", 1);
    EXPECT_EQ(LaunchPaymentReceiptFTU(parent), PaymentReceiptFTUReturnType{1});
    EXPECT_EQ(LastCallTo("ManagedCommonHelper::LaunchPaymentReceiptFTU"), (Texts{"0x2a0", "0", "0"}));

    Fail("ManagedCommonHelper::LaunchPaymentReceiptFTU", Fault::Foreign);
    EXPECT_EQ(LaunchPaymentReceiptFTU(parent), PaymentReceiptFTUReturnType::Failed);
    EXPECT_THAT(
        LoggedErrors(),
        ElementsAre("PayRcptCustomize::LaunchPaymentReceiptFTU Interop - Exception in launcing Payment Receipt FTU"));
}

TEST_F(PaymentReceiptFTU, NotBeingRemindedIsRememberedForGood)
{
    OpenCompany();
    SetPaymentReceiptFTUDontRemindCheckBox();
    SetPaymentReceiptFTUDontRemindCheckBox();
    EXPECT_EQ(The<Forms>().oneTimeMessagesAsked, std::set<int>{2652});
}

TEST_F(PaymentReceiptFTU, EventsCarryTheTemplatesPrefix)
{
    TrackPaymentReceipt("Customize");
    TrackPaymentReceipt("");
    TrackPaymentReceipt(nullptr);
    EXPECT_THAT(UsageTexts(242), ElementsAre("EventSource=PaymentReceiptTemplatesTracking::,EventId=Customize",
                                             "EventSource=PaymentReceiptTemplatesTracking::,EventId="));
}

FAULT_SWEEP(PaymentReceiptFTU, {.name = "LaunchAndRemember",
                                .act =
                                    [] {
                                        LaunchPaymentReceiptFTU(nullptr);
                                        SetPaymentReceiptFTUDontRemindCheckBox();
                                        TrackPaymentReceipt("Customize");
                                    },
                                .mayThrow = true});

} // namespace
