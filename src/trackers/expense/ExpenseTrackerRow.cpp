/*
 * Fills and writes one expense tracker row. SetViewAndStatus looks the transaction type up in a
 * table and sets the view, the status and two flags that say where the status goes;
 * WriteExpenseTrackerRow later reads those flags to order the XML. SetName and BalanceDueText
 * supply other parts of the row. The row must be complete before it is written, as the writer
 * derives nothing itself.
 */
#include "src/trackers/expense/ExpenseTrackerRow.h"

#include "src/trackers/common/NameRecords.h"
#include "src/trackers/common/RowTexts.h"
#include "src/trackers/loaders/RowXml.h"

#include <algorithm>
#include <span>

namespace {

// The record type that the permissions engine is asked about for a vendor's rows.
constexpr int kVendorRecordType = 2;

using Row = ExpenseTrackerRow;

struct View
{
    TViewType type;
    const char* name;
    const char* status; // null: aged
    bool statusFirst = false;
};

using enum TViewType;

constexpr View kViews[] = {
    {Bill, "Bill", nullptr},
    {BillPaymentCheck, "Bill Pmt-Check", "Paid", true},
    {BillPaymentCreditCard, "Bill Pmt-CCard", "Paid", true},
    {PurchaseOrder, "Purchase Order", "Open"},
    {VendorCredit, "Credit", "Open"},
    {ItemReceipt, "Item Receipt", "Open"},
    {Check, "Check", "Paid"},
    {CreditCardCharge, "CC Charge", "Paid"},
    {APCreditCardRefund, "CC Credit", "Paid"},
};

// Used for a type that kViews lacks. Its status is not null, so such a row is not treated as aged
// and never reaches the date comparison.
constexpr View kNoView{None, "", ""};

// The array order is the order of the elements in the XML. A new field that belongs after the date
// needs only an entry here.
constexpr RowElement<Row> kAfterDate[] = {
    TextElement<&Row::dueDate>("MorvDueDate"),
    TextElement<&Row::name>("MorvName"),
    TextElement<&Row::amount>("MorvAmount"),
    TextElement<&Row::balanceDue>("BalanceDue"),
    TextElement<&Row::docNum>("DocNum"),
    FlagElement<&Row::noPost>("MorvNoPost"),
    NumberElement<&Row::transactionId>("TransactionId"),
    TextElement<&Row::memo>("Memo"),
    TextElement<&Row::phone>("PhoneNumber"),
    TextElement<&Row::email>("EmailId"),
};

void WriteElements(CMorvXMLBuilder& xml, std::span<const RowElement<Row>> elements, const Row& row)
{
    for (const RowElement<Row>& element : elements)
        element.write(xml, element.name, row);
}

} // namespace

void SetViewAndStatus(ExpenseTrackerRow& row, TViewType type, DateType32 date, DateType32 dueDate, bool closedByHand)
{
    const auto found =
        std::find_if(std::begin(kViews), std::end(kViews), [&](const View& view) { return view.type == type; });
    const View& view = found == std::end(kViews) ? kNoView : *found;
    row.view = view.name;
    row.statusFirst = view.statusFirst;
    row.statusAged = !view.status;
    // Only an overdue bill sets this again below, so a row record that is used twice cannot keep
    // an earlier age.
    row.aging.clear();
    if (view.status)
        row.status = type == PurchaseOrder && closedByHand ? "Closed" : view.status;
    else
    {
        const DateType32 reference = dueDate == NullDate ? date : dueDate;
        const DateType32 today = GetSystemDate();
        // A bill whose reference date is today is not yet overdue: it stays "Open" with no age.
        // From the next day on it is "Overdue".
        const bool overdue = DateCompare(today, reference) > 0;
        row.status = overdue ? "Overdue" : "Open";
        if (overdue)
            row.aging = std::to_string(DateMinusDate(today, reference));
    }
}

std::string BalanceDueText(const BalType& openBalance, const ExpenseTrackerRow& row, TViewType type)
{
    // Reads row.paid, and the call below reads row.amount, so both must be set before this
    // function is called.
    const bool paidBillPayment = (type == BillPaymentCheck || type == BillPaymentCreditCard) && row.paid;
    return BalanceDueText(openBalance, kLoaderBalanceWidth, row.amount, paidBillPayment);
}

void SetName(ExpenseTrackerRow& row, const CName& name)
{
    // Only the name depends on IsValid; phone and email are taken from the record either way.
    row.name = name.IsValid() ? name.GetQualifiedName() : "";
    row.phone = name.GetTel1();
    row.email = name.GetEmail();
}

bool MaySeeName(const CName& name)
{
    return MaySeeName(name, kVendorRecordType);
}

void WriteExpenseTrackerRow(CMorvXMLBuilder& xml, const ExpenseTrackerRow& row)
{
    xml.AddAggregate("MorvAllTxnData");
    xml.AddStringElement("Paid", TrueOrFalse(row.paid));
    if (row.received)
        xml.AddStringElement("Received", TrueOrFalse(*row.received));
    if (row.statusFirst)
        xml.AddStringElement("MorvStatus", row.status);
    xml.AddStringElement("MorvTransactionView", row.view);
    // The status has three possible places: before the view, right after it, or after the age. A
    // check gives view, status, age; a bill gives view, age, status. The three tests write it once
    // as long as no row has both flags set, and no entry of kViews sets both.
    if (!row.statusFirst && !row.statusAged)
        xml.AddStringElement("MorvStatus", row.status);
    xml.AddStringElement("Aging", row.aging);
    if (row.statusAged)
        xml.AddStringElement("MorvStatus", row.status);
    xml.AddStringElement("MorvTransactionDate", row.date);
    // With an empty date the aggregate closes here, unless the row's maker has cleared
    // endsWithoutDate.
    if (!row.date.empty() || !row.endsWithoutDate)
    {
        WriteElements(xml, kAfterDate, row);
        if (row.targetId)
            xml.AddIntElement("TargetId", *row.targetId);
        xml.AddStringElement("SentStatus", "");
    }
    xml.EndAggregate("MorvAllTxnData");
}
