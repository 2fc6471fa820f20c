/*
 * Reads bills from the host's transaction list into two maps, one for shipping and one for
 * inventory, keyed by the bill's record number. A fetch sets the criteria and opens the list with
 * a callback; the callback empties the kind's map at the start and passes each row to
 * AddTransactionLine, which groups the lines under their bill. The account filter lives in members
 * because the callback gets back only the manager, so it has to be set before the list is opened.
 */
#include "src/inventory/landedcost/LandedCostDataMgr.h"

#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/ListsLib/CCurrencyHelper.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/TxnFormsLib/LandedCostInfoMgr.h"
#include "src/foundation/Guard.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/Owner.h"
#include "src/foundation/Transactions.h"

#include <memory>

bool gLaunchedFromMenu = false;

namespace LandedCost {

namespace {

std::string DateText(DateType32 date)
{
    char text[kDateTextSize];
    return DateToString(text, date, kFourDigitYear);
}

// A null text, or one that does not parse, leaves the date null.
DateType32 ParsedDate(const char* text)
{
    DateType32 date;
    if (text)
        StringToDate(text, &date);
    return date;
}

// A paid bill is "Paid" whatever its due date.
std::string BillStatus(const TargType& line)
{
    if (line.GetPaid())
        return "Paid";
    const DateType32 due = line.GetDueDate();
    // A null due date gives "Open", and so does a bill due today: one due on the 10th turns
    // "Overdue" on the 11th.
    return !due.IsZero() && DateCompare(GetSystemDate(), due) > 0 ? "Overdue" : "Open";
}

// The line's amount is kept in the home currency; the window works in the bill's own.
BalType LineAmount(const TargType& line)
{
    // Without preferences, or with a single currency, the stored amount is returned as it is.
    const PrefsTag* const prefs = GetPreferences();
    if (!prefs || !prefs->GetUseMultiCurrency())
        return line.GetAmount();
    return CCurrencyHelper::GetHomeToForeignAmount(line.GetAmount(), line.GetExchangeRate());
}

} // namespace

LandedCostDataMgr& LandedCostDataMgr::GetInstance()
{
    static LandedCostDataMgr instance;
    return instance;
}

bool LandedCostDataMgr::FetchTransactionFromTxListWithFilters(const char* from, const char* to, std::int32_t paid,
                                                              PurchaseTxnTargetTypes type, std::int32_t vendor)
{
    // Reset on every fetch, or the account filter of an earlier shipping fetch would carry over
    // into this one.
    m_filterLinesByItemAccount = false;
    m_landedCostAccountRecNum = 0;

    TCritType* const criteria = GetTCrit();
    if (!criteria)
        return false;
    // Gives the criteria back on each return below, the refused date range included.
    const ScopeExit dispose([criteria] { DisposeTCrit(criteria); });
    criteria->SetView(TViewBitset(TViewType::Bill));
    criteria->targets = TCritTargets::Lines;
    if (type == PurchaseTxnTargetTypes::Inventory)
        criteria->targets = TCritTargets::InventoryLines;
    else if (type == PurchaseTxnTargetTypes::Shipping)
    {
        // Where item receipts carry the goods, a bill's charge lines post through their items, which are then told
        // apart by their account rather than by their kind.
        if (GetPreferences() && GetPreferences()->GetEnhancedInventoryReceiving())
        {
            // The criteria get no account here, so lines of other accounts reach the callback too
            // and IsLandedCostCharge has to drop them one by one.
            m_filterLinesByItemAccount = true;
            m_landedCostAccountRecNum = GetPreferredAccountRecNum();
        }
        else
            criteria->account = GetPreferredAccountRecNum();
    }
    if (paid == 0)
        criteria->paid = TCritPaid::Unpaid;
    else if (paid == 1)
        criteria->paid = TCritPaid::Paid;

    // The null date is the earliest of all.
    const DateType32 start = ParsedDate(from);
    // Only a null text means today. One that does not parse gives the null date, so with a real
    // start date the range is refused below.
    const DateType32 end = to ? ParsedDate(to) : GetSystemDate();
    if (vendor != -1)
        criteria->name = vendor;
    // Refused before the list is opened, so no Begin message comes to empty the map. Equal dates
    // pass and cover a single day.
    if (DateCompare(start, end) > 0)
        return false;
    criteria->txnDate = {start, end};

    TransactionList list;
    // The manager goes along as the list's reference value; ReadProc takes it back from there,
    // being static.
    const HRESULT result = OpenTransactionList(
        criteria, type == PurchaseTxnTargetTypes::Inventory ? ReadInventoryTxnsProc : ReadShippingTxnsProc, this, list);
    if (result < 0 || !list)
    {
        LogError("Error in LandedCostDataMgr::FetchTransactionFromTxListWithFilters - Failed to create the TxList");
        return false;
    }
    return true;
}

LPARAM LandedCostDataMgr::ReadProc(TxListTag* list, TxListProcMsgTag message, LPARAM first, PurchaseTxnTargetTypes type)
{
    auto* const manager = static_cast<LandedCostDataMgr*>(TxListGetRefCon(list));
    switch (message)
    {
    case TxListProcMsgTag::Begin:
        // Only this kind's map is emptied, so shipping and inventory bills can be read in turn and
        // kept side by side. Without the clearing, a second fetch would add the same lines to
        // their bills again and double the totals.
        if (Verify(manager != nullptr, "p != 0"))
            manager->BillsOf(type).clear();
        return 0;
    case TxListProcMsgTag::Row:
        if (const TargType* line = ListedTarget(message, first); line && manager)
            manager->AddTransactionLine(*line, type);
        return 0;
    default:
        return 1;
    }
}

LPARAM LandedCostDataMgr::ReadShippingTxnsProc(TxListTag* list, TxListProcMsgTag message, LPARAM first, LPARAM)
{
    return ReadProc(list, message, first, PurchaseTxnTargetTypes::Shipping);
}

LPARAM LandedCostDataMgr::ReadInventoryTxnsProc(TxListTag* list, TxListProcMsgTag message, LPARAM first, LPARAM)
{
    return ReadProc(list, message, first, PurchaseTxnTargetTypes::Inventory);
}

bool LandedCostDataMgr::IsLandedCostCharge(const CItem& item) const
{
    if (!m_filterLinesByItemAccount)
        return item.GetType() == kChargeItemType;
    // A passed-through item posts its purchases to its cost-of-goods account, so that is the one
    // to compare.
    const CAccnt expense = item.GetIsPassedThru() ? item.GetCogsAccnt() : item.GetPostAccnt();
    // The record number must be positive as well: a matching account alone does not let a line
    // without a real item through.
    return expense.GetRecNum() == m_landedCostAccountRecNum && item.GetRecNum() > 0;
}

void LandedCostDataMgr::AddTransactionLine(const TargType& line, PurchaseTxnTargetTypes type)
{
    Guarded(Silently, [&] {
        const CItem item = line.GetItem();
        if (type == PurchaseTxnTargetTypes::Shipping && !IsLandedCostCharge(item))
            return;
        // The master supplies the bill's number, dates and vendor; without it there is no key to
        // file the line under.
        const std::unique_ptr<TargType> master = line.GetMasterPtr();
        if (!master)
            return;

        LandedCostLine read;
        char name[CAbstractEdListElement::kNameBufferSize] = "";
        item.GetName(name);
        read.itemName = name;
        read.memo = line.GetStrMemo().c_str();
        read.amount = read.originalAmount = Bal2Double(LineAmount(line));
        read.salesPrice = Bal2Double(item.GetSalesPrice());
        read.markup = FormatMoney(item.GetMarkup()).c_str();
        read.unitCost = Bal2Double(item.GetUnitCost());
        read.itemRecNum = item.GetRecNum();
        read.accountType = std::to_string(static_cast<int>(line.GetAccount().GetType()));
        read.itemTypeName = item.GetTypeText();
        read.unitPrice = read.originalCost = Bal2Double(line.GetUnitPrice());
        read.quantity = LineQuantity(line.GetQuantity());
        // At most seven characters are kept: "kilogram" is stored as "kilogra".
        read.uom = std::string(line.GetUom().GetName()).substr(0, 7);
        read.currency = line.GetCurrency().GetCode();
        read.targetId = line.GetTargetId();
        read.vendorName = master->GetVendorName().GetQualifiedName();
        read.refNumber = master->GetDocument();

        const ULONG key = master->GetRecNum();
        auto& bills = BillsOf(type);
        // Lines of 40 and 60 on one bill give a linesAmount of 100, while firstLineAmount stays 40
        // because only the line that makes the bill sets it.
        if (const auto found = bills.find(key); found != bills.end())
        {
            found->second.linesAmount += read.amount;
            found->second.lines.push_back(std::move(read));
            return;
        }

        LandedCostBill bill;
        bill.billRecNum = key;
        bill.firstLineAmount = bill.linesAmount = read.amount;
        bill.vendorName = read.vendorName;
        bill.refNumber = read.refNumber;
        bill.dueDate = DateText(master->GetDueDate());
        bill.txnDate = DateText(master->GetDate());
        bill.status = BillStatus(*master);
        // The bill's own header, read afresh; a bill that has gone meanwhile has no balance and no memo.
        const TargType header(TargetLookup::ByTransaction, key, FeatureType::Read, ReadFailSafeType::EmptyIfMissing,
                              master->GetViewType());
        if (header.GetRecNum() == key)
        {
            bill.openBalance = Bal2Double(header.GetOpenBalance());
            bill.memo = header.GetStrMemo().c_str();
        }
        // Read from a cache that GetBillTransactionsAsJson has filled before it starts the fetch.
        LandedCostInfoMgr::GetInstance()->GetAllocatedAmountFromCache(key, bill.allocatedAmount);
        bill.currency = read.currency;
        // Moved last, since the bill's vendor, number and currency are copied from this line's
        // strings first.
        bill.lines.push_back(std::move(read));
        // The bill enters the map only when complete, so a failure while it is being built leaves
        // no half-filled bill behind.
        bills.emplace(key, std::move(bill));
    });
}

std::int32_t LandedCostDataMgr::GetPreferredAccountRecNum()
{
    Util::TString text;
    // A preference that cannot be read counts as no account, the same as an empty one.
    if (!DBPreferences::GetCompanyDBPreference(kPreferredAccountKey, text).Succeeded() || text.IsEmpty())
        return -1;
    return LeadingNumberOrZero(text);
}

Util::TString LandedCostDataMgr::FormatMoney(const BalType& amount)
{
    char text[kMoneyTextSize];
    return Money2Str(text, BalRound(amount, 0, 2), kMoneyGrouped);
}

bool LandedCostDataMgr::IsClosedPeriodBill(ULONG bill) const
{
    // Started from a bill form, the answer is the flag given to SetClosedPeriodBill, and the bill
    // number is not looked at.
    if (!gLaunchedFromMenu)
        return m_closedPeriodBill;
    const auto found = m_inventoryBills.find(bill);
    // Only inventory bills are searched, so a bill that the last inventory fetch did not bring in
    // counts as not closed.
    if (found == m_inventoryBills.end())
        return false;
    const PrefsTag* const prefs = GetPreferences();
    // The closing date itself belongs to the closed period: with a closing date of 31 March, a
    // bill of 31 March is closed and one of 1 April is not.
    return prefs && DateCompare(ParsedDate(found->second.txnDate.c_str()), prefs->GetCurrentClosingDate()) <= 0;
}

} // namespace LandedCost
