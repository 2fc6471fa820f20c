// Receiving a purchase order into inventory: a new item receipt or bill made from the order, holding only the lines
// that the purchase-order screen names, each with the quantity received, its bin and its serial or lot numbers. The
// host's transaction engine does the accounting; the bridge drives it line by line.

#include "platform/host/FormsLib/TransactionForm.h"
#include "platform/host/ListsLib/CSite.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/ToolsLib/HostSet.h"
#include "platform/host/ToolsLib/KillSwitchHelper.h"
#include "platform/host/TransactionsLib/TransactionKinds.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Log.h"
#include "src/foundation/Text.h"
#include "src/foundation/Transactions.h"
#include "src/foundation/tracking/Tracking.h"
#include "src/inventory/receiving/ReceiveRequest.h"
#include "tessara/inventory.h"

namespace {

using SetOwner = Owner<SetTag*, SetDestroy>;
using PurchaseTransaction = OpenedTransaction<CPurchaseTransaction>;

template <class Kind>
PurchaseTransaction NewPurchaseTransaction()
{
    return CreateTransaction<CPurchaseTransaction>(
        std::make_unique<TXNConfirm>(), [](TXNConfirm* confirm, CPurchaseTransaction** transaction) {
            Kind* made = nullptr;
            const HRESULT result = Kind::Create(confirm, &made, FeatureType::Read);
            *transaction = made;
            return result;
        });
}

// Zero, blank, or not a number.
bool HasNoQuantity(const BalType& quantity)
{
    return quantity.value.IsZero() ||
           (quantity.flags & (BalType::kEmpty | BalType::kBlankQuantity | BalType::kInvalid)) != 0;
}

struct Switches
{
    bool serialNumbers = false; // on purchases
    bool bins = false;
};

// What one visited line of the new transaction becomes. False when the line is to go.
bool ReceiveLine(CTarget& line, const ReceiveLineEntry& entry, const Switches& switches)
{
    BalType quantity = BalType::String2Qty(entry.Qty.c_str());
    // The correction of the quantity to the line's unit is the one that runs while the remote switch is off.
    if (!KillSwitchHelper::getInstance()->IsFeatureKeyExistAndEnabled("RTB2022", "PurchaseOrderUom") &&
        line.GetUom().IsValid())
    {
        quantity = ConvertQtyFromRelatedUnitToBaseUnit(quantity, line.GetUom());
        TrackUsageEvent(kGeneralUsageEvent, "RTB2022_Order_And_Quantity_Correction", "UOM Purchase Order Management",
                        "Receiving Quantity from service", "");
    }
    if (HasNoQuantity(quantity))
        return false;
    line.SetQuantity(quantity, {});
    if (switches.bins && IsSiteIDValid(entry.Bin))
        line.SetSite(CSite(entry.Bin, FeatureType::Read), {});
    if (switches.serialNumbers)
        line.SetSerialOrLotNumbers(Util::TString(entry.SerialNum.c_str()), {});
    return true;
}

// "!<line id>~<general message>-<incoming message>" when either check fails; both always run.
void CheckSerialNumbers(CTarget& line, ULONG lineId, Util::TString& faults)
{
    Util::TString general;
    Util::TString incoming;
    const bool generalPassed = CTransactionForm::GeneralSerialOrLotNumberValidation(&line, false, general, nullptr);
    const bool incomingPassed = CTransactionForm::IncomingSerialOrLotNumberValidation(&line, nullptr, false, incoming);
    if (generalPassed && incomingPassed)
        return;
    Util::TString fault;
    fault.Format("!%lu~%s-%s", lineId, general, incoming);
    faults += fault;
}

int Receive(bool asBill, ULONG orderRecNum, const ReceiveRequest& request, bool skipChecks, wchar_t*& faultList,
            int& status, int& newRecNum)
{
    const OpenedTransaction<CPurchaseOrder> order = CreateTransaction<CPurchaseOrder>(
        std::make_unique<TXNConfirm>(), [&](TXNConfirm* confirm, CPurchaseOrder** made) {
            return CPurchaseOrder::Create(orderRecNum, confirm, made, FeatureType::Read);
        });
    if (!order)
    {
        status = kReceiveOrderNotOpened;
        return 0;
    }
    const PurchaseTransaction receipt =
        asBill ? NewPurchaseTransaction<CBill>() : NewPurchaseTransaction<CItemReceipt>();
    if (!receipt)
        return 0;
    const SetOwner masters(SetCreate(sizeof(ULONG), 16));
    if (!masters)
        return 0;
    SetAddElem(masters.Get(), &orderRecNum);
    const CName vendor = order->GetName();

    receipt->BeginReceiving(true);
    Verify(SUCCEEDED(receipt->UpdatePurchaseTargets(masters.Get(), nullptr)),
           "SUCCEEDED(pPurchaseTxn->UpdatePurchaseTargets(hMasters, NULL))");
    if (const HRESULT linked = receipt->LinkPurchaseOrders(vendor, masters.Get()); FAILED(linked))
    {
        if (linked == CPurchaseTransaction::kVendorRefused)
            status = kReceiveVendorRefused;
        return 0;
    }
    Verify(SUCCEEDED(receipt->SetName(vendor)), "SUCCEEDED(pPurchaseTxn->SetName(vendorName))");
    if (receipt->NeedsRecalculation())
        receipt->Recalculate();

    const PrefsTag* preferences = PrefGetPrefHandle();
    const Switches switches{.serialNumbers = preferences && preferences->GetSerialNumberPurchases(),
                            .bins = preferences && preferences->GetRSB()};
    Util::TString faults;
    // From the last line to the first, so that taking a line out moves none that is still to be visited.
    for (int index = receipt->GetLineCount() - 1; index >= 0; --index)
    {
        // A line that the host does not give cannot be one that the request names, and goes as those do.
        CTarget* const line = receipt->GetLine(index);
        const ULONG lineId = line ? line->GetOrderLineId(0) : 0;
        const auto entry = line ? request.find(static_cast<std::int32_t>(lineId)) : request.end();
        if (entry == request.end() || !ReceiveLine(*line, entry->second, switches))
        {
            receipt->RemoveLine(index, true, {});
            continue;
        }
        if (!skipChecks)
            CheckSerialNumbers(*line, lineId, faults);
    }
    receipt->Recalculate();

    if (!faults.IsEmpty())
    {
        status = kReceiveSerialNumberFaults;
        faultList = ToSystemBstr(faults).Detach();
        return 0;
    }
    if (const HRESULT saved = receipt->Save(false, 0); FAILED(saved))
    {
        status = kReceiveNotSaved;
        LogError("Failed to Save the ItemReceipt/Bill. HRESULT: 0x%x", saved);
        return 0;
    }
    status = kReceiveSaved;
    newRecNum = static_cast<int>(receipt->GetRecNum());
    LogInfo("Successfully saved the PO to ItemReceipt/Bill.");
    return 1;
}

} // namespace

int ReceiveItemsIntoInventory(int bill, int purchaseOrder, int& newRecNum, char* request, int skipChecks,
                              wchar_t*& faultList, int& status)
{
    if (purchaseOrder <= 0)
        return 0;
    // The whole request is read before the host opens anything, so a bad one leaves nothing open.
    return Guarded(0, "Error in ReceiveItemsIntoInventory", [&] {
        newRecNum = -1;
        const ReceiveRequest lines = ReadReceiveRequest(request);
        return Receive(bill != 0, static_cast<ULONG>(purchaseOrder), lines, skipChecks != 0, faultList, status,
                       newRecNum);
    });
}
