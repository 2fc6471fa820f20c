// The host's side of the fulfilment worksheet: the singletons, and a regeneration that reads the company's stored
// sales orders afresh each time.

#include "platform/host/FeatureServicesLib/SOFulfillWksDM.h"

#include "platform/host/SettingsLib/PrefsTag.h"
#include "standin/control/Calls.h"
#include "standin/control/Fulfilment.h"
#include "standin/control/Inventory.h"
#include "standin/control/Lists.h"
#include "standin/control/Printing.h"
#include "standin/control/Transactions.h"

#include <boost/make_shared.hpp>

#include <algorithm>
#include <unordered_map>

using namespace standin;

namespace SOFW {

namespace {

// The host's property codes.
constexpr unsigned kCheckedChanged = 1;
constexpr unsigned kToFulfillChanged = 2;

// The host's fulfillable states of an order.
enum Fulfillable : int
{
    // The values double as indexes into the texts of GetFulfillableStatusStr, so a new state or
    // another order needs the same change there.
    kNotFulfillable = 0,
    kPartlyFulfillable = 1,
    kFulfillable = 2,
};

// The host's invoiced states.
enum Invoiced : int
{
    kNotInvoiced = 0,
    kPartlyInvoiced = 1,
    kFullyInvoiced = 2,
};

// The two pointers own their objects: each is made by its class's Instance and freed by
// DeleteInstance or Destroy. The texts belong to neither, so they outlast both and change only
// when Regenerate runs.
struct Model
{
    Worksheet* worksheet = nullptr;
    DataSource* source = nullptr;
    // The fulfillable texts of the orders that have one of their own, by order, as the last regeneration read them.
    std::unordered_map<ULONG, Util::TString> fulfillableTexts;
};

Model& TheModel()
{
    return The<Model>();
}

// The result is built from the units alone, so flags such as the blank mark are not handed on;
// Regenerate puts that mark back itself where it matters.
BalType Negated(const BalType& amount)
{
    return BalType::FromUnits(-amount.value.GetUnits());
}

// Without a line break, find gives npos and substr returns the whole text.
std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

// What is open of the line's amount: the share of it that its open quantity is of its ordered quantity, to the cent.
// A line without a quantity is open for all of it until the order is invoiced.
BalType OpenAmount(const TransactionLine& entry, const BalType& open, const BalType& ordered, bool invoiced)
{
    if (invoiced)
        return BalType::FromUnits(0);
    // Equal quantities return the stored amount exactly, without a trip through floating point,
    // and a zero ordered quantity must leave here because the next step divides by it.
    if (open == ordered || !ordered.value.GetUnits())
        return Negated(entry.amount);
    // Open and ordered quantities carry the same sign, so their ratio is positive and the result
    // has the sign of the negated amount. A stored amount of 100.00 with -10 ordered and -4 open
    // gives -100 * -4 / -10 = -40.00.
    return Double2Bal(-Bal2Double(entry.amount) * Bal2Double(open) / Bal2Double(ordered), 0);
}

} // namespace

Item::Item(const CItem& item) : BusinessObjectBase(item.GetRecNum()), m_item(item), m_name(item.GetName()) {}

BalType Item::GetAvailableQty()
{
    return m_availableQty;
}

// The owner comes in as a weak pointer because the order holds its lines through m_lines; a shared
// pointer back would keep both alive for good.
SOLineItem::SOLineItem(ULONG id, const boost::weak_ptr<SalesOrder>& owner, const boost::shared_ptr<Item>& item)
    : BusinessObjectBase(id), m_owner(owner), m_item(item)
{
}

SOLineItem::~SOLineItem() = default;

BalType SOLineItem::GetOrderedQty()
{
    return m_orderedQty;
}

BalType SOLineItem::GetOpenQty()
{
    return m_openQty;
}

BalType SOLineItem::GetInvoicedQty()
{
    return m_invoicedQty;
}

BalType SOLineItem::GetOpenAmt()
{
    return m_openAmt;
}

int SOLineItem::GetSOItemSiteRecnum()
{
    return m_siteRecNum;
}

int SOLineItem::GetSOItemBinRecnum()
{
    return m_binRecNum;
}

// A line whose stored item number is 0 has no item object and gives an empty name.
void SOLineItem::GetItemName(Util::TString& name)
{
    name = m_item ? m_item->GetCItem().GetName() : "";
}

void SOLineItem::GetUnitName(Util::TString& name)
{
    name = m_unit.GetName();
}

// The quantity is stored before the notification goes out, so a listener that reads the line sees
// the new value.
void SOLineItem::SetToFulfillQty(const BalType& quantity)
{
    m_toFulfillQty = quantity;
    SendPropertyChangeNotification(kToFulfillChanged);
}

SalesOrder::SalesOrder(ULONG recNum, const CName& customer) : BusinessObjectBase(recNum), m_customer(customer) {}

SalesOrder::~SalesOrder() = default;

Util::TString SalesOrder::GetCustomerJobName()
{
    return m_customerJobName;
}

int SalesOrder::GetFulfillableStatus()
{
    return m_fulfillableStatus;
}

// A text of the order's own, read by the last Regenerate, wins over the one for its status. The
// range check is needed because Regenerate can take the status from the order's fulfilment data; a
// value outside 0 to 2 gives an empty text.
Util::TString SalesOrder::GetFulfillableStatusStr()
{
    const auto& own = TheModel().fulfillableTexts;
    if (const auto found = own.find(GetID()); found != own.end())
        return found->second;
    static constexpr const char* kTexts[] = {"Not fulfillable", "Partially fulfillable", "Fulfillable"};
    return m_fulfillableStatus >= 0 && m_fulfillableStatus <= kFulfillable ? kTexts[m_fulfillableStatus] : "";
}

int SalesOrder::GetInvoicedStatus()
{
    return m_invoicedStatus;
}

BalType SalesOrder::GetOpenAmt()
{
    return m_openAmt;
}

boost::shared_ptr<SOLineItemList> SalesOrder::GetSOLineItemList()
{
    return m_lines;
}

void SalesOrder::SetChecked(bool checked)
{
    m_checked = checked;
    SendPropertyChangeNotification(kCheckedChanged);
}

SalesOrderList::SalesOrderList() = default;
SalesOrderList::~SalesOrderList() = default;

Worksheet::Worksheet() = default;
Worksheet::~Worksheet() = default;

// Creates the worksheet on first use. The reference is good until DeleteInstance; a call after
// that makes a new worksheet, which has none of the orders of the old one.
Worksheet& Worksheet::Instance()
{
    Model& model = TheModel();
    if (!model.worksheet)
        model.worksheet = new Worksheet();
    return *model.worksheet;
}

// Looks without creating, unlike Instance, so asking does not bring a worksheet into being.
bool Worksheet::HasInstance()
{
    return TheModel().worksheet != nullptr;
}

void Worksheet::DeleteInstance()
{
    Record("SOFW::Worksheet::DeleteInstance");
    // The pointer is cleared before the object is destroyed, so HasInstance is already false while
    // the destructor runs, and a second call deletes null, which does nothing.
    delete std::exchange(TheModel().worksheet, nullptr);
}

void Worksheet::BeginUpdate()
{
    Record("SOFW::Worksheet::BeginUpdate");
}

void Worksheet::EndUpdate()
{
    Record("SOFW::Worksheet::EndUpdate");
}

void Worksheet::AdviseDataChange(const CBFunctor0&)
{
    Record("SOFW::Worksheet::AdviseDataChange");
}

void Worksheet::UnadviseDataChange(const CBFunctor0&)
{
    Record("SOFW::Worksheet::UnadviseDataChange");
}

boost::shared_ptr<SalesOrderList> Worksheet::GetSalesOrderList()
{
    return m_orders;
}

// Returns null when the call is made to fail, so callers must check the pointer; otherwise the
// source is created on first use and kept until Destroy.
DataSource* DataSource::Instance()
{
    if (Fails("SOFW::DataSource::Instance"))
        return nullptr;
    Model& model = TheModel();
    if (!model.source)
        model.source = new DataSource();
    return model.source;
}

void DataSource::Destroy()
{
    Record("SOFW::DataSource::Destroy");
    delete std::exchange(TheModel().source, nullptr);
}

// Builds a complete new order list and hands it to the worksheet at the end. It returns -1, with
// nothing changed, when the call is made to fail, and 0 otherwise. Stored quantities and amounts
// change sign on the way in, so an ordinary order line has negative quantities in the model, and
// code that compares them with stock has to negate them again.
int DataSource::Regenerate(RegenerateRequestType request, bool includeInvoicedAndClosed, int scope)
{
    if (Fails("SOFW::DataSource::Regenerate", request, includeInvoicedAndClosed, scope))
        return -1;
    m_includeInvoicedAndClosed = includeInvoicedAndClosed;
    const PrefsTag* preferences = PrefGetPrefHandle();
    // Missing preferences count as a single site.
    const bool multiSite = preferences && preferences->GetMultiSite();

    Worksheet& worksheet = Worksheet::Instance();
    worksheet.SetInInitializationState(true);
    auto orders = boost::make_shared<SalesOrderList>();
    auto& fulfillableTexts = TheModel().fulfillableTexts;
    // Emptied first, so an order that has lost its own text does not keep the one from an earlier
    // run.
    fulfillableTexts.clear();
    std::unordered_map<int, boost::shared_ptr<Item>> items; // one model item for each of the company's items
    // Lines for the same item share one object, which lets the allocated quantity add up across
    // orders. Record number 0 stands for no item and gives a null pointer, which the line code has
    // to allow for.
    auto itemOf = [&](int recNum) {
        auto& item = items[recNum];
        if (!item && recNum)
        {
            item = boost::make_shared<Item>(CItem(recNum));
            item->m_availableQty = StockOnHand(recNum);
            item->m_allocatedQty = BalType::FromUnits(0); // what the open orders ask for, added up below
        }
        return item;
    };

    for (const auto& [recNum, stored] : AllTransactionsOfType(TViewType::SalesOrder))
    {
        const TransactionRecord& record = *stored;
        if (!includeInvoicedAndClosed && !record.IsOpen())
            continue;
        auto order = boost::make_shared<SalesOrder>(record.recNum, CName(record.name));
        const CName& customer = order->m_customer;
        order->m_customerJobName = customer.GetQualifiedName();
        order->m_soNumber = record.number;
        order->m_orderDate = record.date;
        order->m_shipDate = record.shipDate;
        order->m_dueDate = record.dueDate;
        order->m_openAmt = Negated(record.OpenBalance());
        order->m_totalAmt = Negated(record.amount);
        order->m_shipToAddress = customer.GetShippingAddress();
        const OrderFulfilment* own = OrderFulfilmentOf(static_cast<int>(record.recNum));
        // The string from FirstLine is a temporary that lives only to the end of this statement,
        // so its c_str() must not be kept beyond it.
        order->m_shortShipToAddress = own && own->shortShipToAddress ? own->shortShipToAddress->c_str()
                                                                     : FirstLine(customer.GetShippingAddress()).c_str();
        if (own && own->fulfillableText)
            fulfillableTexts[record.recNum] = own->fulfillableText->c_str();
        order->m_lines = boost::make_shared<SOLineItemList>();

        int met = 0;
        int invoicedInFull = 0;
        int invoicedInPart = 0;
        for (const TransactionLine& entry : record.lines)
        {
            auto line = boost::make_shared<SOLineItem>(entry.id, order, itemOf(entry.item));
            line->m_description = entry.memo;
            // A quantity left blank (BalType::String2Qty("")) leaves the ordered and open quantities blank as well.
            const BYTE blank = entry.quantity.flags & BalType::kBlankQuantity;
            line->m_orderedQty = {blank, Negated(entry.quantity).value};
            // With 10 ordered and 4 invoiced in the stored line, the model holds -10 and -4, which
            // leaves -6 open. With 12 invoiced the difference is +2, and the minimum with 0 below
            // makes it 0. An order marked invoiced counts as invoiced for its full quantity,
            // whatever its lines say.
            line->m_invoicedQty = record.invoiced ? line->m_orderedQty : Negated(entry.invoiced);
            // Nothing is open of a line invoiced beyond its quantity.
            line->m_openQty = {
                blank, std::min(BalSubtract(line->m_orderedQty, line->m_invoicedQty), BalType::FromUnits(0)).value};
            // Fulfilling starts from everything that is open; SetToFulfillQty changes it later.
            line->m_toFulfillQty = line->m_openQty;
            line->m_openAmt = OpenAmount(entry, line->m_openQty, line->m_orderedQty, record.invoiced);
            // What of an open order its lines have had invoiced is no longer open of it.
            if (!record.invoiced)
                order->m_openAmt = BalSubtract(order->m_openAmt, BalSubtract(Negated(entry.amount), line->m_openAmt));
            // A line with nothing invoiced is counted in neither total, which keeps the order from
            // reaching the fully invoiced state through its lines.
            if (line->m_invoicedQty.value.GetUnits())
                ++(line->m_openQty.value.GetUnits() ? invoicedInPart : invoicedInFull);
            line->m_unit = CUnit(entry.unit);
            line->m_siteRecNum = entry.site;
            line->m_binRecNum = entry.bin;
            // The count is taken before the line is added, so numbering starts at 1.
            line->m_lineNumber = static_cast<std::int32_t>(order->m_lines->GetCount()) + 1;
            // With several sites only the stock at the line's own site counts, and a site without
            // a stock entry counts as 0. Otherwise the item's total on hand is used.
            const BalType* atSite = multiSite ? StockAt(entry.item, entry.site) : nullptr;
            const BalType available = multiSite ? (atSite ? *atSite : BalType::FromUnits(0)) : StockOnHand(entry.item);
            // The open quantity is zero or negative here, so it is negated to compare with stock:
            // -6 open is met by 6 or more available.
            met += available >= Negated(line->m_openQty) ? 1 : 0;
            if (line->m_item)
                line->m_item->m_allocatedQty = BalAdd(line->m_item->m_allocatedQty, Negated(line->m_openQty));
            order->m_lines->AddElement(line);
        }
        const auto lines = static_cast<int>(record.lines.size());
        // Of three lines, two invoiced in full and one untouched give 2 against 3, hence partly
        // invoiced. The first test on invoicedInFull keeps an order without lines from passing as
        // fully invoiced on 0 == 0.
        order->m_invoicedStatus = record.invoiced || (invoicedInFull && invoicedInFull == lines) ? kFullyInvoiced
                                  : invoicedInFull || invoicedInPart                             ? kPartlyInvoiced
                                                                                                 : kNotInvoiced;
        // Every line has to be met for the full state: 3 of 3 is fulfillable, 2 of 3 partly, 0 of
        // 3 not. An order without lines is not fulfillable.
        order->m_fulfillableStatus = lines && met == lines ? kFulfillable : met ? kPartlyFulfillable : kNotFulfillable;
        if (own)
        {
            // States set for the order itself replace the computed ones, each on its own, so this
            // must come after both are worked out.
            order->m_invoicedStatus = own->invoicedStatus.value_or(order->m_invoicedStatus);
            order->m_fulfillableStatus = own->fulfillableStatus.value_or(order->m_fulfillableStatus);
        }
        orders->AddElement(order);
    }
    // The list is swapped in whole, so the worksheet never shows a half-built one, and whoever
    // still holds the old list keeps it alive through the shared pointer.
    worksheet.m_orders = orders;
    worksheet.SetInInitializationState(false);
    return 0;
}

// Records a print for each requested order that is in the worksheet's current list and skips the
// others, so Regenerate has to have loaded them. The result is the number recorded unless the
// scripted reply supplies another; a failed reply gives 0 and records nothing.
int SOFulfillWksStyle::PrintSalesOrders(Worksheet& worksheet, int templateUsage, OrderLineQuantities quantities,
                                        bool flag)
{
    const Reply reply = Ask("SOFW::SOFulfillWksStyle::PrintSalesOrders", templateUsage, quantities.size(), flag);
    if (reply.Failed())
        return 0;
    const auto orders = worksheet.GetSalesOrderList();
    int printed = 0;
    for (const auto& [recNum, lines] : quantities)
        if (orders && orders->ElementExists(static_cast<ULONG>(recNum)))
        {
            The<Printing>().printed.push_back({.how = "SOFW::SOFulfillWksStyle::PrintSalesOrders",
                                               .recNum = static_cast<ULONG>(recNum),
                                               .type = TViewType::SalesOrder,
                                               .code = templateUsage,
                                               .lineQuantities = lines});
            ++printed;
        }
    return reply.Output<int>(0, printed);
}

} // namespace SOFW
