/*
 * Checks two readings of a transaction's links: the XML text with a Link element for a link, from
 * GetBDTLinksForTransaction, and the short codes with a deposit flag, from ReadTransactionLinks. A
 * test opens a company, adds transactions, joins them with LinkTransactions and reads them back by
 * the record number that Add returned. The order in which links are made matters, because the
 * elements follow it while the codes are ranked first. Tests that set a fault clear it before they
 * go on to other checks.
 */
#include "src/foundation/Transactions.h"
#include "src/trackers/batchdelete/BatchDeleteTransactionDataMgr.h"
#include "standin/control/Company.h"
#include "standin/control/Transactions.h"
#include "tessara/trackers.h"
#include "tests/support/FaultSweep.h"
#include "tests/trackers/TrackerRows.h"

namespace {

using BatchDeleteLinks = HostTest;
using enum TxnLinkType;

// Gives the new record number, which the link and read helpers take. The date is fixed and the
// memo is built from the number, so "P1" with 5000 cents is expected back as "03/01/24", "memo P1"
// and, where no amount is applied, "50.00".
ULONG Add(TViewType type, const char* number = "", int cents = 0)
{
    return AddTransaction({.type = type,
                           .date = {2024, 3, 1},
                           .number = number,
                           .amount = Sum(cents),
                           .memo = std::string("memo ") + number});
}

// As the window asks for them.
std::string LinksXml(ULONG recNum)
{
    // Starts as null, so a read that sets nothing still hands a defined value to TakeBstr. The
    // tests see such a read as an empty string.
    BSTR links = nullptr;
    GetBDTLinksForTransaction(&links, static_cast<LONG>(recNum));
    return TakeBstr(links);
}

std::vector<XmlRow> LinkElements(ULONG recNum)
{
    return RowsOf(LinksXml(recNum), L"Link");
}

Texts TypeWords(ULONG recNum)
{
    // Keeps an empty word as an entry of its own, so the position in the result still matches the
    // position of the link.
    Texts words;
    for (const XmlRow& link : LinkElements(recNum))
        words.push_back(link.at("TxnType"));
    return words;
}

// The deposit flag stands apart from the codes because a deposit adds no code: a deposited payment
// can have empty codes and a set flag.
struct Codes
{
    std::string codes;
    bool deposited = false;
};

// As the change listener reads them.
Codes LinkCodes(ULONG recNum)
{
    const OpenedTransaction<> transaction = OpenTransaction(recNum);
    // These defaults are also the answer when the transaction cannot be opened, so empty codes
    // alone do not tell that case from a transaction without links.
    Codes read;
    if (transaction)
        read.codes = ReadTransactionLinks(*transaction.Get(), LinkReading::Codes, read.deposited);
    return read;
}

TEST_F(BatchDeleteLinks, WithoutALinkListBothReadingsAreEmptyAndWithNoLinksOnlyTheAggregateIsLeft)
{
    OpenCompany();
    const ULONG invoice = Add(TViewType::Invoice);
    const std::string empty = LinksXml(invoice);
    EXPECT_THAT(empty, HasSubstr("AllLinksData"));
    EXPECT_THAT(RowsOf(empty, L"Link"), IsEmpty());
    EXPECT_EQ(LinkCodes(invoice).codes, "");

    // From here the list of links itself cannot be read. The whole text is then empty, without
    // even the AllLinksData element that an invoice with no links still gets.
    Fail("ReadLinksTarg2Trans");
    EXPECT_EQ(LinksXml(invoice), "");
    EXPECT_EQ(LinkCodes(invoice).codes, "");
    ClearFaults();
    // Nor can a transaction that is not there be read.
    EXPECT_EQ(LinksXml(invoice + 100), "");
}

TEST_F(BatchDeleteLinks, AnInvoicesLinksComeInTheirOrderAndItsCodesInTheWindowsOrder)
{
    OpenCompany();
    const ULONG invoice = Add(TViewType::Invoice, "1001", 12000);
    const ULONG first = Add(TViewType::ReceivePayment, "P1", 5000);
    const ULONG credit = Add(TViewType::CreditMemo, "C1", 2000);
    const ULONG second = Add(TViewType::ReceivePayment, "P2", 3000);
    // The link's own record number is kept because the element shows that one, not the payment's.
    // The applied 2500 cents are less than the payment's 5000, which proves that "25.00" comes
    // from the link and not from the payment's total.
    const ULONG link = LinkTransactions(invoice, first, Payment, Sum(2500));
    LinkTransactions(invoice, credit, CreditMemoApplied, Sum(2000));
    LinkTransactions(invoice, second, Payment, Sum(3000));

    const auto links = LinkElements(invoice);
    ASSERT_THAT(links, SizeIs(3));
    EXPECT_EQ(links[0], (XmlRow{{"linkRecNum", std::to_string(link)},
                                {"TxnType", "Payment"},
                                {"TxnNumber", "P1"},
                                {"Date", "03/01/24"},
                                {"Memo", "memo P1"},
                                {"Amount", "25.00"}}));
    EXPECT_EQ(links[1].at("TxnType"), "Credit Memo");
    EXPECT_EQ(links[2].at("TxnNumber"), "P2");
    // All three rank alike, so they keep their order; the second payment is not next to the first.
    EXPECT_EQ(LinkCodes(invoice).codes, "PMT, CR, PMT");
}

TEST_F(BatchDeleteLinks, ACodeRightAfterItselfIsSaidOnceAndEstimatesComeAfterPayments)
{
    OpenCompany();
    const ULONG invoice = Add(TViewType::Invoice);
    // The estimate is linked first but ranks last, so the codes move it behind the payments.
    // Ranked, the links read PMT, PMT, CR, EST, and the two neighbouring payments shrink to one
    // code.
    LinkTransactions(invoice, Add(TViewType::Estimate, "E1", 9900), EstimateInvoice);
    LinkTransactions(invoice, Add(TViewType::ReceivePayment), Payment, Sum(100));
    LinkTransactions(invoice, Add(TViewType::ReceivePayment), Payment, Sum(100));
    LinkTransactions(invoice, Add(TViewType::CreditMemo), CreditMemoRefund, Sum(100));
    EXPECT_EQ(LinkCodes(invoice).codes, "PMT, CR, EST");
    // Without an applied amount an element shows the linked transaction's total.
    EXPECT_EQ(LinkElements(invoice)[0].at("Amount"), "99.00");
}

TEST_F(BatchDeleteLinks, ADepositIsNoticedAndWritesNoElement)
{
    OpenCompany();
    const ULONG payment = Add(TViewType::ReceivePayment, "P1", 5000);
    const ULONG deposit = Add(TViewType::Deposit, "D1", 5000);
    // The deposit link comes first on purpose. In the codes it sets the flag and the later payment
    // link to the same transaction adds nothing, while the elements pass over the deposit and
    // still write that later link.
    LinkTransactions(payment, deposit, Deposit);
    // A later link to the same transaction is still written.
    LinkTransactions(payment, deposit, Payment, Sum(100));

    const Codes codes = LinkCodes(payment);
    EXPECT_TRUE(codes.deposited);
    EXPECT_EQ(codes.codes, "");
    EXPECT_THAT(TypeWords(payment), ElementsAre("Payment"));
}

TEST_F(BatchDeleteLinks, ABillAndItsPaymentEachNameTheOther)
{
    OpenCompany();
    const ULONG bill = Add(TViewType::Bill, "B1", 4000);
    const ULONG check = Add(TViewType::BillPaymentCheck, "K1", 4000);
    // One link is read from both ends: the check sees "Bill" and BL, the bill sees "Bill
    // Pmt-Check" and CHK. The word therefore depends on which of the two transactions is asked.
    LinkTransactions(check, bill, BillPaymentCheck, Sum(4000));
    LinkTransactions(bill, Add(TViewType::VendorCredit), VendorCreditApplied, Sum(100));
    // The same transaction twice: the first link wins.
    LinkTransactions(check, bill, BillPaymentCheck, Sum(1));

    EXPECT_THAT(TypeWords(check), ElementsAre("Bill"));
    EXPECT_EQ(LinkCodes(check).codes, "BL");
    EXPECT_THAT(TypeWords(bill), ElementsAre("Bill Pmt-Check", "Credit"));
    EXPECT_EQ(LinkCodes(bill).codes, "CHK, CRED");
}

TEST_F(BatchDeleteLinks, ALinkWithoutAWordOfItsOwnHasAnEmptyOneNotTheOneBeforeIt)
{
    OpenCompany();
    const ULONG invoice = Add(TViewType::Invoice);
    LinkTransactions(invoice, Add(TViewType::ReceivePayment), Payment, Sum(100));
    // This type of link has no word or code on an invoice, yet the check is opened and its number
    // K1 shown. The link before it has the word "Payment", which would turn up here if the word
    // were not reset.
    LinkTransactions(invoice, Add(TViewType::Check, "K1", 500), BillPaymentCheck);
    LinkTransactions(invoice, Add(TViewType::PurchaseOrder, "PO1", 700), SalesOrderPurchaseOrder);

    const auto links = LinkElements(invoice);
    ASSERT_THAT(links, SizeIs(3));
    EXPECT_EQ(links[1].at("TxnType"), "");
    EXPECT_EQ(links[1].at("TxnNumber"), "K1");
    // A purchase order is opened only for a sales order.
    EXPECT_EQ(links[2].at("TxnType"), "");
    EXPECT_EQ(links[2].at("TxnNumber"), "");
    EXPECT_EQ(links[2].at("Amount"), "");
    EXPECT_EQ(LinkCodes(invoice).codes, "PMT, PURCHORD");
}

TEST_F(BatchDeleteLinks, ASalesOrderSeesItsInvoiceAndItsPurchaseOrder)
{
    OpenCompany();
    const ULONG order = Add(TViewType::SalesOrder);
    const ULONG invoice = Add(TViewType::Invoice, "I1", 800);
    // The code and the element's word differ for this link: seen from the order it is SO in the
    // codes but "Invoice" in the element.
    LinkTransactions(order, invoice, SalesOrderInvoice);
    LinkTransactions(order, Add(TViewType::PurchaseOrder, "PO1", 700), SalesOrderPurchaseOrder);
    EXPECT_THAT(TypeWords(order), ElementsAre("Invoice", "Purchase Order"));
    EXPECT_EQ(LinkCodes(order).codes, "SO, PURCHORD");
    EXPECT_THAT(TypeWords(invoice), ElementsAre("Sales Order"));
}

TEST_F(BatchDeleteLinks, ALinkedTransactionThatCannotBeOpenedKeepsItsElement)
{
    OpenCompany();
    const ULONG invoice = Add(TViewType::Invoice);
    const ULONG payment = Add(TViewType::ReceivePayment, "P1", 5000);
    LinkTransactions(invoice, payment, Payment, Sum(2500));
    // The invoice itself must still open, or there would be no element at all. Only what comes
    // from the payment, its number and date, is lost; the applied amount belongs to the link and
    // stays.
    Fail("CTransaction::Create", Fault::Status, 1);
    const auto links = LinkElements(invoice);
    // Comes before the assertion, which would leave the test at once on a failure and skip the
    // clearing.
    ClearFaults();
    ASSERT_THAT(links, SizeIs(1));
    EXPECT_EQ(links[0].at("TxnNumber"), "");
    EXPECT_EQ(links[0].at("Date"), "");
    EXPECT_EQ(links[0].at("Amount"), "25.00");
}

// The invoice must be added first, because the sweep below asks for record number 1. One link has
// an applied amount and the other has none, so both sources of an element's amount are used.
void AnInvoiceWithTwoLinks()
{
    OpenCompany();
    const ULONG invoice = Add(TViewType::Invoice);
    LinkTransactions(invoice, Add(TViewType::ReceivePayment), Payment, Sum(100));
    LinkTransactions(invoice, Add(TViewType::Estimate), EstimateInvoice);
}

} // namespace

// The text is thrown away, since a fault may leave it empty and its content is checked by the
// tests above.
FAULT_SWEEP(BatchDeleteLinks, {.name = "Read",
                               .arrange = AnInvoiceWithTwoLinks,
                               .act = [] { static_cast<void>(LinksXml(1)); },
                               .mayThrow = true});
