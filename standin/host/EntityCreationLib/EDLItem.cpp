#include "platform/host/EntityCreationLib/EDLItem.h"

#include "standin/control/Calls.h"
#include "standin/control/Clock.h"
#include "standin/control/Ledger.h"
#include "standin/control/Lists.h"

using namespace standin;
using Util::Status;

namespace {

constexpr std::string_view kItemObjects = "item object";

} // namespace

struct ABM::EDLItem::Draft
{
    ItemRecord record;
};

namespace {

// Journals the call; a failure changes nothing.
template <class Change>
Status Apply(ItemRecord& record, std::string_view call, const Value& value, Change&& change)
{
    if (Fails(call, value))
        return Status::Failure();
    return change(record) ? Status::Success() : Status::Failure("refused");
}

bool SetAccount(int& field, const char* name)
{
    field = name ? FindInList(EdListTypeType::Accounts, name) : 0;
    return field != 0;
}

} // namespace

Status ABM::EDLItem::Create(EDLItem** item, int recNum, EDLConfirm*)
{
    *item = nullptr;
    if (Fails("ABM::EDLItem::Create", recNum) || recNum != CAbstractEdListElement::kNewRecNum)
        return Status::Failure();
    *item = new EDLItem;
    (*item)->m_draft = new Draft;
    AccountOf(kItemObjects).Lend();
    return Status::Success();
}

void ABM::EDLItem::Release()
{
    Note("ABM::EDLItem::Release");
    AccountOf(kItemObjects).TakeBack();
    delete m_draft;
    delete this;
}

Status ABM::EDLItem::Init()
{
    return Apply(m_draft->record, "ABM::EDLItem::Init", nullptr, [](ItemRecord&) { return true; });
}

Status ABM::EDLItem::SetName(const char* name)
{
    return Apply(m_draft->record, "ABM::EDLItem::SetName", name, [&](ItemRecord& record) {
        record.name = name ? name : "";
        return !record.name.empty() && record.name.size() < CAbstractEdListElement::kNameBufferSize;
    });
}

Status ABM::EDLItem::SetDescription(const char* text)
{
    return Apply(m_draft->record, "ABM::EDLItem::SetDescription", text, [&](ItemRecord& record) {
        record.description = text ? text : "";
        return true;
    });
}

Status ABM::EDLItem::SetPurchaseDescription(const char* text)
{
    return Apply(m_draft->record, "ABM::EDLItem::SetPurchaseDescription", text, [&](ItemRecord& record) {
        record.purchaseDescription = text ? text : "";
        return true;
    });
}

Status ABM::EDLItem::SetManufacturerPartNumber(const char* text)
{
    return Apply(m_draft->record, "ABM::EDLItem::SetManufacturerPartNumber", text, [&](ItemRecord& record) {
        record.partNumber = text ? text : "";
        return true;
    });
}

Status ABM::EDLItem::SetSalesPrice(const BalType& price)
{
    return Apply(m_draft->record, "ABM::EDLItem::SetSalesPrice", price.value.GetUnits(), [&](ItemRecord& record) {
        record.salesPrice = price;
        return true;
    });
}

Status ABM::EDLItem::SetItemType(ItemTypeType type)
{
    return Apply(m_draft->record, "ABM::EDLItem::SetItemType", static_cast<int>(type), [&](ItemRecord& record) {
        record.type = static_cast<ItemType>(type);
        return true;
    });
}

Status ABM::EDLItem::SetIncomeAccount(const char* account)
{
    return Apply(m_draft->record, "ABM::EDLItem::SetIncomeAccount", account,
                 [&](ItemRecord& record) { return SetAccount(record.incomeAccount, account); });
}

Status ABM::EDLItem::SetAssetAccount(const char* account)
{
    return Apply(m_draft->record, "ABM::EDLItem::SetAssetAccount", account,
                 [&](ItemRecord& record) { return SetAccount(record.assetAccount, account); });
}

Status ABM::EDLItem::SetCOGSAccount(const char* account)
{
    return Apply(m_draft->record, "ABM::EDLItem::SetCOGSAccount", account,
                 [&](ItemRecord& record) { return SetAccount(record.costAccount, account); });
}

Status ABM::EDLItem::SetQuantityOnHand(const BalType& quantity)
{
    return Apply(m_draft->record, "ABM::EDLItem::SetQuantityOnHand", quantity.value.GetUnits(),
                 [&](ItemRecord& record) {
                     record.quantityOnHand = quantity;
                     return true;
                 });
}

Status ABM::EDLItem::SetCost(const BalType& cost)
{
    return Apply(m_draft->record, "ABM::EDLItem::SetCost", cost.value.GetUnits(), [&](ItemRecord& record) {
        record.cost = cost;
        return true;
    });
}

Status ABM::EDLItem::SetTotalValue(const BalType& value)
{
    return Apply(m_draft->record, "ABM::EDLItem::SetTotalValue", value.value.GetUnits(), [&](ItemRecord& record) {
        record.totalValue = value;
        return true;
    });
}

Status ABM::EDLItem::SetAsOfDate(const DateType32& date)
{
    return Apply(m_draft->record, "ABM::EDLItem::SetAsOfDate", IsoText(date), [&](ItemRecord& record) {
        record.asOfDate = date;
        return true;
    });
}

// Made the way the host's item form makes one: under the new record's write and internal locks.
Status ABM::EDLItem::Save(int flags)
{
    if (Fails("ABM::EDLItem::Save", flags))
        return Status::Failure();
    CItem item(CAbstractEdListElement::kNewRecNum, FeatureType::Edit);
    if (!item.AcquireWriteLock(nullptr))
        return Status::Failure("locked");
    // Given back however the save ends; the element's number is the stored record's by then.
    struct Release
    {
        CItem& item;
        bool internal = false;
        ~Release()
        {
            item.ReleaseWriteLock();
            if (internal)
                item.ReleaseInternalLock();
        }
    } release{item};
    bool stored = false;
    if ((release.internal = item.AcquireInternalLock()))
        if (ItemRecord* draft = DraftOf<ItemRecord>(item))
        {
            *draft = m_draft->record;
            stored = item.Save(nullptr, flags, nullptr);
        }
    return stored ? Status::Success() : Status::Failure("not stored");
}
