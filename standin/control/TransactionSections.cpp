// The company file's sections of transactions, links, time activities and trips.

#include "standin/control/Activities.h"
#include "standin/control/Clock.h"
#include "standin/control/CompanyFile.h"
#include "standin/control/ListStore.h"
#include "standin/control/Transactions.h"

namespace standin {

namespace {

// A table of words and their values. An initializer_list only points at its array. Each table
// below is a named constant initialised with braces, so its array lasts as long as the table does.
template <class Value>
using Words = std::initializer_list<std::pair<std::string_view, Value>>;

const Words<TViewType> kTypes = {
    {"creditCardCharge", TViewType::CreditCardCharge},
    {"deposit", TViewType::Deposit},
    {"check", TViewType::Check},
    {"invoice", TViewType::Invoice},
    {"salesReceipt", TViewType::SalesReceipt},
    {"creditMemo", TViewType::CreditMemo},
    {"receivePayment", TViewType::ReceivePayment},
    {"generalJournal", TViewType::GeneralJournal},
    {"bill", TViewType::Bill},
    {"apCreditCardRefund", TViewType::APCreditCardRefund},
    {"vendorCredit", TViewType::VendorCredit},
    {"arRefundCreditCard", TViewType::ARRefundCreditCard},
    {"billPaymentCheck", TViewType::BillPaymentCheck},
    {"billPaymentCreditCard", TViewType::BillPaymentCreditCard},
    {"salesTaxPaymentCheck", TViewType::SalesTaxPaymentCheck},
    {"purchaseOrder", TViewType::PurchaseOrder},
    {"inventoryAdjustment", TViewType::InventoryAdjustment},
    {"itemReceipt", TViewType::ItemReceipt},
    {"paycheck", TViewType::Paycheck},
    {"liabilityCheck", TViewType::LiabilityCheck},
    {"ytdAdjustment", TViewType::YtdAdjustment},
    {"liabilityAdjustment", TViewType::LiabilityAdjustment},
    {"estimate", TViewType::Estimate},
    {"statementCharge", TViewType::StatementCharge},
    {"transfer", TViewType::Transfer},
    {"salesOrder", TViewType::SalesOrder},
    {"buildAssembly", TViewType::BuildAssembly},
    {"refundCheck", TViewType::RefundCheck},
    {"inventoryTransfer", TViewType::InventoryTransfer},
};

// Some words here are also in kTypes, such as "deposit" and "billPaymentCheck", but give a kind of
// link, so the two tables must stay apart.
const Words<TxnLinkType> kLinkTypes = {
    {"creditMemoRefund", TxnLinkType::CreditMemoRefund},
    {"creditMemoApplied", TxnLinkType::CreditMemoApplied},
    {"payment", TxnLinkType::Payment},
    {"billPaymentCheck", TxnLinkType::BillPaymentCheck},
    {"billPaymentCreditCard", TxnLinkType::BillPaymentCreditCard},
    {"vendorCreditApplied", TxnLinkType::VendorCreditApplied},
    {"deposit", TxnLinkType::Deposit},
    {"paymentDiscount", TxnLinkType::PaymentDiscount},
    {"paymentCredit", TxnLinkType::PaymentCredit},
    {"purchaseOrder", TxnLinkType::PurchaseOrder},
    {"estimateInvoice", TxnLinkType::EstimateInvoice},
    {"estimateProgressInvoice", TxnLinkType::EstimateProgressInvoice},
    {"salesOrderInvoice", TxnLinkType::SalesOrderInvoice},
    {"salesOrderPartialInvoice", TxnLinkType::SalesOrderPartialInvoice},
    {"estimateSalesOrder", TxnLinkType::EstimateSalesOrder},
    {"salesOrderPurchaseOrder", TxnLinkType::SalesOrderPurchaseOrder},
};

// Used only for a transaction that has "cleared"; one without it keeps TransactionRecord's own
// default.
const Words<ClearedState> kClearedStates = {
    {"pending", ClearedState::Pending},
    {"cleared", ClearedState::Cleared},
    {"downloaded", ClearedState::Downloaded},
};

// Here the word is a key of the transaction's node, not a value, and the member pointer says which
// field its boolean fills. ReadTransaction walks the whole table, so a new flag needs only a row
// here.
const Words<bool TransactionRecord::*> kFlags = {
    {"paid", &TransactionRecord::paid},
    {"pending", &TransactionRecord::pending},
    {"inactive", &TransactionRecord::inactive},
    {"received", &TransactionRecord::received},
    {"manuallyClosed", &TransactionRecord::manuallyClosed},
    {"invoiced", &TransactionRecord::invoiced},
    {"toBePrinted", &TransactionRecord::toBePrinted},
    {"toBeEmailed", &TransactionRecord::toBeEmailed},
    {"directDeposit", &TransactionRecord::directDeposit},
    {"unlisted", &TransactionRecord::unlisted},
};

const Words<TActBillable> kTimeBilling = {
    {"notBillable", TActBillable::NotBillable},
    {"billable", TActBillable::Billable},
    {"billed", TActBillable::Billed},
};

// Trips take the same words as time activities, but "notBillable" gives NonBillable and "billable"
// gives Unbilled.
const Words<TripBillingStatus> kTripBilling = {
    {"notBillable", TripBillingStatus::NonBillable},
    {"billable", TripBillingStatus::Unbilled},
    {"billed", TripBillingStatus::Billed},
};

// Reads a reference to a list record. 0 stands for no reference and skips the lookup; a reference
// to any other number needs its record in the list already, so the lists must be filled before the
// sections here are read.
int Element(const JsonNode& node, EdListTypeType list)
{
    const int recNum = node.Int(0);
    if (recNum && !ListStore::Of(list).Find(recNum))
        node.Reject("no record has this number");
    return recNum;
}

// Unlike Element, this has no exception for 0: Store numbers a record that comes with 0, so a link
// end of 0 finds nothing and is rejected.
ULONG Transaction(const JsonNode& node)
{
    const auto recNum = static_cast<ULONG>(node.Int());
    if (!FindTransaction(recNum))
        node.Reject("no transaction has this number");
    return recNum;
}

// An id left at 0 is filled in by Store when the transaction is added. The bin is looked up in the
// Sites list, as the site is.
TransactionLine ReadLine(const JsonNode& line)
{
    using enum EdListTypeType;
    return {.id = static_cast<ULONG>(line["id"].Int(0)),
            .name = Element(line["name"], Names),
            .account = Element(line["account"], Accounts),
            .item = Element(line["item"], Items),
            .payItem = Element(line["payItem"], PayItems),
            .amount = line["amount"].Money(BalType()),
            .quantity = line["quantity"].Money(BalType()),
            .memo = line["memo"].Text(""),
            .site = Element(line["site"], Sites),
            .bin = Element(line["bin"], Sites),
            .serialNumbers = line["serialNumbers"].Text("")};
}

TransactionRecord ReadTransaction(const JsonNode& node)
{
    using enum EdListTypeType;
    // Designated initializers must follow the order in which TransactionRecord declares its
    // members, so a new field has to be put in its declared place.
    TransactionRecord record{.recNum = static_cast<ULONG>(node["recNum"].Int(0)),
                             .type = node["type"].OneOf(kTypes),
                             .date = node["date"].Date(),
                             .dueDate = node["dueDate"].Date(NullDate),
                             .shipDate = node["shipDate"].Date(NullDate),
                             .number = node["number"].Text(""),
                             .name = Element(node["name"], Names),
                             .account = Element(node["account"], Accounts),
                             .amount = node["amount"].Money(),
                             .quantity = node["quantity"].Money(BalType()),
                             .memo = node["memo"].Text(""),
                             .notes = node["notes"].Text(""),
                             .site = Element(node["site"], Sites),
                             .shipTo = Element(node["shipTo"], Names),
                             .terms = Element(node["terms"], Terms)};
    // A number is taken only together with its type: invoice 7 and check 7 can both exist, but not
    // a second invoice 7. A number of 0 matches nothing stored and is replaced in Store. Testing
    // here ties the complaint to the "recNum" node, before AddTransaction would throw for the same
    // clash.
    if (FindTransaction(record.recNum, record.type))
        node["recNum"].Reject("this number is taken");
    // Store fills in the current time only where created is 0, and copies created to a modified of
    // 0. Setting created from the transaction's date makes both times follow the file rather than
    // the moment of loading.
    record.created = static_cast<ULONG>(NoonOf(record.date));
    if (node.Has("cleared"))
        record.cleared = node["cleared"].OneOf(kClearedStates);
    for (const auto& [word, flag] : kFlags)
        record.*flag = node[word].Bool(false);
    for (const JsonNode& line : node["lines"].Items())
        record.lines.push_back(ReadLine(line));
    return record;
}

// Each transaction is stored before the next is read, so the test for a taken number also catches
// two entries of this section.
const CompanySection kTransactions("transactions", kTransactionsOrder, [](const JsonNode& section) {
    for (const JsonNode& node : section.Items())
        AddTransaction(ReadTransaction(node));
});

// Ordered one after the transactions, because both ends are looked up among the stored records. A
// link also takes its amount off both open balances: 40 between an invoice with 100 open and a
// payment with 40 open leaves 60 and 0, and marks the payment paid. A zero amount changes neither
// record.
const CompanySection kLinks("links", kTransactionsOrder + 1, [](const JsonNode& section) {
    for (const JsonNode& link : section.Items())
        LinkTransactions(Transaction(link["from"]), Transaction(link["to"]), link["type"].OneOf(kLinkTypes),
                         link["amount"].Money(BalType()));
});

// Refers to lists but to no transaction, so it can share the transactions' order.
const CompanySection kTimes("timeActivities", kTransactionsOrder, [](const JsonNode& section) {
    for (const JsonNode& time : section.Items())
        AddTimeActivity({.date = time["date"].Date(),
                         .minutes = time["minutes"].Int(),
                         .name = Element(time["name"], EdListTypeType::Names),
                         .customer = Element(time["customer"], EdListTypeType::Names),
                         .item = Element(time["item"], EdListTypeType::Items),
                         .billable = time["billing"].OneOf(kTimeBilling)});
});

// Like time activities, trips depend only on the lists. An end that is left out becomes NullDate.
const CompanySection kTrips("trips", kTransactionsOrder, [](const JsonNode& section) {
    for (const JsonNode& trip : section.Items())
        AddTrip({.start = trip["start"].Date(),
                 .end = trip["end"].Date(NullDate),
                 .vehicle = Element(trip["vehicle"], EdListTypeType::Vehicles),
                 .miles = trip["miles"].Money(),
                 .billing = trip["billing"].OneOf(kTripBilling),
                 .customer = Element(trip["customer"], EdListTypeType::Names),
                 .item = Element(trip["item"], EdListTypeType::Items)});
});

} // namespace

} // namespace standin
