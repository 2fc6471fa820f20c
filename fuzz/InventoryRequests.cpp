// The advanced-inventory windows' texts, as each export that reads one takes them from a fuzzer's bytes: the first
// byte picks the export, the rest is the text. Whatever it holds, the export neither crashes nor leaves a lock, an open
// transaction or a block behind, and a reply that is not empty reads as JSON.

#include "fuzz/Require.h"
#include "platform/windows/Bstr.h"
#include "platform/windows/Heaps.h"
#include "src/foundation/Json.h"
#include "standin/control/Calls.h"
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/Forms.h"
#include "standin/control/Fulfilment.h"
#include "standin/control/Inventory.h"
#include "standin/control/LandedCost.h"
#include "standin/control/Ledger.h"
#include "standin/control/ListStore.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"
#include "standin/control/Log.h"
#include "standin/control/Preferences.h"
#include "standin/control/Printing.h"
#include "standin/control/Transactions.h"
#include "tessara/inventory.h"

#include <cstdint>
#include <string>

namespace {

// The records that the texts can name by number: sites 1 and 2 (a bin of 1), account 3 (the landed-cost account),
// vendor 4, customer 5, item 6 (tracked by serial number), the sales order 20, the purchase order 21 and the bill 22,
// each of one line, 51.
constexpr int kSite = 1;
constexpr int kBin = 2;
constexpr int kLandedCostAccount = 3;
constexpr int kVendor = 4;
constexpr int kCustomer = 5;
constexpr int kItem = 6;
constexpr ULONG kSalesOrder = 20;
constexpr ULONG kPurchaseOrder = 21;
constexpr ULONG kBill = 22;

void FreshCompany()
{
    static const bool opened = [] {
        standin::StopJournalling();
        standin::OpenCompany();
        return true;
    }();
    Require(opened);
    CleanupSOFWDataModel();
    ClearShippingInfoCache();
    standin::CloseTransactionForms();
    standin::ClearLists();
    standin::ClearTransactions();
    standin::ClearFulfilment();
    standin::ClearInventory();
    standin::ClearLog();
    standin::The<standin::Printing>().printed.clear();
    standin::The<standin::Printing>().labels.clear();
    standin::SetPref("MultiSite", true);
    standin::SetPref("RSB", true);
    standin::SetPref("SerialNumberPurchases", true);
    standin::AddSite({.name = "Yard", .recNum = kSite});
    standin::AddSite({.name = "Bay", .recNum = kBin, .parent = kSite});
    standin::AddAccount({.name = "Freight In", .recNum = kLandedCostAccount, .type = AccntTypeType::CostOfGoodsSold});
    standin::SetCompanyPreference("LANDED_COST_PREFERRED_ACCOUNT", std::to_string(kLandedCostAccount));
    standin::AddVendor({.name = "Stone & Co", .recNum = kVendor});
    standin::AddCustomer({.name = "Ada", .recNum = kCustomer, .shippingAddress = "Ada Moss\n1 Quay\nPort Ellen"});
    standin::AddItem({.name = "Slab",
                      .recNum = kItem,
                      .type = standin::ItemType::Inventory,
                      .serialNumbers = {"A0"},
                      .postAccount = kLandedCostAccount});
    const TransactionLine line{
        .id = 51, .item = kItem, .amount = BalType::FromCents(300), .quantity = BalType::FromCents(200), .site = kSite};
    standin::AddTransaction({.recNum = kSalesOrder, .type = TViewType::SalesOrder, .name = kCustomer, .lines = {line}});
    standin::AddTransaction(
        {.recNum = kPurchaseOrder, .type = TViewType::PurchaseOrder, .name = kVendor, .lines = {line}});
    standin::AddTransaction({.recNum = kBill, .type = TViewType::Bill, .name = kVendor, .lines = {line}});
}

// Null and the empty text are no reply; anything else is one JSON document.
void RequireJsonOrNothing(char* reply)
{
    if (!reply)
        return;
    const std::string text = reply;
    LocalFree(reply);
    if (!text.empty())
        ReadJson(text);
}

// The calculation window of the landed-cost workflow, applying the text as its calculation.
void ApplyLandedCost(char* text)
{
    standin::HandleBillFormCommands();
    const std::string calculation = text;
    standin::OnCommand("morvw:landedcostplugin", [calculation](const CArguments&) -> LONG {
        SetUpdatedlandedCostJSON(calculation.c_str());
        SetAppliedLandedCost(true);
        return 0;
    });
    LaunchLandedCostWorkFlow(true);
    standin::CloseTransactionForms();
}

void Receive(char* text)
{
    int received = 0;
    int status = 0;
    wchar_t* faults = nullptr;
    ReceiveItemsIntoInventory(0, kPurchaseOrder, received, text, 0, faults, status);
    SysFreeString(faults);
}

constexpr void (*kExports[])(char*) = {
    [](char* text) { SaveDataToDB(text); },
    [](char* text) { SaveContainerInfoToDB(text); },
    [](char* text) { RequireJsonOrNothing(GetAccountsAsJson(text)); },
    [](char* text) { BatchUpdateItemsPrice(text); },
    [](char* text) { UpdateItemDetails(text); },
    [](char* text) { RequireJsonOrNothing(RefreshItemList(text, kSite)); },
    [](char* text) { WriteToDBSOFW(text); },
    [](char* text) { PrintPicklistAndPackingSlips(1, text, false); },
    [](char* text) { PrintSOFWData(kSalesOrder, 0, text); },
    [](char* text) { InvokeShippingManager("UPS", static_cast<int>(kSalesOrder), kSite, text); },
    Receive,
    ApplyLandedCost,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    FreshCompany();
    std::string text = TextOf(data + 1, size - 1);
    kExports[data[0] % std::size(kExports)](text.data());
    Require(standin::HeldLocks().empty() && standin::Audit().empty());
    return 0;
}
