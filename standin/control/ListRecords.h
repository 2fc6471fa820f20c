#pragma once

// What the company's lists hold. Every record begins alike:
//   name     its own, without those of its parents
//   recNum   0 takes the next free number of its list
//   parent   a record number of the same list, or 0
//   hidden   made inactive by the user
// Other whole numbers that are named after a list are record numbers too.
//
// Who owns what. The lists themselves (the heading above, the record kinds, types, balances and the contact and
// address fields that the list windows show) are the stand-in's core, in ListStore.h and Lists.h. The areas that needed
// more of a record added fields to it, kept where the record keeps its other fields, and own the rules that read them:
//   set-up (src/setup)                  opening balances and their dates (`newBalance`, `openingBalance`,
//                                       `balanceDate`), a name's `fax`, an account's `bankNumber`, and the item fields
//                                       that an import fills (`description` to `costAccount`)
//   customers (src/customers)           a name's `hasNotes`
//   multi-entity and approvals          a name's `city`, `labels` and `customFields`, and the sales-tax view of items
//   (src/company_controls)
//   payments (src/payments)             an account's routing and online-banking numbers
//   inventory (src/inventory)           an item's `serialNumbers`, `barcode`, `unit` and landed-cost fields
//                                       (`postAccount` to `costOverridden`), an account's `description` and `currency`
//   payroll (src/payroll)               a pay item's `trackingType` and `employeePaid`
// A field is declared once, here, whichever areas read it; a new one goes with the area that first needs it.

#include "platform/host/ListsLib/CAccnt.h"
#include "platform/host/ListsLib/CName.h"
#include "platform/host/ToolsLib/Date.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace standin {

struct NameRecord
{
    static constexpr auto kList = EdListTypeType::Names;

    std::string name;
    int recNum = 0;
    int parent = 0;
    bool hidden = false;
    NameType type = NameType::Customer;
    BalType balance;
    std::string companyName;
    std::string salutation;
    std::string firstName;
    std::string middleInitial;
    std::string lastName;
    std::string phone;
    std::string otherPhone;
    std::string contact;
    std::string otherContact;
    std::string email;
    std::string address; // its lines, with line feeds between
    std::string city;
    std::string zip;
    std::string shippingAddress;
    std::string accountNumber;
    std::string taxId;
    std::string nameOnCheck;
    int vendorType = 0;
    int terms = 0;
    int currency = 0;
    bool is1099 = false;
    bool isT4A = false;
    bool isT5018 = false;
    bool hasAttachments = false;
    bool hasNotes = false;
    std::string fax;
    std::map<int, std::string> labels;       // the labelled contact fields, by label id
    std::map<int, std::string> customFields; // by the definition's position in standin/control/CustomFields.h
    DateType32 balanceDate;
    // A balance to open with, not yet posted: storing the record posts it, as an invoice or a bill.
    std::optional<BalType> newBalance;

    EdListView View() const { return static_cast<EdListView>(static_cast<int>(type) + 1); }
};

struct AccountRecord
{
    static constexpr auto kList = EdListTypeType::Accounts;

    std::string name;
    int recNum = 0;
    int parent = 0;
    bool hidden = false;
    AccntTypeType type = AccntTypeType::Bank;
    std::string number;
    BalType balance;            // without its sub-accounts; a debit is above zero
    bool balanceSecret = false; // from the current user
    std::string bankNumber;
    std::string routingNumber;
    // Online banking, and the numbers the account goes by there.
    bool onlineEnabled = false;
    std::string onlineNumber;
    std::string onlineRoutingNumber;
    std::string description;
    int currency = 0; // of the currency list; 0 is the home currency
    DateType32 balanceDate;
    // A balance to open with, not yet posted: storing the record posts it, as a journal entry.
    std::optional<BalType> openingBalance;

    EdListView View() const { return kAccountsView; }
};

enum class ItemType
{
    Service,
    Inventory,
    Assembly,
    NonInventory,
    OtherCharge,
    SalesTax,
};

struct ItemRecord
{
    static constexpr auto kList = EdListTypeType::Items;

    std::string name;
    int recNum = 0;
    int parent = 0;
    bool hidden = false;
    ItemType type = ItemType::Service;
    std::vector<std::string> serialNumbers; // in stock, for an item tracked by serial or lot number
    std::string description;
    std::string purchaseDescription;
    std::string partNumber; // the manufacturer's
    BalType salesPrice;
    BalType cost;
    BalType quantityOnHand;
    BalType totalValue;
    DateType32 asOfDate;
    int incomeAccount = 0;
    int assetAccount = 0;
    int costAccount = 0; // of goods sold
    std::string barcode;
    int unit = 0;        // of standin/control/Inventory.h, that its unit-of-measure set designates; 0 for none
    int postAccount = 0; // where its purchases post, unless it is passed through
    bool passedThrough = false;
    BalType markup; // in hundredths of the cost
    bool showMarkup = true;
    bool costOverridden = false;

    EdListView View() const { return type == ItemType::SalesTax ? kSalesTaxItemsView : kWholeList; }
};

struct PayItemRecord
{
    static constexpr auto kList = EdListTypeType::PayItems;

    std::string name;
    int recNum = 0;
    int parent = 0;
    bool hidden = false;
    int taxAuthority = 0; // a vendor
    int itemType = 0;     // the host's payroll item type: 0 salary, 7 to 10 the employer's taxes, 5 a contribution...
    int trackingType = 0; // the host's code for what the item pays for, which reports group by
    bool employeePaid = false; // the employee bears it, as with the employee's own taxes
};

struct TermsRecord
{
    static constexpr auto kList = EdListTypeType::Terms;

    std::string name;
    int recNum = 0;
    int parent = 0;
    bool hidden = false;
    int netDays = 0;
};

struct CurrencyRecord
{
    static constexpr auto kList = EdListTypeType::Currencies;

    std::string name;
    int recNum = 0;
    int parent = 0;
    bool hidden = false;
    std::string symbol;
    std::string code;
};

struct ToDoRecord
{
    static constexpr auto kList = EdListTypeType::ToDos;

    std::string name;
    int recNum = 0;
    int parent = 0;
    bool hidden = false;
    DateType32 date;
    bool done = false;
    int type = 0;
    int priority = 0;
    std::string time;
    std::string contact;
};

struct CustomStyleRecord
{
    static constexpr auto kList = EdListTypeType::CustomStyles;

    std::string name;
    int recNum = 0;
    int parent = 0;
    bool hidden = false;
    EdListView form = 0;

    EdListView View() const { return form; }
};

template <EdListTypeType List>
struct PlainRecord
{
    static constexpr auto kList = List;

    std::string name;
    int recNum = 0;
    int parent = 0;
    bool hidden = false;
};

// A site, or a bin (sub-site) when it has a parent. The stock kept there is in standin/control/Inventory.h.
struct SiteRecord
{
    static constexpr auto kList = EdListTypeType::Sites;

    std::string name;
    int recNum = 0;
    int parent = 0;
    bool hidden = false;
    std::string description;
};

struct SalesRepRecord
{
    static constexpr auto kList = EdListTypeType::SalesReps;

    std::string name; // the initials
    int recNum = 0;
    int parent = 0;
    bool hidden = false;
    std::string fullName;
};

using VendorTypeRecord = PlainRecord<EdListTypeType::VendorTypes>;
using CustomerTypeRecord = PlainRecord<EdListTypeType::CustomerTypes>;
using SalesTaxCodeRecord = PlainRecord<EdListTypeType::SalesTaxCodes>;
using ClassRecord = PlainRecord<EdListTypeType::Classes>;
using PayScheduleRecord = PlainRecord<EdListTypeType::PaySchedules>;
using VehicleRecord = PlainRecord<EdListTypeType::Vehicles>;
using MemorizedReportRecord = PlainRecord<EdListTypeType::MemorizedReports>;

} // namespace standin
