// The lists that the landed-cost window fills itself with. Bills and shipping-bill lines come from the data manager;
// the rest is read from the company's lists at each call.

#include "platform/host/AppServicesLib/ListRights.h"
#include "platform/host/AppServicesLib/SystemVersion.h"
#include "platform/host/EditListLib/ViewIter.h"
#include "platform/host/ListsLib/CAccnt.h"
#include "platform/host/ListsLib/CItem.h"
#include "platform/host/ListsLib/CName.h"
#include "platform/host/ShellWindowLib/Instance.h"
#include "platform/host/TxnFormsLib/LandedCostInfoMgr.h"
#include "src/foundation/Guard.h"
#include "src/foundation/GuardedText.h"
#include "src/foundation/Json.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Transactions.h"
#include "src/inventory/landedcost/LandedCostDataMgr.h"
#include "src/inventory/landedcost/LandedCostJson.h"
#include "tessara/inventory.h"

#include <algorithm>
#include <optional>
#include <vector>

using namespace LandedCost;

namespace {

// The kinds of item offered to carry landed cost.
const std::vector<ItemTypeType> gLandedCostItemTypes = {kChargeItemType};

// The names of the item types, indexed by type.
constexpr WORD kItemTypeNames = 1200;
// The landed-cost item list stops here; the window cannot show more.
constexpr std::size_t kMostLandedCostItems = 2000;

// The wide parameter takes both the unsigned record numbers of bills and the signed ones of list
// elements without changing their value.
std::string Whole(long long number)
{
    return std::to_string(number);
}

// IsLandedCostCharge in the data manager picks the account in the same way. The two must stay in
// step, or the items listed for an account would differ from those whose bill lines are accepted.
CAccnt ExpenseAccount(const CItem& item)
{
    return item.GetIsPassedThru() ? item.GetCogsAccnt() : item.GetPostAccnt();
}

// The items of the landed-cost kinds, in list order; with an account, only those whose purchases post there.
ptree ItemRows(std::optional<int> account, std::size_t most, int* count)
{
    ptree rows;
    if (gLandedCostItemTypes.empty())
        return rows;
    EdListViewIter walk(GetItemListPtr(), kWholeList, HideType::SkipHidden);
    CItem item;
    std::size_t written = 0;
    // The walk refills the same item at each step, and an invalid one marks the end of the list.
    // The limit is compared with the rows written, so items that are skipped do not use it up.
    for (walk.First(item); item.IsValid() && written < most; walk.Next(item))
    {
        const ItemTypeType type = item.GetType();
        if (std::find(gLandedCostItemTypes.begin(), gLandedCostItemTypes.end(), type) == gLandedCostItemTypes.end())
            continue;
        const CAccnt expense = ExpenseAccount(item);
        // No account lets every item of the right kind through, while a given number, even 0, is
        // compared.
        if (account && expense.GetRecNum() != *account)
            continue;
        Util::TString typeName;
        typeName.LoadStringA(GetMorvWinInstance(), kItemTypeNames, static_cast<WORD>(type));
        // The row is a reference into the list, so the texts below are written straight into it.
        ptree& row = AppendChild(rows);
        AppendText(row, "ItemName", item.GetName());
        AppendText(row, "Type", Whole(static_cast<int>(type)));
        AppendText(row, "TypeName", typeName.c_str());
        // The element carries its record number; the list's index is not searched for it.
        AppendText(row, "ItemRecNum", Whole(item.GetRecNum()));
        // The window shows the account's name under this key.
        AppendText(row, "AccountType", expense.GetName());
        ++written;
        // The count is added to, not set, so the caller has to start it at zero.
        if (count)
            ++*count;
    }
    return rows;
}

ptree AccountRows(const std::vector<int>& types)
{
    ptree rows;
    // Without the right to view accounts the list stays empty, which GetAccountsAsJson answers
    // with its error entry.
    if (!ListPermissionAvailable(EdListTypeType::Accounts, kAccountsView, ListAction::View, CAccnt(), false, 1))
        return rows;
    EdListViewIter walk(GetAccntListPtr(), kWholeList, HideType::SkipHidden);
    CAccnt account;
    for (walk.First(account); account.IsValid(); walk.Next(account))
    {
        const int type = static_cast<int>(account.GetType());
        if (std::find(types.begin(), types.end(), type) == types.end())
            continue;
        ptree& row = AppendChild(rows);
        AppendText(row, "rowData", Whole(account.GetRecNum()));
        // A top-level account gets no parentRecNum key at all, rather than an empty or zero one.
        if (account.GetSubLevel() >= 1)
            AppendText(row, "parentRecNum", Whole(account.GetParent().GetRecNum()));
        AppendText(row, "Value", account.GetQualifiedName());
        AppendText(row, "Type", Whole(type));
    }
    return rows;
}

ptree BillRows(const std::map<ULONG, LandedCostBill>& bills, PurchaseTxnTargetTypes type)
{
    ptree rows;
    // The map's order is the order of the rows: ascending record number, not date or vendor.
    for (const auto& [recNum, bill] : bills)
    {
        ptree& row = AppendChild(rows);
        AppendText(row, "VENDOR", bill.vendorName);
        AppendText(row, "id", Whole(bill.billRecNum));
        AppendText(row, "DOCNUM", bill.refNumber);
        AppendText(row, "TRANSACTIONDATE", bill.txnDate);
        AppendText(row, "DUEDATE", bill.dueDate);
        // These two come from different places: the amount of the first line read, and the open
        // balance in the bill's header. A bill with lines of 40 and 60 and 25 still owed gives
        // AMTDUE 40, AMT_TO_PAY 25 and a lines total of 100.
        AppendText(row, "AMTDUE", DoubleText(bill.firstLineAmount));
        AppendText(row, "AMT_TO_PAY", DoubleText(bill.openBalance));
        AppendText(row, "STATUS", bill.status);
        AppendText(row, "allocatedAmount", DoubleText(bill.allocatedAmount));
        // The fetch leaves this status and the unallocated amount at their defaults, since the
        // window works out the allocation; only allocatedAmount above comes from the cache.
        AppendText(row, "allocatedStatus", bill.allocatedStatus);
        AppendText(row, "unallocatedAmount", DoubleText(bill.unallocatedAmount));
        AppendText(row, "Currency", bill.currency);
        AppendText(row, "MEMO", bill.memo);
        // The lines total is the one value whose key depends on the kind of bill, so the kind
        // passed in must match the map.
        AppendText(row, type == PurchaseTxnTargetTypes::Inventory ? "INVENTORYAMOUNT" : "SHIPPINGAMOUNT",
                   DoubleText(bill.linesAmount));
    }
    return rows;
}

// An inventory bill's lines of inventory and assembly items that carry a quantity or an amount.
ptree InventoryBillRows(ULONG recNum)
{
    ptree rows;
    // The bill is opened afresh rather than looked up among the stored ones, so the rows show its
    // present lines and no earlier fetch is needed.
    const auto bill = OpenTransaction(recNum, TViewType::Bill);
    if (!bill || !bill->IsValid())
        return rows;
    // Vendor and document number belong to the whole bill, so they are read once and repeated in
    // each row.
    const std::string vendor = bill->GetName().GetName();
    const std::string document = bill->GetDocNumber().c_str();
    for (int index = 0; index < bill->GetLineCount(); ++index)
    {
        const CTarget* const line = bill->GetLine(index);
        if (!line)
            continue;
        const CItem item = line->GetItem();
        const BalType amount = line->GetAmount();
        // An amount flagged as empty counts as none, whatever its value holds.
        const bool carriesAmount = !(amount.flags & BalType::kEmpty) && !amount.value.IsZero();
        // A blank quantity counts as 1 and keeps its line even without an amount. A quantity of 0
        // with an amount of 50 stays too; only a line with neither is dropped.
        if (!item.IsInventoryOrAssembly() || (LineQuantity(line->GetQuantity()) == 0 && !carriesAmount))
            continue;
        ptree& row = AppendChild(rows);
        AppendText(row, "OriginalSellingPrice", DoubleText(Bal2Double(item.GetSalesPrice())));
        AppendText(row, "ItemCostPrice", DoubleText(Bal2Double(item.GetUnitCost())));
        AppendText(row, "id", Whole(index));
        AppendText(row, "ItemName", item.GetName());
        AppendText(row, "Markup", LandedCostDataMgr::FormatMoney(item.GetMarkup()).c_str());
        AppendText(row, "ItemRecnum", Whole(item.GetRecNum()));
        AppendText(row, "ItemDesc", line->GetDescription().c_str());
        // Amount and Cost are sent as zero; the bill's own figures travel under OriginalAmount and
        // OriginalCost.
        AppendText(row, "Amount", "0");
        AppendText(row, "Cost", "0");
        AppendText(row, "OriginalAmount", DoubleText(Bal2Double(amount)));
        AppendText(row, "OriginalCost", DoubleText(Bal2Double(line->GetCost())));
        AppendText(row, "recNum", Whole(recNum));
        AppendText(row, "AccountType", Whole(static_cast<int>(line->GetAccount().GetType())));
        AppendText(row, "ItemType", item.GetTypeText());
        AppendText(row, "Qty", DoubleText(LineQuantity(line->GetQuantity())));
        AppendText(row, "uom", line->GetUom().GetName());
        AppendText(row, "Currency", line->GetCurrency().GetCode());
        AppendText(row, "vendor", vendor);
        AppendText(row, "docnum", document);
    }
    return rows;
}

// The stored lines of a shipping bill.
ptree ShippingBillRows(ULONG recNum)
{
    ptree rows;
    // These are the bills of the last shipping fetch, so GetBillTransactionsAsJson must have run
    // for shipping first. A bill that is not among them gives no rows.
    const auto& bills = LandedCostDataMgr::GetInstance().Bills(PurchaseTxnTargetTypes::Shipping);
    const auto bill = bills.find(recNum);
    if (bill == bills.end())
        return rows;
    // Counts the stored lines. Lines that were not landed-cost charges were dropped on reading, so
    // this id, unlike the one in InventoryBillRows, is not the line's place in the bill.
    int position = 0;
    for (const LandedCostLine& line : bill->second.lines)
    {
        // The keys are the same as in InventoryBillRows, though in another order. Both lists leave
        // under "billItems", so a key added to one belongs in the other as well.
        ptree& row = AppendChild(rows);
        AppendText(row, "id", Whole(position++));
        AppendText(row, "ItemName", line.itemName);
        AppendText(row, "Markup", line.markup);
        AppendText(row, "OriginalSellingPrice", DoubleText(line.salesPrice));
        AppendText(row, "ItemCostPrice", DoubleText(line.unitCost));
        AppendText(row, "ItemRecnum", Whole(line.itemRecNum));
        AppendText(row, "ItemDesc", line.memo);
        AppendText(row, "Amount", "0");
        AppendText(row, "Cost", "0");
        AppendText(row, "OriginalAmount", DoubleText(line.originalAmount));
        AppendText(row, "OriginalCost", DoubleText(line.originalCost));
        AppendText(row, "recNum", Whole(recNum));
        AppendText(row, "AccountType", line.accountType);
        AppendText(row, "ItemType", line.itemTypeName);
        AppendText(row, "Qty", DoubleText(line.quantity));
        AppendText(row, "uom", line.uom);
        AppendText(row, "Currency", line.currency);
        AppendText(row, "vendor", line.vendorName);
        AppendText(row, "docnum", line.refNumber);
    }
    return rows;
}

} // namespace

char* GetAccountsAsJson(char* request)
{
    return LocalCopyOrEmpty("GetAccountsAsJson: Unable to list the accounts", [&]() -> std::string {
        // A request that cannot be read names no account types either.
        std::vector<int> types;
        // The inner guard keeps a bad request from ending the whole body, so control still reaches
        // the warning below.
        Guarded(Silently, [&] {
            const ptree read = ReadJson(request);
            // Each type is given as text: ["3", "5"] asks for the types 3 and 5, and a text that
            // does not start with a number asks for type 0.
            for (const auto& [key, type] : read.get_child("accountTypes"))
                types.push_back(LeadingNumberOrZero(type.data()));
        });
        if (types.empty())
        {
            LogWarning("GetAccountsAsJson: Account types not mentioned");
            return std::string();
        }
        ptree rows = AccountRows(types);
        // No matching account and no right to see accounts give the same answer: an "accountList"
        // that holds Error "-1" in place of rows.
        if (rows.empty())
            AppendText(rows, "Error", "-1");
        return JsonText("accountList", std::move(rows));
    });
}

char* GetBillTransactionsAsJson(int targetType, const char* from, const char* to, int vendor, int paid)
{
    return LocalCopyOrEmpty("GetBillTransactionsAsJson: Unable to list the bills", [&]() -> std::string {
        // Has to come before the fetch, because AddTransactionLine takes each bill's allocated
        // amount from this cache while it builds the bill.
        LandedCostInfoMgr::GetInstance()->CacheAllocatedShippingBills();
        const auto type = static_cast<PurchaseTxnTargetTypes>(targetType);
        LandedCostDataMgr& manager = LandedCostDataMgr::GetInstance();
        // After a failed fetch the map may still hold the bills of an earlier one, so the function
        // returns before reading it.
        if (!manager.FetchTransactionFromTxListWithFilters(from, to, paid, type, vendor))
            return std::string();
        // Any value other than Inventory is taken as Shipping. The fetch chooses its callback by
        // the same test, so the map read here is the one just filled.
        const auto kind = type == PurchaseTxnTargetTypes::Inventory ? PurchaseTxnTargetTypes::Inventory
                                                                    : PurchaseTxnTargetTypes::Shipping;
        const auto& bills = manager.Bills(kind);
        // No bills gives the empty text, not a "bills" key with nothing in it.
        if (bills.empty())
            return std::string();
        return JsonText("bills", BillRows(bills, kind));
    });
}

char* GetBillItemsInBillAsJSON(unsigned int bill, int targetType)
{
    return LocalCopyOrEmpty("GetBillItemsInBillAsJSON: Unable to list the bill's lines", [&] {
        // Inventory lines are read from the transaction itself and shipping lines from the stored
        // fetch; any other target type is treated as shipping.
        const bool inventory = targetType == static_cast<int>(PurchaseTxnTargetTypes::Inventory);
        return JsonText("billItems", inventory ? InventoryBillRows(bill) : ShippingBillRows(bill));
    });
}

char* GetLandedCostItemsAsJSON()
{
    return LocalCopyOrEmpty("GetLandedCostItemsAsJSON: Unable to list the items", [] {
        // No account is given, so items are listed whichever account they post to, up to the
        // limit.
        return JsonText("ShippingItemsList", ItemRows(std::nullopt, kMostLandedCostItems, nullptr));
    });
}

char* GetMappedExpenseItemsToAccount(int account, int* count)
{
    // Zeroed ahead of the guarded body, so the caller finds 0 even when the listing fails before
    // its first item.
    if (count)
        *count = 0;
    // Unlike the list above, this one has no limit, so the count covers each item that posts to
    // the account.
    return LocalCopyOrEmpty("GetMappedExpenseItemsToAccount: Unable to list the items",
                            [&] { return JsonText("ShippingItemsList", ItemRows(account, SIZE_MAX, count)); });
}

char* GetVendorList()
{
    return LocalCopyOrEmpty("GetVendorList: Unable to list the vendors", [] {
        ptree rows;
        // Without the right to report on vendors the list is still returned, with no rows and no
        // error entry, unlike the accounts.
        if (ListPermissionAvailable(EdListTypeType::Names, kVendorsView, ListAction::Report, CName(), false, 0))
        {
            // Vendors share one list with the other names; the vendors view narrows the walk to
            // them.
            EdListViewIter walk(GetNameListPtr(), kVendorsView, HideType::SkipHidden);
            CName vendor;
            for (walk.First(vendor); vendor.IsValid(); walk.Next(vendor))
            {
                if (vendor.GetIsHidden())
                    continue;
                ptree& row = AppendChild(rows);
                AppendText(row, "value", Whole(vendor.GetRecNum()));
                AppendText(row, "label", vendor.GetName());
            }
        }
        return JsonText("VendorList", std::move(rows));
    });
}

char* GetMorvVersionAsJSON()
{
    return LocalCopyOrEmpty("GetMorvVersionAsJSON: Unable to read the version", [] {
        CMorvSysVersion version;
        GetCurrentSystemVersion(version);
        // A single object with one key for each part of the version, not a list of rows as in the
        // other functions here.
        ptree info;
        AppendText(info, "major_version", Whole(version.majorVersion));
        AppendText(info, "minor_version", Whole(version.minorVersion));
        AppendText(info, "release_level", Whole(version.releaseLevel));
        AppendText(info, "release_version", Whole(version.release));
        return JsonText("version_info", std::move(info));
    });
}
