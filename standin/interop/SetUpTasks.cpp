#include "platform/interop/SetUpTasks.h"

#include "platform/windows/Bstr.h"
#include "standin/control/Callbacks.h"
#include "standin/control/SetUpTasks.h"
#include "standin/control/Value.h"
#include "standin/control/Windows.h"

using namespace standin;

namespace {

// Keeps the text as the managed side does: wide, and empty for a null BSTR. A long list comes again and again as the
// window reloads, so the text goes into the room that the last one took.
void Receive(std::optional<std::wstring>& kept, BSTR xml)
{
    if (!kept)
        kept.emplace();
    kept->assign(xml ? xml : L"", SysStringLen(xml));
}

} // namespace

HWND SetUpTasksWindow::Launch(HWND parent, int x, int y, int width, int height, bool fromInterview, bool importLeads)
{
    return LaunchWindow("SetUpTasksWindow::Launch", parent, x, y, width, height, fromInterview, importLeads);
}

HWND SetUpTasksWindow::LaunchMarketingPage(HWND parent, int x, int y, int width, int height, bool showProgress)
{
    return LaunchWindow("SetUpTasksWindow::LaunchMarketingPage", parent, x, y, width, height, showProgress);
}

void SetUpTasksWindow::SetBrowserGridFromRSL(BSTR gridName)
{
    Record("SetUpTasksWindow::SetBrowserGridFromRSL", gridName);
}

HWND SetUpTasksStartWorkWindow::Launch(HWND parent, int x, int y, int width, int height)
{
    return LaunchWindow("SetUpTasksStartWorkWindow::Launch", parent, x, y, width, height);
}

HWND ConfigureFeaturesWindow::Launch(HWND parent, int x, int y, int width, int height)
{
    return LaunchWindow("ConfigureFeaturesWindow::Launch", parent, x, y, width, height);
}

void ConfigureFeaturesWindow::HandleClose()
{
    Record("ConfigureFeaturesWindow::HandleClose");
}

int ConfigureFeaturesWindow::IsAdvancedInventorySetupInProgress()
{
    return Record("ConfigureFeaturesWindow::IsAdvancedInventorySetupInProgress").Or(0);
}

int ConfigureFeaturesWindow::IsAdvancedPricingSetupInProgress()
{
    return Record("ConfigureFeaturesWindow::IsAdvancedPricingSetupInProgress").Or(0);
}

void SetUpTasksViewModel::SetMorvAccountsData(BSTR xml)
{
    Record("SetUpTasksViewModel::SetMorvAccountsData", xml);
    Receive(The<SetUpTasks>().accounts, xml);
}

void SetUpTasksViewModel::SetMorvContactsData(BSTR xml)
{
    Record("SetUpTasksViewModel::SetMorvContactsData", xml);
    Receive(The<SetUpTasks>().contacts, xml);
}

void SetUpTasksViewModel::SetMorvItemsData(BSTR xml)
{
    Record("SetUpTasksViewModel::SetMorvItemsData", xml);
    Receive(The<SetUpTasks>().items, xml);
}

void SetUpTasksViewModel::SetNumberOfContacts(int customers, int vendors, int employees)
{
    Record("SetUpTasksViewModel::SetNumberOfContacts", customers, vendors, employees);
    The<SetUpTasks>().contactCounts = {customers, vendors, employees};
}

void SetUpTasksViewModel::SetNumberOfAccounts(int bank, int creditCard)
{
    Record("SetUpTasksViewModel::SetNumberOfAccounts", bank, creditCard);
    The<SetUpTasks>().accountCounts = {bank, creditCard};
}

void SetUpTasksViewModel::SetNumberOfItems(int services, int nonInventoryParts, int inventoryParts)
{
    Record("SetUpTasksViewModel::SetNumberOfItems", services, nonInventoryParts, inventoryParts);
    The<SetUpTasks>().itemCounts = {services, nonInventoryParts, inventoryParts};
}

void SetUpTasksViewModel::SetInitPosition(int top, int left, int width, int height)
{
    Record("SetUpTasksViewModel::SetInitPosition", top, left, width, height);
    The<SetUpTasks>().position = {top, left, width, height};
}

SetUpTasksViewModelEventWrapper::SetUpTasksViewModelEventWrapper()
{
    Record("SetUpTasksViewModelEventWrapper");
}

void RegisterForExecuteMorvCommandSetUpTasks(void (*callback)(wchar_t* command))
{
    RegisterCallback(__func__, callback);
}

void RegisterForSetUpTasksLoadDataCommandEvent(void (*callback)())
{
    RegisterCallback(__func__, callback);
}

void RegisterForSetPosition(void (*callback)())
{
    RegisterCallback(__func__, callback);
}
