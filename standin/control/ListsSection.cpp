// The lists of a company file. A record's members are named as its fields are, and it follows its parent.

#include "standin/control/CompanyFile.h"
#include "standin/control/Lists.h"

namespace standin {

namespace {

// The strings are the words that a company file uses for the types, so changing one here stops
// files that hold the old word from being read.
constexpr std::pair<const char*, AccntTypeType> kAccountTypes[] = {
    {"bank", AccntTypeType::Bank},
    {"accountsReceivable", AccntTypeType::AccountsReceivable},
    {"otherCurrentAsset", AccntTypeType::OtherCurrentAsset},
    {"fixedAsset", AccntTypeType::FixedAsset},
    {"otherAsset", AccntTypeType::OtherAsset},
    {"accountsPayable", AccntTypeType::AccountsPayable},
    {"creditCard", AccntTypeType::CreditCard},
    {"otherCurrentLiability", AccntTypeType::OtherCurrentLiability},
    {"longTermLiability", AccntTypeType::LongTermLiability},
    {"equity", AccntTypeType::Equity},
    {"income", AccntTypeType::Income},
    {"costOfGoodsSold", AccntTypeType::CostOfGoodsSold},
    {"expense", AccntTypeType::Expense},
    {"otherIncome", AccntTypeType::OtherIncome},
    {"otherExpense", AccntTypeType::OtherExpense},
    {"nonPosting", AccntTypeType::NonPosting},
};

constexpr std::pair<const char*, NameType> kNameTypes[] = {
    {"customer", NameType::Customer},
    {"vendor", NameType::Vendor},
    {"employee", NameType::Employee},
    {"other", NameType::Other},
};

constexpr std::pair<const char*, ItemType> kItemTypes[] = {
    {"service", ItemType::Service},           {"inventory", ItemType::Inventory},     {"assembly", ItemType::Assembly},
    {"nonInventory", ItemType::NonInventory}, {"otherCharge", ItemType::OtherCharge},
};

// Pairs each member's key with the field it fills, so that ReadDetails reads them all in one loop.
// A further text field of a name needs only a row here.
constexpr std::pair<const char*, std::string NameRecord::*> kNameTexts[] = {
    {"companyName", &NameRecord::companyName},
    {"salutation", &NameRecord::salutation},
    {"firstName", &NameRecord::firstName},
    {"middleInitial", &NameRecord::middleInitial},
    {"lastName", &NameRecord::lastName},
    {"phone", &NameRecord::phone},
    {"otherPhone", &NameRecord::otherPhone},
    {"contact", &NameRecord::contact},
    {"otherContact", &NameRecord::otherContact},
    {"email", &NameRecord::email},
    {"address", &NameRecord::address},
    {"zip", &NameRecord::zip},
    {"shippingAddress", &NameRecord::shippingAddress},
    {"accountNumber", &NameRecord::accountNumber},
    {"taxId", &NameRecord::taxId},
    {"nameOnCheck", &NameRecord::nameOnCheck},
};

// The number of a record that has been read before, or 0 when the member is absent.
int Reference(const JsonNode& node, EdListTypeType list)
{
    const int recNum = node.Int(0);
    // 0 means no reference, or the top level for a parent, and is not looked up. Any other number
    // must already be stored, so a child written before its parent is rejected. A negative number
    // is rejected too, since Find turns it into an index beyond the list.
    if (recNum && !ListStore::Of(list).Find(recNum))
        node.Reject("no such record");
    return recNum;
}

void ReadDetails(const JsonNode& node, NameRecord& name)
{
    // The type is read without a fallback, while the other members of a name each have one.
    name.type = node["type"].OneOf(kNameTypes);
    name.balance = node["balance"].Money(BalType::FromCents(0));
    for (const auto& [key, member] : kNameTexts)
        name.*member = node[key].Text("");
    // These three lists must be filled before any name is read, which is why the names section has
    // a later order than theirs.
    name.vendorType = Reference(node["vendorType"], EdListTypeType::VendorTypes);
    name.terms = Reference(node["terms"], EdListTypeType::Terms);
    name.currency = Reference(node["currency"], EdListTypeType::Currencies);
    name.is1099 = node["is1099"].Bool(false);
    name.isT4A = node["isT4A"].Bool(false);
    name.isT5018 = node["isT5018"].Bool(false);
    name.hasAttachments = node["hasAttachments"].Bool(false);
}

void ReadDetails(const JsonNode& node, AccountRecord& account)
{
    account.type = node["type"].OneOf(kAccountTypes);
    // Kept as text, so a number such as "0100" does not lose its leading zero.
    account.number = node["number"].Text("");
    account.balance = node["balance"].Money(BalType::FromCents(0));
}

void ReadDetails(const JsonNode& node, ItemRecord& item)
{
    item.type = node["type"].OneOf(kItemTypes);
}

void ReadDetails(const JsonNode& node, PayItemRecord& item)
{
    // Points into the names, so pay items must be read after them.
    item.taxAuthority = Reference(node["taxAuthority"], EdListTypeType::Names);
}

void ReadDetails(const JsonNode& node, TermsRecord& terms)
{
    terms.netDays = node["netDays"].Int(0);
}

void ReadDetails(const JsonNode& node, CurrencyRecord& currency)
{
    currency.symbol = node["symbol"].Text("");
}

void ReadDetails(const JsonNode& node, ToDoRecord& toDo)
{
    // The date is the one member here that is given no fallback.
    toDo.date = node["date"].Date();
    toDo.done = node["done"].Bool(false);
    toDo.type = node["type"].Int(0);
    toDo.priority = node["priority"].Int(0);
    toDo.time = node["time"].Text("");
    toDo.contact = node["contact"].Text("");
}

void ReadDetails(const JsonNode& node, CustomStyleRecord& style)
{
    // The file gives the view as a bare number, which is cast without a check that the enumeration
    // has such a value.
    style.form = static_cast<EdListView>(node["form"].Int());
}

void ReadDetails(const JsonNode& node, SiteRecord& site)
{
    site.description = node["description"].Text("");
}

// Taken by records that have nothing to read beyond the four members ReadList handles itself.
// Classes and vehicles, which have no overload of their own, come here. A new record type that is
// not plain needs its own overload, or ReadList will not compile for it.
template <EdListTypeType List>
void ReadDetails(const JsonNode&, PlainRecord<List>&)
{
}

template <class Record>
void ReadList(const JsonNode& section)
{
    for (const JsonNode& node : section.Items())
    {
        // Each record is stored before the next node is read, so a later one can name it as
        // parent. A recNum left out stays 0, and AddToList then picks the next number; an explicit
        // number that an earlier record has already taken is refused.
        Record record{.name = node["name"].Text(),
                      .recNum = node["recNum"].Int(0),
                      .parent = Reference(node["parent"], Record::kList),
                      .hidden = node["hidden"].Bool(false)};
        // The overload is chosen by the record's type. It must run before AddToList, which moves
        // the record away and fixes its heading in the list.
        ReadDetails(node, record);
        try
        {
            AddToList(std::move(record));
        }
        catch (const std::invalid_argument& refusal)
        {
            // Turns the store's refusal, such as a number taken twice, into a rejection of the
            // node that caused it. Exceptions of other types pass through unchanged.
            node.Reject(refusal.what());
        }
    }
}

// Names refer to the lists before them, and pay items to names.
const CompanySection kSections[] = {
    {"vendorTypes", kListsOrder, ReadList<VendorTypeRecord>},
    {"terms", kListsOrder, ReadList<TermsRecord>},
    {"classes", kListsOrder, ReadList<ClassRecord>},
    {"currencies", kListsOrder, ReadList<CurrencyRecord>},
    {"accounts", kListsOrder, ReadList<AccountRecord>},
    {"items", kListsOrder, ReadList<ItemRecord>},
    {"sites", kListsOrder, ReadList<SiteRecord>},
    {"vehicles", kListsOrder, ReadList<VehicleRecord>},
    {"toDos", kListsOrder, ReadList<ToDoRecord>},
    {"formTemplates", kListsOrder, ReadList<CustomStyleRecord>},
    {"memorizedReports", kListsOrder, ReadList<MemorizedReportRecord>},
    {"names", kListsOrder + 1, ReadList<NameRecord>},
    {"payItems", kListsOrder + 2, ReadList<PayItemRecord>},
};

} // namespace

} // namespace standin
