#pragma once

// The landed-cost window's view of the company's bills: shipping bills, whose lines carry the charges to allocate,
// and inventory bills, whose inventory lines receive them. Each read rebuilds the map of its kind; the window works
// out the allocation itself.

#include "platform/host/TxnModelLib/TargType.h"
#include "platform/host/TxnModelLib/TxList.h"
#include "platform/host/UtilitiesLib/Money.h"
#include "platform/host/UtilitiesLib/TString.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Whether the current workflow was started from the menu (true) or from a bill form's button.
extern bool gLaunchedFromMenu;

namespace LandedCost {

enum class PurchaseTxnTargetTypes : std::int32_t
{
    Shipping = 1,
    Inventory = 2,
};

// The kind of item that shipping charges are billed with.
inline constexpr ItemTypeType kChargeItemType = ItemTypeType::OtherCharge;

// The landed-cost account's record number, as the company keeps it.
inline constexpr const char* kPreferredAccountKey = "LANDED_COST_PREFERRED_ACCOUNT";

// A line's quantity for the window: a blank one counts as 1.
inline double LineQuantity(const BalType& quantity)
{
    return quantity.flags & BalType::kBlankQuantity ? 1.0 : Bal2Double(quantity);
}

struct LandedCostLine
{
    ULONG targetId = 0;
    std::int32_t itemRecNum = 0;
    std::string itemName;
    std::string memo;
    double amount = 0;       // in the bill's own currency when the company uses several
    std::string accountType; // the type code of the line's account, as decimal text
    std::string itemTypeName;
    std::string markup;
    double salesPrice = 0;
    double unitCost = 0;
    double unitPrice = 0;
    double originalAmount = 0;
    double originalCost = 0;
    double quantity = 0; // a blank quantity counts as 1
    std::string uom;
    std::string currency;
    std::string vendorName;
    std::string refNumber;
};

struct LandedCostBill
{
    ULONG billRecNum = 0;
    std::string vendorName;
    std::string refNumber;
    std::string dueDate; // as the host writes dates, with a four-digit year
    std::string txnDate;
    double firstLineAmount = 0;
    double openBalance = 0;
    double linesAmount = 0; // over every line read
    double allocatedAmount = 0;
    std::string allocatedStatus = "0";
    double unallocatedAmount = 0;
    std::vector<LandedCostLine> lines; // in the order read
    std::string status;                // "Paid", "Overdue" or "Open"
    std::string currency;
    std::string memo;
};

class LandedCostDataMgr
{
public:
    // Made on first use; lives until the library unloads.
    static LandedCostDataMgr& GetInstance();

    // Reads the bills of that kind in the date range (a null text leaves its end at the earliest date or today), of
    // one vendor unless it is -1, paid (1), unpaid (0) or either (any other), into the kind's map. False when nothing
    // was read: a range that ends before it starts leaves both maps as they were.
    bool FetchTransactionFromTxListWithFilters(const char* from, const char* to, std::int32_t paid,
                                               PurchaseTxnTargetTypes type, std::int32_t vendor);
    static LPARAM ReadShippingTxnsProc(TxListTag* list, TxListProcMsgTag message, LPARAM first, LPARAM second);
    static LPARAM ReadInventoryTxnsProc(TxListTag* list, TxListProcMsgTag message, LPARAM first, LPARAM second);
    // Adds the line to its bill, making the bill when it is the first. A line that fails on the way is left out.
    void AddTransactionLine(const TargType& line, PurchaseTxnTargetTypes type);

    // -1 when the company has none; 0 for a text that is not a number.
    static std::int32_t GetPreferredAccountRecNum();
    // Rounded to the cent, with thousands grouped.
    static Util::TString FormatMoney(const BalType& amount);

    // 1 when the account was made and became the company's landed-cost account, 0 when one of that name exists, -1
    // when it could not be made (or made preferred).
    static int CreateNewAccount(const char* name, int type, const wchar_t* description);
    // Reprices each item of the JSON list [{"recNum","SellingPrice"}...] in turn, stopping at an entry that cannot be
    // read: 1 when every item was repriced, 0 when none was, -1 otherwise. `failed` receives the items refused.
    static int BatchUpdateItemsPrice(const char* json, std::vector<int>& failed);
    // Sets the sales price and the markup that goes with it; false when the item may not or could not be repriced.
    static bool UpdateItemPrice(int item, double price);

    void SetClosedPeriodBill(bool closed) { m_closedPeriodBill = closed; }
    bool IsClosedPeriodBill(ULONG bill) const;

    const std::map<ULONG, LandedCostBill>& Bills(PurchaseTxnTargetTypes type) const
    {
        return type == PurchaseTxnTargetTypes::Inventory ? m_inventoryBills : m_shippingBills;
    }

private:
    LandedCostDataMgr() = default;

    static LPARAM ReadProc(TxListTag* list, TxListProcMsgTag message, LPARAM first, PurchaseTxnTargetTypes type);
    bool IsLandedCostCharge(const CItem& item) const;
    std::map<ULONG, LandedCostBill>& BillsOf(PurchaseTxnTargetTypes type)
    {
        return type == PurchaseTxnTargetTypes::Inventory ? m_inventoryBills : m_shippingBills;
    }

    std::map<ULONG, LandedCostBill> m_shippingBills;
    std::map<ULONG, LandedCostBill> m_inventoryBills;
    bool m_filterLinesByItemAccount = false;
    std::int32_t m_landedCostAccountRecNum = 0;
    bool m_closedPeriodBill = false;
};

} // namespace LandedCost
