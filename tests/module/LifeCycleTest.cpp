// The library's whole life as the host lives it: loaded, a company opened, every window opened and loaded, the
// company closed, another opened and closed, unloaded. The global listeners follow each company; the windows'
// listeners end with their windows or their company; after the unload nothing of the library is left.

#include "platform/host/EditListLib/Notices.h"
#include "platform/host/TxnModelLib/TransChanged.h"
#include "platform/windows/Heaps.h"
#include "standin/control/Company.h"
#include "standin/control/Identity.h"
#include "standin/control/Library.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/Transactions.h"
#include "standin/control/Users.h"
#include "standin/control/Windows.h"
#include "tessara/centres.h"
#include "tessara/email.h"
#include "tessara/identity.h"
#include "tessara/navigation.h"
#include "tessara/trackers.h"
#include "tests/support/HostTest.h"

#include <functional>

namespace {

using LifeCycle = HostTest;

// The windows that open with a parent and a rectangle alone, as the host opens them.
constexpr const char* kPlainWindows[] = {
    "LaunchMorvCalendar",
    "LaunchAttachDialog",
    "LaunchDocCenter",
    "LaunchMiniDocCenter",
    "LaunchToDoCenter",
    "LaunchMorvDiagnosticsDashboard",
    "LaunchMorvMailEdit",
    "LaunchSendFormTemplateEditor",
    "LaunchMorvSendForm",
    "LaunchMorvSendReminder",
    "LaunchMorvSendDLPEMail",
    "LaunchLeftNavForm",
    "LaunchTransactionLeftPane",
    "LaunchMoneyBarForm",
    "LaunchBatchDeleteTransactionForm",
    "LaunchExpenseTrackerForm",
    "LaunchMergeVendorsForm",
    "LaunchHomePageInsights",
    "LaunchStickyNoteUI",
};

using PlainLaunch = HWND(HWND, int, int, int, int);

// What each window asks for once it is up, by the callback it was handed; a window not subscribed has none.
void LoadWhatIsRegistered()
{
    for (const char* slot :
         {"RegisterForMorvAllIncomeTransactionLoadCommand", "RegisterForMorvAllExpenseTransactionLoadCommand",
          "RegisterForMorvAllTransactionLoadCommand"})
        if (IsRegistered(slot))
            CallBack<bool>(slot, "All", false, 0, "", "");
    for (const char* slot : {"RegisterForMorvAllCustomerLoadCommand", "RegisterForMorvAllVendorLoadCommand",
                             "RegisterForMorvBDTAllEntityLoadCommand", "RegisterForMergeVendorsLoadCommand",
                             "RegisterForStickyNoteLoadDataCommandEvent", "RegisterForToDoLoadMorvInformation",
                             "RegisterForLoadInvoiceDataCommand"})
        if (IsRegistered(slot))
            CallBack(slot);
    if (IsRegistered("RegisterForMorvCalendarLoadCalendarDataCommand"))
        CallBack("RegisterForMorvCalendarLoadCalendarDataCommand", "2024-03-01", "2024-03-31");
}

void OpenEveryWindow(const LoadedLibrary& library)
{
    EXPORTED(library, SubscribeToMorvMoneyBarRepositoryEvents)();
    EXPORTED(library, SubscribeToMorvExpenseTrackerRepositoryEvents)();
    EXPORTED(library, SubscribeToMorvBatchDeleteTransactionRepositoryEvents)();
    EXPORTED(library, SubscribeToMergeVendorsRepositoryEvents)();
    EXPORTED(library, SubscribeToToDoRepositoryEvents)();
    for (const char* launch : kPlainWindows)
        EXPECT_NE(library.Export<PlainLaunch>(launch)(MainWindow(), 0, 0, 800, 600), nullptr) << launch;
    LoadWhatIsRegistered();
}

// A company with something of every kind that the windows show.
void FillCompany()
{
    const int ada = AddCustomer({.name = "Ada & <Daughters>"});
    const int acme = AddVendor({.name = "Acme"});
    AddVendor({.name = "Birch"});
    AddTransaction({.type = TViewType::Invoice, .date = {2024, 3, 5}, .name = ada, .amount = BalType::FromCents(500)});
    AddTransaction({.type = TViewType::Bill, .date = {2024, 3, 6}, .name = acme, .amount = BalType::FromCents(700)});
}

// What the window of each tracker sees of a change once its company has closed: nothing.
void ChangeSomething()
{
    SaveTransaction({.type = TViewType::Invoice, .date = {2024, 3, 7}, .amount = BalType::FromCents(900)});
}

TEST_F(LifeCycle, TheLibraryFollowsTwoCompaniesThroughEveryWindowAndLeavesNothingBehind)
{
    const std::size_t before = ListenerCount();
    {
        const LoadedLibrary library(TESSARA_LIBRARY);
        const std::size_t global = ListenerCount();
        EXPECT_GT(global, before);

        SignIn("iam-1", "auth-1");
        for (int company = 0; company < 2; ++company)
        {
            OpenCompany();
            FillCompany();
            OpenEveryWindow(library);
            ChangeSomething();
            CloseCompany();
            ChangeSomething();
        }

        // Each opening told the recommendations, migrated the signed-in user's tokens and recorded the owner's
        // e-mail method; each closing told the to-do centre and the left pane.
        EXPECT_EQ(CallCount("MorvRecommendation::Initialize"), 2u);
        EXPECT_EQ(CallCount("OAuth2HeaderInterop::DatFileMigrate"), 2u);
        EXPECT_EQ(CallCount("ToDoCenterViewModel::CoFileClosed"), 2u);
        EXPECT_EQ(CallCount("LeftNavPaneViewModel::DataAboutToCloseSystem"), 2u);
        // What lives on with the library are its global listeners and the listeners that outlive their windows by
        // design, which act only while their window runs.
        EXPECT_GE(ListenerCount(), global);
    }
    EXPECT_EQ(ListenerCount(), before);
    EXPECT_THAT(Audit(), IsEmpty());
}

// The readers that the identity exports make on first use: the sanitizer's leak check at the end of the process finds
// any that the unload did not free.
TEST_F(LifeCycle, TheReadersMadeOnFirstUseGoWithTheLibrary)
{
    const LoadedLibrary library(TESSARA_LIBRARY);
    OpenCompany();
    char entropy[] = "";
    char* plain = EXPORTED(library, DecryptDatFile)(entropy, "C:\\Data\\none.dat");
    ASSERT_NE(plain, nullptr);
    EXPECT_STREQ(plain, "");
    LocalFree(plain);
    EXPECT_FALSE(EXPORTED(library, IsTokenExpiredViaOCD)(false));
    EXPECT_EQ(EXPORTED(library, GetNumberOfDaysForTokenAlert)(false), 0);
    CloseCompany();
}

} // namespace
