/*
 * Turns a transaction's target into the texts of a TransactionRow. FillDueRow and FillEnteredRow
 * both begin with type and dates and stop there when the type has no word or the date they need is
 * empty. A due row must also be open; an entered row goes on to accounts, adjustment names and a
 * status that depends on its type. NameAdjustment has to follow FillCommonFields, because it
 * replaces the name that FillName may have set.
 */
#include "src/foundation/rows/TransactionRow.h"

#include "src/foundation/Dates.h"

using enum TViewType;

namespace {

// A type without an entry here is refused by both fill functions, because FillTypeAndDates returns
// false for it.
constexpr std::pair<TViewType, const char*> kTypeWords[] = {
    {CreditCardCharge, "CREDITCARDCHARGE"},
    {Deposit, "DEPOSIT"},
    {Check, "CHECK"},
    {Invoice, "INVOICE"},
    {SalesReceipt, "SALESRECEIPT"},
    {CreditMemo, "CREDITMEMO"},
    {ReceivePayment, "RECEIVEPAYMENT"},
    {GeneralJournal, "GENERALJOURNAL"},
    {Bill, "BILL"},
    {APCreditCardRefund, "APCREDITCARDREFUND"},
    {VendorCredit, "VENDORCREDIT"},
    {ARRefundCreditCard, "ARREFUNDCREDITCARD"},
    {BillPaymentCheck, "BILLPAYMENTCHECK"},
    {BillPaymentCreditCard, "BILLPAYMENTCREDITCARD"},
    {SalesTaxPaymentCheck, "SALESTAXPAYMENTCHECK"},
    {PurchaseOrder, "PURCHASEORDER"},
    {InventoryAdjustment, "INVENTORYADJUSTMENT"},
    {ItemReceipt, "ITEMRECEIPT"},
    {Paycheck, "PAYCHECK"},
    {LiabilityCheck, "LIABILITYCHECK"},
    {YtdAdjustment, "YTDADJUSTMENT"},
    {LiabilityAdjustment, "LIABILITYADJUSTMENT"},
    {Estimate, "ESTIMATE"},
    {StatementCharge, "STATEMENTCHARGE"},
    {Transfer, "TRANSFER"},
    {SalesOrder, "SALESORDER"},
    {BuildAssembly, "BUILDASSEMBLY"},
    {RefundCheck, "REFUNDCHECK"},
    {InventoryTransfer, "INVENTORYTRANSFER"},
};

constexpr const char* kOpen = "Open";

const char* ClosedIf(bool closed)
{
    return closed ? "Closed" : kOpen;
}

const char* DueStatus(const TargType& target)
{
    // Inactive outranks the other states, so an unpaid but inactive bill is not open and
    // FillDueRow leaves it out.
    if (target.GetIsInactive())
        return "Inactive";
    // A sales order is judged by closing and invoicing, the other types by payment. One that is
    // both manually closed and invoiced reads "Closed".
    if (target.GetViewType() != SalesOrder)
        return ClosedIf(target.GetPaid());
    return target.GetManuallyClosed() ? "Closed" : target.GetInvoiced() ? "Invoiced in Full" : kOpen;
}

const char* EnteredStatus(const TargType& target)
{
    if (target.GetIsInactive())
        return "Inactive";
    switch (target.GetViewType())
    {
    case PurchaseOrder:
        return ClosedIf(target.GetReceived() || target.GetManuallyClosed());
    case Check:
    case SalesTaxPaymentCheck:
        return ClosedIf(target.GetCleared() == ClearedState::Cleared);
    // Pending is tested before paid. An unpaid pending invoice reads "Pending" here but "Open"
    // from DueStatus, so it can still appear as a due row.
    case Invoice:
        return target.GetPending() ? "Pending" : target.GetPaid() ? "Paid" : kOpen;
    default:
        return DueStatus(target);
    }
}

const char* ContactOf(const CName& name)
{
    // The first text that is not empty wins, in this order: GetTel2 is used before GetContact1.
    for (const auto contact : {&CName::GetTel1, &CName::GetTel2, &CName::GetContact1, &CName::GetContact2})
    {
        if (const char* text = (name.*contact)(); *text)
            return text;
    }
    return "";
}

void FillName(const TargType& target, TransactionRow& row)
{
    // The first valid name ends the search, customer before vendor, employee and other. If none is
    // valid, name, nameRecNum and contact stay as they were.
    for (const auto kind :
         {&TargType::GetCustomerName, &TargType::GetVendorName, &TargType::GetEmployeeName, &TargType::GetOtherName})
    {
        if (const CName name = (target.*kind)(); name.IsValid())
        {
            row.name = kind == &TargType::GetCustomerName ? name.GetQualifiedName() : name.GetName();
            row.nameRecNum = name.GetRecNum();
            row.contact = ContactOf(name);
            return;
        }
    }
}

Util::TString AmountText(const BalType& amount)
{
    return FixedDecimals(Bal2Double(amount), 2);
}

void FillCommonFields(const TargType& target, TransactionRow& row)
{
    row.id.Format("%lu", target.GetRecNum());
    row.reference = target.GetDocument();
    FillName(target, row);
    row.amount = AmountText(target.GetAmount());
    row.openBalance = AmountText(OpenTargetBalance(&target, kInHomeCurrency));
    if (target.GetViewType() == GeneralJournal)
        row.memo = target.GetStrMemo();
    if (char text[kMoneyTextSize]; target.GetViewType() == BuildAssembly)
        row.quantity = Money2Str(text, target.GetQuantity(), kMoneyPlain);
}

void TakeName(const CAbstractEdListElement& element, Util::TString& field)
{
    // An invalid element leaves the field alone, so an adjustment whose line has no valid item
    // keeps the name from FillName.
    if (element.IsValid())
        field = element.GetName();
}

TargType ReadLine(ULONG targetId, TViewType type)
{
    return {TargetLookup::ByTargetId, targetId, FeatureType::Report, ReadFailSafeType::EmptyIfMissing, type};
}

bool AdjustsSeveralAmounts(ULONG targetId)
{
    int amounts = 0;
    // Two nonzero amounts settle the answer, so the rest of the chain is not read. Amounts 0, 50,
    // 0, 20, 90 stop after the fourth line with true; 0, 50, 0 runs to the id 0 that ends the
    // chain and gives false.
    while (targetId != 0 && amounts < 2)
    {
        const TargType line = ReadLine(targetId, YtdAdjustment);
        amounts += Bal2Double(line.GetAmount()) != 0;
        targetId = line.GetNextTargetId();
    }
    return amounts > 1;
}

void FillAccounts(const TargType& target, TransactionRow& row)
{
    const TViewType type = target.GetViewType();
    if (type == Deposit || type == Transfer)
        TakeName(target.GetAccount(), row.account);
    // The second account of a transfer is on its next line; without one, otherAccount is left as
    // it is.
    if (type == Transfer && target.GetNextTargetId() != 0)
        TakeName(ReadLine(target.GetNextTargetId(), type).GetAccount(), row.otherAccount);
}

// An adjustment goes by the name of what it adjusts.
void NameAdjustment(const TargType& target, TransactionRow& row)
{
    const TViewType type = target.GetViewType();
    const ULONG firstLine = target.GetNextTargetId();
    if (type == YtdAdjustment)
    {
        // The pay item's name is set first and gives way only when several lines carry an amount.
        TakeName(ReadLine(firstLine, type).GetPayItem(), row.name);
        if (AdjustsSeveralAmounts(firstLine))
            row.name = "Multiple Adjustments";
    }
    else if ((type == LiabilityAdjustment || type == InventoryAdjustment) && firstLine != 0)
    {
        // Here a second line is enough for "Multiple Entries", whatever its amount, unlike a
        // YtdAdjustment, where only nonzero amounts count.
        const TargType line = ReadLine(firstLine, type);
        if (line.GetNextTargetId() != 0)
            row.name = "Multiple Entries";
        else if (type == LiabilityAdjustment)
            TakeName(line.GetPayItem(), row.name);
        else
            TakeName(line.GetItem(), row.name);
    }
}

// False when the type has no word.
bool FillTypeAndDates(const TargType& target, TransactionRow& row)
{
    // Set first, so that DeliverRow can log the type if a later step throws.
    row.type = TransactionTypeWord(target.GetViewType());
    row.date = IsoDateTextIfSet(target.GetDate());
    row.dueDate = IsoDateTextIfSet(target.GetDueDate());
    return std::string_view(row.type) != kUnnamedType;
}

} // namespace

const char* TransactionTypeWord(TViewType type)
{
    const auto found = std::ranges::find(kTypeWords, type, &std::pair<TViewType, const char*>::first);
    // data() ends in a null character here because kUnnamedType views a whole literal.
    return found != std::end(kTypeWords) ? found->second : kUnnamedType.data();
}

bool FillDueRow(const TargType& target, TransactionRow& row)
{
    if (!FillTypeAndDates(target, row) || row.dueDate.IsEmpty())
        return false;
    // Decided before the common fields, so a row that is not shown costs no name or balance
    // lookup.
    row.status = DueStatus(target);
    if (row.status != kOpen)
        return false;
    FillCommonFields(target, row);
    return true;
}

bool FillEnteredRow(const TargType& target, TransactionRow& row)
{
    if (!FillTypeAndDates(target, row) || row.date.IsEmpty())
        return false;
    FillCommonFields(target, row);
    FillAccounts(target, row);
    NameAdjustment(target, row);
    row.status = EnteredStatus(target);
    return true;
}
