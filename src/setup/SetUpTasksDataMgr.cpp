/*
 * Reads the company's accounts, names and items and hands the set-up tasks view model what it
 * needs: the names as XML, the counts by kind, and the window's first position. Names and most
 * counts come from walking a host list record by record until the record is no longer valid; the
 * contact counts are totals of filtered views. Loading the names, updating the counts and placing
 * the window are separate entry points, and no results are kept here between calls. The position
 * starts as the client window's rectangle, may shrink to the home area, and may then grow upwards.
 */
#include "tessara/setup/SetUpTasksDataMgr.h"

#include "platform/host/AppServicesLib/ApplicationCDS.h"
#include "platform/host/CommandsUiLib/MorvMmsApp.h"
#include "platform/host/EditListLib/ViewIter.h"
#include "platform/host/ListsLib/CAccnt.h"
#include "platform/host/ListsLib/CItem.h"
#include "platform/host/ListsLib/CName.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/interop/SetUpTasks.h"
#include "platform/windows/CWnd.h"
#include "src/foundation/Text.h"
#include "src/foundation/xml/HostXml.h"

#include <optional>

namespace {

// The window is never placed shorter than this while the host's toolbar takes room above it.
constexpr LONG kLeastHeight = 725;

// Missing preferences count as inventory off.
bool InventoryIsOn()
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    return preferences && preferences->GetInventory() != 0;
}

// One child element a record of the list, in list order. `walkEmpty` says whether a list whose total is 0 is walked.
template <class Element>
void WriteNames(CMorvXMLBuilder& builder, EdListTag* list, std::string_view child, bool walkEmpty)
{
    EdListViewIter walk(list, kWholeList, HideType::ShowAll);
    // The total is asked for only when `walkEmpty` is false; the accounts pass true and are walked
    // whatever it says.
    if (!walkEmpty && walk.GetTotal() <= 0)
        return;
    Element record(FeatureType::Read);
    for (walk.First(record); record.IsValid(); walk.Next(record))
        builder.AddStringElement(child, record.GetName());
}

template <class Element>
Bstr NamesXml(EdListTag* list, std::string_view aggregate, std::string_view child, bool walkEmpty)
{
    // Two accounts, Cash and Fees, give a MorvAccounts aggregate with two MorvAccountName children
    // in that order; an empty list still gives the aggregate.
    CMorvXMLBuilder builder;
    WriteAggregate(builder, aggregate, [&] { WriteNames<Element>(builder, list, child, walkEmpty); });
    return ToBstr(TextOf(builder));
}

int TotalOfKind(EdListView kind)
{
    // Asks with SkipHidden, where the name lists and the walks ask with ShowAll, so a count here
    // can be lower than the number of names listed.
    return EdListViewIter(GetNameListPtr(), kind, HideType::SkipHidden).GetTotal();
}

// Calls `count` for every record of the list; false when the list has none.
template <class Element, class Count>
bool Walk(EdListTag* list, Count&& count)
{
    EdListViewIter walk(list, kWholeList, HideType::ShowAll);
    Element record(FeatureType::Read);
    walk.First(record);
    if (!record.IsValid())
        return false;
    for (; record.IsValid(); walk.Next(record))
        count(record);
    return true;
}

// Where multi-monitor placing is on, the home page's part of the client area, in screen coordinates.
RECT HomeArea(HWND client, const RECT& screen)
{
    const MmsEngine* engine = MmsEngine::Instance();
    if (!engine || !engine->IsMultiMonitorEnabled())
        return screen;
    if (!CWnd::FromHandle(client))
    {
        MorvMmsApp::LogMsg(MmsLogLevel::Error, __FILE__, __LINE__, "Unable to get client window in SetupTasks!");
        return screen;
    }
    POINT topLeft{screen.left, screen.top};
    POINT bottomRight{screen.right, screen.bottom};
    // The home rectangle is worked out in client coordinates, so the corners are converted there
    // and back. With the client origin at (100, 50) on the screen, the corner (100, 50) becomes
    // (0, 0), and a home area starting at (200, 0) comes back as (300, 50).
    ScreenToClient(client, &topLeft);
    ScreenToClient(client, &bottomRight);
    RECT home{};
    if (!MorvMmsApp::GetMorvHomeClientRect(RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}, home))
    {
        MorvMmsApp::LogMsg(MmsLogLevel::Error, __FILE__, __LINE__, "Unable to get MorvHomeClientRect in SetupTasks!");
        return screen;
    }
    topLeft = {home.left, home.top};
    bottomRight = {home.right, home.bottom};
    ClientToScreen(client, &topLeft);
    ClientToScreen(client, &bottomRight);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

} // namespace

void SetUpTasksDataMgr::InitViewModelEvents()
{
    SetUpTasksViewModelEventWrapper();
}

void SetUpTasksDataMgr::LoadSetupTasksData()
{
    SetUpTasksViewModel viewModel;
    viewModel.SetMorvAccountsData(NamesXml<CAccnt>(GetAccntListPtr(), "MorvAccounts", "MorvAccountName", true).Get());
    viewModel.SetMorvContactsData(NamesXml<CName>(GetNameListPtr(), "MorvContacts", "MorvContactName", false).Get());
    // The inventory switch ends the aggregate even when there are no items.
    CMorvXMLBuilder items;
    WriteAggregate(items, "MorvItems", [&] {
        WriteNames<CItem>(items, GetItemListPtr(), "MorvItemName", false);
        items.AddStringElement("MorvInventoryIsOn", InventoryIsOn() ? "1" : "0");
    });
    viewModel.SetMorvItemsData(ToBstr(TextOf(items)).Get());
}

void SetUpTasksDataMgr::UpdateViewModel()
{
    SetUpTasksViewModel viewModel;

    const int customers = TotalOfKind(kCustomersView);
    const int vendors = TotalOfKind(kVendorsView);
    const int employees = TotalOfKind(kEmployeesView);
    // One kind above zero is enough to send all three: 3 customers alone go out as 3, 0, 0. When
    // all are zero the setter is not called.
    if (customers > 0 || vendors > 0 || employees > 0)
        viewModel.SetNumberOfContacts(customers, vendors, employees);

    int bank = 0;
    int creditCard = 0;
    // The walk has to stand first in the condition, because it fills the counters that the rest of
    // it tests.
    if (Walk<CAccnt>(GetAccntListPtr(),
                     [&](const CAccnt& account) {
                         bank += account.GetType() == AccntTypeType::Bank;
                         creditCard += account.GetType() == AccntTypeType::CreditCard;
                     }) &&
        (bank > 0 || creditCard > 0))
        viewModel.SetNumberOfAccounts(bank, creditCard);

    int services = 0;
    int nonInventory = 0;
    int inventory = 0;
    std::optional<bool> inventoryOn; // read at the first item that needs it
    if (Walk<CItem>(GetItemListPtr(),
                    [&](const CItem& item) {
                        switch (item.GetType())
                        {
                        case ItemTypeType::Service:
                            ++services;
                            break;
                        case ItemTypeType::NonInventoryPart:
                            ++nonInventory;
                            break;
                        default:
                            // Types other than the two above land here, but only inventory parts
                            // are counted, and only with inventory on. Two services, one inventory
                            // part and one item of another type give 2, 0, 1, or 2, 0, 0 with
                            // inventory off.
                            if (!inventoryOn)
                                inventoryOn = InventoryIsOn();
                            inventory += *inventoryOn && item.GetType() == ItemTypeType::InventoryPart;
                        }
                    }) &&
        (services > 0 || nonInventory > 0 || inventory > 0))
        viewModel.SetNumberOfItems(services, nonInventory, inventory);
}

void SetUpTasksDataMgr::SetupTasksSetPosition()
{
    const HWND client = GetMorvClientWind();
    RECT screen{};
    // Without a rectangle no position is sent at all.
    if (!GetWindowRect(client, &screen))
        return;
    RECT area = HomeArea(client, screen);
    const PrefsTag* preferences = PrefGetPrefHandle();
    // The bottom edge stays and the top moves up: an area from 300 to 900 is 600 high, so its top
    // becomes 900 - 725 = 175. With the bottom at 700 the top would become -25, which the last
    // test prevents by leaving the area alone.
    if (area.Height() < kLeastHeight && preferences && preferences->GetShowToolbar() && area.bottom > kLeastHeight)
        area.top = area.bottom - kLeastHeight;
    // The top goes before the left, unlike the x, y order of the launchers.
    SetUpTasksViewModel().SetInitPosition(area.top, area.left, area.Width(), area.Height());
}
