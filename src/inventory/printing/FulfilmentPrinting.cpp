// Printing from the fulfilment windows: the receive lists of purchase orders through the form in front, and pick lists
// and packing slips of sales orders through the worksheet's template. The sales-order exports rebuild the worksheet
// before and after, so that each sees the company as it is and leaves a fresh worksheet behind.

#include "platform/host/FormStylesLib/FormStyle.h"
#include "platform/host/SettingsLib/Permissions.h"
#include "src/foundation/FrontForm.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/Log.h"
#include "src/inventory/fulfilment/Fulfilment.h"
#include "src/inventory/printing/FulfilmentQuantities.h"
#include "tessara/inventory.h"

#include <optional>

namespace {

// The right to print receive lists, and the host's layout for them.
constexpr auto kReceiveListFeature = static_cast<ProgramFeature>(24);
constexpr short kReceiveListLayout = 44;

constexpr int kNoWorksheet = -2;
constexpr int kPrinted = 0;
constexpr int kNotPrinted = -1;

constexpr const char* kNoOrderList = "pSalesOrderList.get() != 0";

// The host's template usage of each kind of print the window asks for; none for any other kind.
std::optional<int> TemplateUsage(int kind)
{
    constexpr int kUsages[] = {1, 0, 2};
    return kind >= 1 && kind <= 3 ? std::optional<int>(kUsages[kind - 1]) : std::nullopt;
}

// The worksheet's orders, rebuilt from the company.
boost::shared_ptr<SOFW::SalesOrderList> RebuiltOrders()
{
    RegenerateSOFWDataModel(-1, -1, true);
    return SOFW::Worksheet::Instance().GetSalesOrderList();
}

// The order's lines that the window lists take its quantities, as the worksheet counts them: below zero, for what goes
// out. The rest are left as they are.
void SetQuantitiesToFulfil(SOFW::SalesOrder& order, const SOFW::LineQuantities& quantities)
{
    const auto lines = order.GetSOLineItemList();
    if (!lines || quantities.empty())
        return;
    for (auto at = lines->GetBegin(); at != lines->GetEnd(); ++at)
    {
        SOFW::SOLineItem& line = **at;
        const auto quantity = quantities.find(static_cast<LONG>(line.GetID()));
        if (quantity == quantities.end())
            continue;
        line.SetToFulfillQty(BalNegate(Double2Bal(quantity->second, 1)));
        line.SetChecked(true);
    }
}

} // namespace

int BatchPrintPOForReceiveList(char* purchaseOrders)
{
    if (!VerifyInBridge(purchaseOrders != nullptr, "nullptr != delimitedPOList", "BatchPrintPOForReceiveList",
                        "int __cdecl BatchPrintPOForReceiveList(char *)"))
        return 0;
    std::vector<Util::TString> pieces;
    if (TokenizeTString(Util::TString(purchaseOrders ? purchaseOrders : ""), ",", pieces) == 0)
        return 0;
    std::vector<int> recNums;
    recNums.reserve(pieces.size());
    for (const Util::TString& piece : pieces)
        recNums.push_back(LeadingNumberOrZero(piece));
    PrintBatchPOs(recNums);
    return 0;
}

void PrintBatchPOs(std::vector<int>& purchaseOrders)
{
    const HWND front = WMFrontWindow();
    if (!front || !FeaturePermissionAvailable(kReceiveListFeature, UserAction::Print, true))
        return;
    if (CFormStyle* style = ObjectOf<CFormStyle>(RecordOf(front)))
        style->PrintBulkReceiveListPOs(purchaseOrders, kReceiveListLayout);
}

int PrintPicklistAndPackingSlips(int kind, char* json, bool flag)
{
    const Util::TString text(json ? json : "");
    int result = kNoWorksheet;
    if (VerifyInBridge(RebuiltOrders().get() != 0, kNoOrderList, "PrintPicklistAndPackingSlips",
                       "int __cdecl PrintPicklistAndPackingSlips(int,char *,bool)"))
    {
        SOFW::OrderLineQuantities quantities;
        ParseSoVsItemVsFulfillQtyJson(text, quantities);
        const auto usage = TemplateUsage(kind);
        const int status =
            usage ? SOFW::SOFulfillWksStyle::PrintSalesOrders(SOFW::Worksheet::Instance(), *usage, quantities, flag)
                  : 0;
        result = status != 0 ? kPrinted : kNotPrinted;
    }
    RegenerateSOFWDataModel(-1, -1, true);
    return result;
}

int PrintSOFWData(ULONG salesOrder, int, char* json)
{
    const Util::TString text(json ? json : "");
    const auto orders = RebuiltOrders();
    if (!orders)
        VerifyInBridge(false, kNoOrderList, "PrintSOFWData", "int __cdecl PrintSOFWData(unsigned long,int,char *)");
    else if (const auto order = orders->GetElement(salesOrder))
    {
        order->SetChecked(true);
        SOFW::LineQuantities quantities;
        ParseFulfilQtyJson(text, quantities);
        SetQuantitiesToFulfil(*order, quantities);
    }
    // What was set goes with the worksheet: the window reads the quantities again from the company.
    RegenerateSOFWDataModel(-1, -1, false);
    return kNoWorksheet;
}
