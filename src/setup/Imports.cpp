// The imports of the set-up tasks window: accounts, contacts and items, each list one XML text whose root's children
// are the records.

#include "src/setup/Imports.h"
#include "platform/host/DatabaseLib/TransactionManager.h"
#include "platform/host/EditListLib/Instances.h"
#include "platform/host/EditListLib/ListLock.h"
#include "platform/host/EditListLib/QuickAdd.h"
#include "platform/host/EntityCreationLib/EDLItem.h"
#include "platform/host/ListsLib/CAccnt.h"
#include "platform/host/ListsLib/CName.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "src/foundation/Guard.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Text.h"
#include "src/foundation/WriteLock.h"
#include "src/setup/SetupXml.h"
#include "tessara/setup.h"
#include "tessara/setup/SetUpTasksDataMgr.h"

#include <cstdlib>
#include <limits>
#include <memory>

namespace {

using Util::TString;

constexpr Util::LogKind kMissingList{6, 5};
constexpr std::size_t kQuickAddNameSize = 210; // with the terminator
constexpr auto kNewAccountFeature = static_cast<FeatureType>(32);
constexpr auto kDefaultAccountFeature = static_cast<FeatureType>(2);

using InternalLock = Owner<CAbstractEdListElement*, &CAbstractEdListElement::ReleaseInternalLock>;
using ListLock = Owner<EdListLock*, EdListReleaseLockList>;
using ItemObject = Owner<ABM::EDLItem*, &ABM::EDLItem::Release>;

// A record element's locks, write lock first; empty when either is refused. The write lock goes first on release too.
struct RecordLocks
{
    InternalLock internal;
    WriteLock<CAbstractEdListElement> write;

    explicit operator bool() const { return write && internal; }
};

RecordLocks LockRecord(CAbstractEdListElement& record)
{
    RecordLocks locks;
    locks.write = TakeWriteLock(record);
    if (locks.write && record.AcquireInternalLock())
        locks.internal = InternalLock(&record);
    else
        locks.write.Reset();
    return locks;
}

struct GlobalWriteLock
{
    GlobalWriteLock() = default;
    GlobalWriteLock(const GlobalWriteLock&) = delete;
    GlobalWriteLock& operator=(const GlobalWriteLock&) = delete;
    ~GlobalWriteLock()
    {
        if (held)
            TransactionManager::ReleaseGlobalWriteLock();
    }

    const bool held = TransactionManager::AcquireGlobalWriteLock();
};

// The company-wide write lock and then the list's lock, for as long as the object lives; the list's goes first.
class ListWriteLocks
{
public:
    explicit ListWriteLocks(EdListTag* list)
    {
        if (!list)
            Log(kMissingList, "unexpected null ptr");
        LockReturnInfoType answer = kNoLock;
        m_list = ListLock(list ? EdListLockList(list, &answer) : nullptr);
        m_listGranted = m_list && answer.status == LockReturnInfoType::kGranted;
    }

    bool Granted() const { return m_global.held && m_listGranted; }

private:
    GlobalWriteLock m_global;
    ListLock m_list;
    bool m_listGranted = false;
};

// What one record element of an import text holds, by attribute.
template <class Fields>
struct Attribute
{
    const wchar_t* path;
    TString Fields::*field;
};

// Loads the text and calls `import` with the fields of every child of the root named `recordName`, in document
// order; `between` runs after the load, before the walk. The status is the load's when there is nothing to walk, 0
// after a walk, negative when the text does not load or a record cannot be read.
template <class Fields, std::size_t Count, class Between, class Import>
HRESULT ImportRecords(const char* xml, std::string_view recordName, const Attribute<Fields> (&attributes)[Count],
                      Between&& between, Import&& import)
{
    HRESULT status = E_FAIL;
    Guarded(
        [&](const Failure& failure) { status = failure.IsCom() && FAILED(failure.result) ? failure.result : E_FAIL; },
        [&] {
            XmlDocument document;
            status = LoadSetupXml(ToBstrOrNull(xml).Get(), document);
            if (FAILED(status))
                return;
            // A declaration in front of the root is taken for the root, and has no records.
            XmlNode record = FirstChildOf(FirstChildOf(document.Get()).Get());
            if (!between() || !record)
                return;
            for (; record; record = NextSiblingOf(record))
            {
                if (!IsElementNamed(record.Get(), recordName))
                    continue;
                Fields fields;
                for (const Attribute<Fields>& attribute : attributes)
                    fields.*attribute.field = SelectNodeText(record.Get(), attribute.path);
                import(fields);
            }
            status = S_OK;
        });
    return status;
}

bool InventoryIsOn()
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    return preferences && preferences->GetInventory() != 0;
}

DateType32 DateOf(const TString& month, const TString& day, const TString& year)
{
    return DateType32(LeadingNumberOrZero(year), LeadingNumberOrZero(month), LeadingNumberOrZero(day));
}

std::string Cut(const TString& text, std::size_t width)
{
    return std::string(text.c_str(), std::min(text.Length(), width));
}

// Accounts

struct AccountFields
{
    TString name, number, balance, month, day, year;
};

constexpr Attribute<AccountFields> kAccountAttributes[] = {
    {L"@AccountName", &AccountFields::name},       {L"@AccountNo", &AccountFields::number},
    {L"@AccountOpenBal", &AccountFields::balance}, {L"@AccountOpenMon", &AccountFields::month},
    {L"@AccountOpenDay", &AccountFields::day},     {L"@AccountOpenYear", &AccountFields::year},
};

void ImportNewAccount(Util::Status& status, const AccountFields& fields)
{
    status = Util::Status::Success();
    CAccnt account(CAbstractEdListElement::kNewRecNum, kNewAccountFeature);
    const RecordLocks locks = LockRecord(account);
    if (!locks)
        return;
    account.SetName(fields.name.c_str());
    if (!fields.balance.IsEmpty())
        account.SetBal(AmountOfText(fields.balance.c_str()));
    if (!fields.number.IsEmpty())
        account.SetBankNo(Cut(fields.number, CAccnt::kBankNumberWidth).c_str());
    if (!fields.month.IsEmpty() && !fields.day.IsEmpty() && !fields.year.IsEmpty())
        account.SetBalDate(DateOf(fields.month, fields.day, fields.year));
    account.Save(nullptr, 0, nullptr);
}

// Contacts

struct ContactFields
{
    TString firstName, lastName, name, companyName, email, type, fax, phone, altPhone, contactName, address,
        cityStateZip, balance, month, day, year;
};

constexpr Attribute<ContactFields> kContactAttributes[] = {
    {L"@firstname", &ContactFields::firstName},
    {L"@lastname", &ContactFields::lastName},
    {L"@name", &ContactFields::name},
    {L"@companyname", &ContactFields::companyName},
    {L"@email", &ContactFields::email},
    {L"@contacttype", &ContactFields::type},
    {L"@fax", &ContactFields::fax},
    {L"@phone", &ContactFields::phone},
    {L"@altphone", &ContactFields::altPhone},
    {L"@contactname", &ContactFields::contactName},
    {L"@address", &ContactFields::address},
    {L"@citystatezip", &ContactFields::cityStateZip},
    {L"@openingBalance", &ContactFields::balance},
    {L"@month", &ContactFields::month},
    {L"@date", &ContactFields::day},
    {L"@year", &ContactFields::year},
};

// Items

struct ItemFields
{
    TString name, description, salesPrice, partNumber, asOfDate, onHand, cost, totalValue;
};

constexpr Attribute<ItemFields> kItemAttributes[] = {
    {L"@itemname", &ItemFields::name},
    {L"@description", &ItemFields::description},
    {L"@salespricexml", &ItemFields::salesPrice},
    {L"@mfgpartnumber", &ItemFields::partNumber},
    {L"@asofdatexml", &ItemFields::asOfDate},
    {L"@onhandxml", &ItemFields::onHand},
    {L"@costxml", &ItemFields::cost},
    {L"@totalvaluexml", &ItemFields::totalValue},
};

constexpr const char* kSalesIncome = "Sales Income";
constexpr const char* kInventoryAsset = "Inventory Asset";
constexpr const char* kCostOfGoodsSold = "Cost of Goods Sold";

struct DefaultAccount
{
    const char* name;
    AccntTypeType type;
};

constexpr DefaultAccount kDefaultItemAccounts[] = {
    {kSalesIncome, AccntTypeType::Income},
    {kInventoryAsset, AccntTypeType::OtherCurrentAsset},
    {kCostOfGoodsSold, AccntTypeType::CostOfGoodsSold},
};

void CreateDefaultItemAccounts()
{
    for (const DefaultAccount& wanted : kDefaultItemAccounts)
    {
        CAccnt existing(FeatureType::Read);
        if (existing.StringToItem(wanted.name, SearchMode::QualifiedName, kWholeList))
            continue;
        CAccnt account(CAbstractEdListElement::kNewRecNum, kDefaultAccountFeature);
        const RecordLocks locks = LockRecord(account);
        if (!locks)
            continue;
        account.SetName(wanted.name);
        account.SetType(wanted.type);
        account.WriteToDisk(kWriteAndNotify);
    }
}

enum class ItemKind : unsigned int
{
    Service = 1,
    NonInventoryPart = 2,
};

void ImportNewItem(unsigned int kind, const ItemFields& fields)
{
    ItemObject item;
    ABM::EDLItem::Create(item.Put(), CAbstractEdListElement::kNewRecNum, nullptr);
    if (!item)
        return;
    item->Init();
    item->SetName(fields.name.c_str());
    item->SetDescription(fields.description.c_str());
    item->SetSalesPrice(String2Bal(fields.salesPrice.c_str()));
    if (kind == static_cast<unsigned int>(ItemKind::Service))
        item->SetItemType(ItemTypeType::Service);
    else if (kind == static_cast<unsigned int>(ItemKind::NonInventoryPart))
    {
        item->SetItemType(ItemTypeType::NonInventoryPart);
        item->SetPurchaseDescription(fields.description.c_str());
        item->SetManufacturerPartNumber(fields.partNumber.c_str());
    }
    else if (InventoryIsOn())
    {
        DateType32 asOf;
        StringToDate(fields.asOfDate.c_str(), &asOf);
        item->SetItemType(ItemTypeType::InventoryPart);
        item->SetAssetAccount(kInventoryAsset);
        item->SetCOGSAccount(kCostOfGoodsSold);
        item->SetPurchaseDescription(fields.description.c_str());
        item->SetQuantityOnHand(BalType::String2Qty(fields.onHand.c_str()));
        item->SetManufacturerPartNumber(fields.partNumber.c_str());
        item->SetCost(String2Bal(fields.cost.c_str()));
        item->SetTotalValue(String2Bal(fields.totalValue.c_str()));
        item->SetAsOfDate(asOf);
    }
    item->SetIncomeAccount(kSalesIncome);
    item->Save(0);
}

// The records are in, whatever becomes of the window's counts.
void RefreshCounts()
{
    Guarded("Unable to refresh the set-up tasks counts", [] { SetUpTasksDataMgr::UpdateViewModel(); });
}

} // namespace

// Cents come from the decimal text itself: a binary double would make "19.99" 19.98.
BalType AmountOfText(const char* text, bool absolute)
{
    const char* next = text ? text : "";
    while (*next == ' ' || (*next >= '\t' && *next <= '\r'))
        ++next;
    const bool negative = *next == '-';
    if (*next == '-' || *next == '+')
        ++next;
    std::int64_t dollars = 0;
    for (; *next >= '0' && *next <= '9'; ++next)
        dollars = std::min<std::int64_t>(dollars * 10 + (*next - '0'), std::numeric_limits<std::int32_t>::max());
    std::int64_t cents = 0;
    if (*next == '.')
    {
        for (int place = 0, scale = 10; place < 2; ++place, scale /= 10)
        {
            const char digit = *++next;
            if (digit < '0' || digit > '9')
                break;
            cents += (digit - '0') * scale;
        }
    }
    return BalCreate(negative && !absolute && (dollars || cents) ? 1 : 0, dollars, cents);
}

TESSARA_EXPORT LONG MorvImportAccounts(const char* xml)
{
    std::unique_ptr<ListWriteLocks> locks;
    const HRESULT status = ImportRecords(
        xml, "MorvAccount", kAccountAttributes,
        [&] {
            locks = std::make_unique<ListWriteLocks>(GetAccntListPtr());
            return locks->Granted();
        },
        [](const AccountFields& fields) {
            if (fields.name.IsEmpty())
                return;
            Util::Status status;
            ImportNewAccount(status, fields);
        });
    const bool refused = locks && !locks->Granted();
    locks.reset();
    if (refused)
        return E_FAIL;
    if (SUCCEEDED(status))
        RefreshCounts();
    return status;
}

TESSARA_EXPORT LONG MorvImportContacts(const char* xml)
{
    return ImportRecords(
        xml, "Contact", kContactAttributes, [] { return true; },
        [](const ContactFields& fields) {
            if (fields.name.IsEmpty() ||
                Util::CompareStrings(fields.type.c_str(), "NoneType", Util::CaseSensitive) == 0)
                return;
            ImportNewContact(fields.type, fields.companyName, fields.name, fields.firstName, fields.lastName,
                             fields.phone, fields.altPhone, fields.email, fields.fax, fields.balance, fields.month,
                             fields.day, fields.year, fields.address, fields.cityStateZip, fields.contactName);
        });
}

TESSARA_EXPORT LONG MorvImportItems(const char* xml, unsigned int kind)
{
    const HRESULT status = ImportRecords(
        xml, "Item", kItemAttributes,
        [] {
            // The accounts that items post to; the locks are not kept for the items, which lock themselves.
            ListWriteLocks locks(GetItemListPtr());
            if (locks.Granted())
                CreateDefaultItemAccounts();
            return true;
        },
        [kind](const ItemFields& fields) {
            if (!fields.name.IsEmpty())
                ImportNewItem(kind, fields);
        });
    if (SUCCEEDED(status))
        RefreshCounts();
    return status;
}

TESSARA_EXPORT LONG ImportNewContact(TString type, TString companyName, TString name, TString firstName,
                                     TString lastName, TString phone, TString altPhone, TString email, TString fax,
                                     TString balance, TString month, TString day, TString year, TString address1,
                                     TString address2, TString contactName)
{
    const EdListView kind = type == "Vendor" ? kVendorsView : type == "Employee" ? kEmployeesView : kCustomersView;
    char quickName[kQuickAddNameSize] = {};
    TruncateToBuffer(name, quickName, sizeof quickName);

    EdListTag* const list = GetNameListPtr();
    const std::unique_ptr<CAbstractEdListElement> edit(EdListInstantiateEditClass(list, 0));
    if (!edit)
        return 0;
    const EdListView subList = kind < list->viewCount ? kind : kWholeList;
    EdListAddNewMiscData misc{};
    // A name that the list has already, of any kind, is refused: the existing record is left as it is.
    if (EdListQuickAddItem(edit.get(), list, kind, quickName, 0, subList != 0, subList != 0, &misc) != kQuickAddAdded)
        return 0;

    CName record(edit->GetRecNum(), FeatureType::Read);
    const RecordLocks locks = LockRecord(record);
    if (!locks)
        return 0;
    const CBFunctor0 unchanged;
    record.SetEmail(Cut(email, 1023).c_str(), unchanged);
    record.SetFirst(Cut(firstName, 25).c_str(), unchanged);
    record.SetLast(Cut(lastName, 25).c_str(), unchanged);
    record.SetName(Cut(name, 41).c_str(), unchanged);
    record.SetTel1(Cut(phone, 21).c_str(), unchanged);
    record.SetFax(Cut(fax, 21).c_str(), unchanged);
    record.SetCompanyName(Cut(companyName, 41).c_str(), unchanged);
    record.SetTel2(Cut(altPhone, 21).c_str(), unchanged);
    record.SetContact1(Cut(contactName, 41).c_str(), unchanged);
    record.SetAddr(0, Cut(address1, 41).c_str(), unchanged);
    record.SetAddr(1, Cut(address2, 41).c_str(), unchanged);
    if (type == "Customer" || type == "Vendor")
    {
        record.SetBalDate(DateOf(month, day, year), unchanged);
        if (!balance.IsEmpty())
            record.NewBal(AmountOfText(balance.c_str(), true), unchanged);
    }
    record.WriteToDisk(kWriteAndCommit);
    return 0;
}
