/*
 * Calls the exported payment functions against scripted host answers, and checks that arguments
 * reach the host in order and that returned text fits the buffer given. Invoices and lists come in
 * two steps: a size export, whose result leaves out the terminator, then a fill export. Payment
 * updates and the URL rely on fixed size constants instead and cut longer text. Host calls are
 * read back from a journal as text, so 250.0 appears there as "250".
 */
#include "standin/control/Windows.h"
#include "tessara/payments.h"
#include "tests/support/FaultSweep.h"

#include <algorithm>
#include <cstring>

namespace {

using VantorBridgeTest = HostTest;

// Sized as the window sizes it, from the size export.
std::string ListText(const char* kind)
{
    const int size = GetListSizeVantor(kind);
    // An unknown kind has size -1, and the fill export then writes a message that has to be
    // measured by hand: for "ACCOUNT" 29 + 7 characters and the terminator make 37 bytes. The 'x'
    // fill makes the check of the last byte fail unless a terminator was written exactly there.
    std::vector<char> buffer(size < 0 ? std::strlen("Unknown List was designated: ") + std::strlen(kind) + 1
                                      : static_cast<std::size_t>(size) + 1,
                             'x');
    GetListVantor(kind, buffer.data());
    EXPECT_EQ(buffer.back(), '\0') << kind << ": the text fills the buffer exactly";
    return buffer.data();
}

TEST_F(VantorBridgeTest, TheInvoiceAndTheListsFillBuffersOfTheSizesGiven)
{
    Script("GetMorvInvoiceForVantor", "{\"id\":\"INV-1042\",\"amount\":\"250.00\"}");
    const int size = GetInvoiceSizeVantor("INV-1042");
    std::vector<char> invoice(static_cast<std::size_t>(size) + 1, 'x');
    GetInvoiceVantor("INV-1042", invoice.data());
    EXPECT_EQ(std::string(invoice.data()), "{\"id\":\"INV-1042\",\"amount\":\"250.00\"}");
    EXPECT_EQ(invoice.back(), '\0');
    EXPECT_THAT(LastCallTo("GetMorvInvoiceForVantor"), ElementsAre("INV-1042"));

    const std::pair<const char*, const char*> lists[] = {
        {"BANK", "GetMorvBankAccountsForVantor"},
        {"EXPENSE", "GetMorvExpenseAccountsForVantor"},
        {"CUSTOMER", "GetMorvCustomersForVantor"},
        {"CLASS", "GetMorvClassesForVantor"},
    };
    for (const auto& [kind, call] : lists)
    {
        // The text differs by kind, so a kind sent to another kind's host call would fail the
        // comparison.
        Script(call, std::string(kind) + " list");
        EXPECT_EQ(ListText(kind), std::string(kind) + " list");
    }
    // An empty list has size 0, which keeps it apart from the -1 of an unknown kind.
    Script("GetMorvClassesForVantor", "");
    EXPECT_EQ(GetListSizeVantor("CLASS"), 0);
}

TEST_F(VantorBridgeTest, AnUnknownKindIsNamedAndHasNoSize)
{
    ClearJournal();
    EXPECT_EQ(GetListSizeVantor("ACCOUNT"), -1);
    EXPECT_EQ(ListText("ACCOUNT"), "Unknown List was designated: ACCOUNT");
    EXPECT_EQ(ListText(""), "Unknown List was designated: ");
    EXPECT_EQ(ListText("bank"), "Unknown List was designated: bank") << "the kinds are compared exactly";
    EXPECT_EQ(CallCount("GetMorvBankAccountsForVantor"), 0u);
}

TEST_F(VantorBridgeTest, TheUpdatesPassTheirArgumentsInOrderAndLongResultsAreCut)
{
    std::vector<char> buffer(kVantorResultBufferSize, 'x');
    ReconcilePayment(buffer.data(), "INV-1042", 250.0, "Checking", "Ada Bakery", "Merchant Fees", 7.5, 2);
    EXPECT_THAT(LastCallTo("Reconcile"),
                ElementsAre("INV-1042", "250", "Checking", "Ada Bakery", "Merchant Fees", "7.5", "2"));
    EXPECT_EQ(std::string(buffer.data()), "reconciled");
    // Both reconcile exports end in the same host call; this one carries "Retail" between
    // "Merchant Fees" and 7.5, so a swapped argument would show in the journal.
    ReconcilePaymentWClass(buffer.data(), "INV-1042", 250.0, "Checking", "Ada Bakery", "Merchant Fees", "Retail", 7.5,
                           3);
    EXPECT_THAT(LastCallTo("Reconcile"),
                ElementsAre("INV-1042", "250", "Checking", "Ada Bakery", "Merchant Fees", "Retail", "7.5", "3"));
    UpdatePaymentMethod(buffer.data(), 4, "INV-1042");
    EXPECT_THAT(LastCallTo("UpdatePaymentType"), ElementsAre("4", "INV-1042"));
    EXPECT_EQ(std::string(buffer.data()), "updated");

    // Ten characters too many for the buffer: one less than its size is kept, so that the
    // terminator fits. The 16 bytes beyond stay 'x' unless the export writes too far.
    Script("UpdatePaymentType", std::string(kVantorResultBufferSize + 10, 'r'));
    std::vector<char> guarded(kVantorResultBufferSize + 16, 'x');
    UpdatePaymentMethod(guarded.data(), 4, "INV-1042");
    EXPECT_EQ(std::strlen(guarded.data()), kVantorResultBufferSize - 1);
    EXPECT_EQ(guarded[kVantorResultBufferSize], 'x') << "nothing written past the buffer";

    // Exactly as long as the buffer, hence one character too long once the terminator is counted.
    Script("GetMorvURLForVantor", std::string(kVantorURLBufferSize, 'u'));
    std::vector<char> address(kVantorURLBufferSize + 1, 'x');
    GetURLVantor(address.data());
    EXPECT_EQ(std::strlen(address.data()), kVantorURLBufferSize - 1);
}

TEST_F(VantorBridgeTest, TheReconcileWindowGetsTheDataAsWideText)
{
    Script("XSellVantor::IsVantorFeatureEnabled", true);
    EXPECT_TRUE(IsVantorFeatureEnabled());
    const HWND window = LaunchVantorReconcileUI(MainWindow(), 10, 20, 800, 600, Util::TString("{\"payments\":3}"));
    EXPECT_NE(window, nullptr);
    EXPECT_THAT(LastCallTo("VantorReconcileFormWindow::Launch"),
                ElementsAre(testing::_, "10", "20", "800", "600", "{\"payments\":3}"));
}

// The size is raised to at least 0 before the cast, since -1 as size_t would wrap to a huge
// number.
void ReconcileOnePayment()
{
    // Sized with room to spare: a failing first call may give a smaller size than the second call's text.
    std::vector<char> list(static_cast<std::size_t>(std::max(GetListSizeVantor("BANK"), 0)) + 4096);
    GetListVantor("BANK", list.data());
    std::vector<char> result(kVantorResultBufferSize);
    ReconcilePayment(result.data(), "INV-1042", 250.0, "Checking", "Ada Bakery", "Merchant Fees", 7.5, 2);
    LaunchVantorReconcileUI(MainWindow(), 10, 20, 800, 600, Util::TString("{\"payments\":3}"));
}

// No export catches: what the host throws passes to the window.
FAULT_SWEEP(VantorBridgeTest, {.name = "Reconcile", .act = ReconcileOnePayment, .mayThrow = true});

} // namespace
