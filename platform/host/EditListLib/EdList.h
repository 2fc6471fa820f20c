#pragma once

// The company's lists: accounts, names, items and the rest. A list lives as long as the host.

#include <cstdint>

namespace MorvEnumerations {

enum class EdListTypeType : short
{
    Accounts = 1,
    Names = 2,
    Items = 3,
    Terms = 4,
    CustomerTypes = 6,
    SalesReps = 7,
    SalesTaxCodes = 8,
    VendorTypes = 9,
    Classes = 10,
    PayItems = 13,
    MemorizedReports = 15,
    CustomStyles = 17,
    ToDos = 19,
    Vehicles = 22,
    Currencies = 25,
    Sites = 28,
    ItemSites = 29,
    PaySchedules = 31,
};

} // namespace MorvEnumerations

using MorvEnumerations::EdListTypeType;

// A view, or sub-list, is the part of a list that holds one kind of element. The form templates have one for each form.
using EdListView = short;
inline constexpr EdListView kWholeList = 0;
inline constexpr EdListView kAccountsView = 1;
inline constexpr EdListView kCustomersView = 1;
inline constexpr EdListView kVendorsView = 2;
inline constexpr EdListView kEmployeesView = 3;
inline constexpr EdListView kOtherNamesView = 4;
inline constexpr EdListView kSalesTaxItemsView = 11;

struct EdListTag
{
    static constexpr std::uint32_t kLoaded = 0x200;

    EdListTypeType type;
    // One more than the number of the list's last view.
    EdListView viewCount = 1;
    std::uint32_t flags = kLoaded;
    // Asks the host to keep a list in memory that it reads only on demand.
    std::uint8_t keepLoaded = 0;

    // The number of record places, that is its highest record number: a bit map by record number needs one more bit.
    int GetFileCount() const;
};

// Null for a type that names no list.
EdListTag* EdListTypeToList(EdListTypeType type);
EdListTag* GetAccntListPtr();
EdListTag* GetNameListPtr();
EdListTag* GetPayItemListPtr();
EdListTag* GetToDoListPtr();
EdListTag* GetCTypeListPtr();
EdListTag* GetSalesRepListPtr();
EdListTag* GetSalesTaxCodeListPtr();
EdListTag* GetItemListPtr();
EdListTag* GetCurrencyListPtr();
EdListTag* GetVTypeListPtr();
EdListTag* GetTermListPtr();
EdListTag* GetSiteListPtr();
EdListTag* GetItemSiteListPtr();
EdListTag* GetCustomStyleListPtr();

// The number of elements in the view, hidden ones included.
int EdListGetTot(EdListTag* list, EdListView view);

enum class TimeStampType : int
{
    Lists = 5,
    Names = 7,
};

// Both take in what other users have changed.
void EdListRefreshAllLists(TimeStampType stamp);
void EdListRefreshChanges(EdListTag* list);
void EdListRefreshList(EdListTag* list, TimeStampType stamp);

class EdListLoader
{
public:
    static EdListLoader* GetEdListLoader();

    void LoadList(EdListTag* list);
};
