#include "src/payments/premfa/PaymentsPreMFA.h"

#include "standin/control/Payments.h"
#include "tests/support/FaultSweep.h"

namespace {

using PaymentsPreMFA = HostTest;

TEST_F(PaymentsPreMFA, TheOneObjectStartsWithItsDefaults)
{
    CPaymentsPreMFA* const payments = CPaymentsPreMFA::GetInstance();
    ASSERT_NE(payments, nullptr);
    EXPECT_EQ(CPaymentsPreMFA::GetInstance(), payments);
    EXPECT_EQ(payments->fileOpenThreshold, 3);
    EXPECT_EQ(payments->eInvoiceThreshold, 3);
    EXPECT_FALSE(payments->tokensManaged);
    EXPECT_EQ(payments->eInvoiceCounter, 1);
    EXPECT_EQ(payments->otherCounter, 1);
    EXPECT_TRUE(payments->useEcrApi);
}

TEST_F(PaymentsPreMFA, TheStatusIsKeptByTheEInvoiceViewModel)
{
    CPaymentsPreMFA::GetInstance()->WritePaymentsPreMfaStatusToDB("Payments_Token_expiring_ECR_page ");
    EXPECT_EQ(The<PaymentsSignIn>().preMfaStatus, "Payments_Token_expiring_ECR_page ");
    CPaymentsPreMFA::GetInstance()->WritePaymentsPreMfaStatusToDB("Caf\xe9");
    EXPECT_EQ(The<PaymentsSignIn>().preMfaStatus, "Caf\xe9") << "in the system code page both ways";
    CPaymentsPreMFA::GetInstance()->WritePaymentsPreMfaStatusToDB("");
    EXPECT_EQ(The<PaymentsSignIn>().preMfaStatus, "");
}

FAULT_SWEEP(PaymentsPreMFA, {.name = "WriteStatus",
                             .act = [] { CPaymentsPreMFA::GetInstance()->WritePaymentsPreMfaStatusToDB("status"); },
                             .mayThrow = true});

} // namespace
