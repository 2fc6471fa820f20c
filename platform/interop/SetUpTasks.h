#pragma once

// The managed set-up tasks window: the checklist of a new company's first steps, its marketing page and its page for
// importing leads.

#include "platform/windows/Types.h"
#include "tessara/export.h"

struct SetUpTasksWindow
{
    // `fromInterview` when the host's set-up interview opens it, `importLeads` for the page that imports leads.
    static HWND Launch(HWND parent, int x, int y, int width, int height, bool fromInterview, bool importLeads);
    static HWND LaunchMarketingPage(HWND parent, int x, int y, int width, int height, bool showProgress);
    // Which grid of the window a custom browser page belongs to.
    static void SetBrowserGridFromRSL(BSTR gridName);
};

// The start-work page of the set-up.
struct SetUpTasksStartWorkWindow
{
    static HWND Launch(HWND parent, int x, int y, int width, int height);
};

// The features configuration of a subscription. Its copy constructor and its destructor are compiled into the bridge.
class ConfigureFeaturesWindow
{
public:
    ConfigureFeaturesWindow() = default;
    // Copies nothing: the class has no data on this side.
    TESSARA_API ConfigureFeaturesWindow(const ConfigureFeaturesWindow& other);
    TESSARA_API virtual ~ConfigureFeaturesWindow();

    static HWND Launch(HWND parent, int x, int y, int width, int height);
    // The screen is closing; and whether it is still setting up advanced inventory or pricing (1) or not (0).
    static void HandleClose();
    static int IsAdvancedInventorySetupInProgress();
    static int IsAdvancedPricingSetupInProgress();
};

// A handle onto the window's one view model. The texts stay the caller's.
class SetUpTasksViewModel
{
public:
    void SetMorvAccountsData(BSTR xml);
    void SetMorvContactsData(BSTR xml);
    void SetMorvItemsData(BSTR xml);
    void SetNumberOfContacts(int customers, int vendors, int employees);
    void SetNumberOfAccounts(int bank, int creditCard);
    void SetNumberOfItems(int services, int nonInventoryParts, int inventoryParts);
    void SetInitPosition(int top, int left, int width, int height);
};

// Constructing one hooks the view model's events, for good.
struct SetUpTasksViewModelEventWrapper
{
    SetUpTasksViewModelEventWrapper();
};

void RegisterForExecuteMorvCommandSetUpTasks(void (*callback)(wchar_t* command));
void RegisterForSetUpTasksLoadDataCommandEvent(void (*callback)());
void RegisterForSetPosition(void (*callback)());
