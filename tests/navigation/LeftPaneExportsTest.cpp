#include "platform/windows/Com.h"
#include "standin/control/Application.h"
#include "standin/control/Browsers.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/HostFacts.h"
#include "standin/control/LeftNavPane.h"
#include "standin/control/Lists.h"
#include "standin/control/PanePositions.h"
#include "standin/control/Preferences.h"
#include "standin/control/TemplateUploads.h"
#include "standin/control/Users.h"
#include "standin/control/Variables.h"
#include "tessara/navigation.h"
#include "tests/support/FaultSweep.h"

#include <functional>

using DBMgr::StoredValueId;

namespace {

class LeftPaneExports : public HostTest
{
protected:
    // Opening the company may leave entries of its own. Clearing the journal and the log
    // afterwards lets the tests compare them whole.
    LeftPaneExports()
    {
        OpenCompany();
        ClearJournal();
        ClearLog();
    }

    LeftNavPane& pane = The<LeftNavPane>();
};

TEST_F(LeftPaneExports, ForwardersHandTheirArgumentsOnAsTheyAre)
{
    // The command case captures this by reference, so it has to live until the loop below is done.
    Util::TString command("morvw:app?id=7");
    // Each row wraps one export in a call without arguments, so that functions of different shapes
    // fit one table. Arguments are compared as recorded text, where a null pointer reads "<null>".
    // The window number 2^40 = 1099511627776 shows that the value is not cut to 32 bits, and the
    // byte E9 that text outside ASCII is passed on unchanged.
    const struct
    {
        std::function<void()> call;
        std::string reaches;
        Texts arguments;
    } cases[] = {
        {CollapseWindow, "LeftNavPaneViewModel::SetWindowExpanded", {"false"}},
        {ExpandWindow, "LeftNavPaneViewModel::SetWindowExpanded", {"true"}},
        {ChangeConfirmed, "LeftNavPaneViewModel::ChangeConfirmed", {}},
        {ChangeCancelled, "LeftNavPaneViewModel::ChangeCancelled", {}},
        {[] { RunNativeTestCases("suite", nullptr); }, "LeftNavPaneWindow::RunNativeTestCases", {"suite", "<null>"}},
        {RemoveAllIcons, "LeftNavPaneViewModel::RemoveAll", {}},
        {[] { LoadIconImageFromLocal(2, "C:\\a.png"); }, "LeftNavPaneViewModel::UpdateIconImage", {"2", "C:\\a.png"}},
        {RefreshMyAppsSection, "LeftNavPaneViewModel::RefreshMyAppsPane", {}},
        {[&] { InvokeOrbixAppCommandHandler(command); },
         "LeftNavPaneViewModel::InvokeOrbixAppCommandHandler",
         {"morvw:app?id=7"}},
        {[] { AddItemToOWList(std::int64_t{1} << 40, "Invoice \xE9"); },
         "LeftNavPaneViewModel::AddItemToOpenWindowList",
         {"1099511627776", "Invoice \xE9"}},
        {[] { RemoveItemFromOWList(nullptr); }, "LeftNavPaneViewModel::RemoveItemFromOpenWindowList", {"<null>"}},
        {[] { RenameItemInOWList(-3, "Bill"); }, "LeftNavPaneViewModel::RenameItemInOpenWindowList", {"-3", "Bill"}},
        {[] { FocusItemInOWList(9); }, "LeftNavPaneViewModel::FocusItemInOpenWindowList", {"9"}},
        {OpenWindowsViewSelected, "LeftNavPaneViewModel::OpenWindowsViewSelected", {}},
        {[] { SetBrowserGridFromLeftNav("grid"); }, "LeftNavPaneWindow::SetBrowserGridFromLeftNav", {"grid"}},
        {[] { SetEcoboxVisible(""); }, "LeftNavPaneWindow::SetEcoboxVisible", {""}},
        {LaunchConflictResolutionToolFromOutside, "LeftNavPaneViewModel::LaunchConflictResolutionToolFromOutside", {}},
    };
    for (const auto& each : cases)
    {
        // Collapsing and expanding reach the same method, so without this the second row would
        // also find the first row's call.
        ClearJournal();
        each.call();
        EXPECT_THAT(CallsTo(each.reaches), ElementsAre(each.arguments)) << each.reaches;
    }
}

TEST_F(LeftPaneExports, TheWindowOpensWhereItIsAsked)
{
    EXPECT_NE(LaunchLeftNavForm(nullptr, 1, 2, 30, 40), nullptr);
    EXPECT_THAT(LastCallTo("LeftNavPaneWindow::LaunchLeftNavForm"), ElementsAre("<null>", "1", "2", "30", "40"));
    // A window that fails to open must come back as a null handle, not as an exception.
    Fail("LeftNavPaneWindow::LaunchLeftNavForm");
    EXPECT_EQ(LaunchLeftNavForm(nullptr, 1, 2, 30, 40), nullptr);
}

TEST_F(LeftPaneExports, AnIconIsHandedOverWholeAndItsHolderFreed)
{
    AddIconToLeftPanel("Apps", "morvw:apps", nullptr, -5, "All apps");
    EXPECT_THAT(pane.icons, ElementsAre(LeftNavPane::Icon{"Apps", "morvw:apps", "<null>", -5, "All apps"}));
    // The icon travels in a holder allocated for the call. A balance of zero means that as many
    // holders were freed as were made.
    EXPECT_EQ(AccountOf(kIconHolders).Balance(), 0);
}

TEST_F(LeftPaneExports, OnlyTheCollapseButtonsFailureIsCaught)
{
    // This export catches the failure and logs it, so the call below returns normally.
    Fail("LeftNavPaneViewModel::SetLeftNavBarPaneCollapseButtonState");
    SetLeftNavBarPaneCollapseButtonState(true);
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("LeftNavPaneMgr::SetLeftNavBarPaneCollapseButtonState : Failed to call "
                            "LeftNavPaneViewModel::SetLeftNavBarPaneCollapseButtonState() function.\n"));
    // A plain forwarder lets the same kind of failure through to its caller.
    Fail("LeftNavPaneViewModel::ChangeConfirmed");
    EXPECT_THROW(ChangeConfirmed(), InjectedFault);
}

TEST_F(LeftPaneExports, MyAppsAreRefreshedOnlyWithACompanyOpen)
{
    // With no company open the call leaves a line in the log and never reaches the pane.
    CloseCompany();
    SMRefreshMyAppsSection();
    EXPECT_EQ(CallCount("LeftNavPaneViewModel::RefreshMyAppsPane"), 0u);
    EXPECT_THAT(Logged(Util::kLogInformation), ElementsAre("call to SMRefreshMyAppsSection is made when company file "
                                                           "is closed. Hence My Apps section is not refreshed."));
    OpenCompany();
    SMRefreshMyAppsSection();
    EXPECT_EQ(CallCount("LeftNavPaneViewModel::RefreshMyAppsPane"), 1u);
}

TEST_F(LeftPaneExports, EachSectionKeepsItsOwnPosition)
{
    using Get = void (*)(int*);
    using Set = void (*)(int);
    const std::tuple<const char*, Get, Set> sections[] = {
        {"Alerts", GetAlertsPosPreference, SetAlertsPosPreference},
        {"Balances", GetBalancesPosPreference, SetBalancesPosPreference},
        {"MyApps", GetMyAppsPosPreference, SetMyAppsPosPreference},
        {"OpenWindows", GetOpenWindowsPosPreference, SetOpenWindowsPosPreference},
        {"Reports", GetReportsPosPreference, SetReportsPosPreference},
        {"Search", GetSearchPosPreference, SetSearchPosPreference},
        {"ShortCuts", GetShortCutsPosPreference, SetShortCutsPosPreference},
    };
    // The seven sections get the places 10 to 16, and all of them are set before the first is
    // read. Two sections sharing one store would therefore show up as a wrong number.
    int place = 10;
    for (const auto& [name, get, set] : sections)
        set(place++);
    place = 0;
    // Reads the places back in the order they were set, through the export and from the store. The
    // closing call with a null pointer must simply return.
    for (const auto& [name, get, set] : sections)
    {
        int position = -1;
        get(&position);
        EXPECT_EQ(position, 10 + place++) << name;
        EXPECT_EQ(The<PanePositions>().bySection.at(name), position);
        get(nullptr);
    }

    CloseCompany();
    // Without a company the getter does not write to its argument, so the caller keeps the value
    // it started with.
    int untouched = 99;
    GetAlertsPosPreference(&untouched);
    EXPECT_EQ(untouched, 99);
}

TEST_F(LeftPaneExports, TheCustomBrowserGetsItsOptionsInOrderAndShowsTheOfflinePageOnError)
{
    // The ampersand in the address must not split it: the whole address arrives as the url option.
    // The null post data becomes an empty text.
    LaunchCustomBrowser("https://eco.example/box?a=1&b=2", "EcoGrid", nullptr);
    // The browser's name is also given to the pane's window, besides being the last of the
    // options.
    EXPECT_THAT(LastCallTo("LeftNavPaneWindow::SetBrowserGridFromLeftNav"), ElementsAre("EcoGrid"));
    using Option = std::pair<std::string, std::string>;
    const auto& browser = The<AppShellBrowsers>().launched.at(0);
    EXPECT_THAT(browser.options,
                ElementsAre(Option{"url", "https://eco.example/box?a=1&b=2"}, Option{"modal", "n"},
                            Option{"ShowNavigationBar", "n"}, Option{"ShowProgressBar", "n"},
                            Option{"ShowAddressBar", "n"}, Option{"ShowStatusBar", "n"}, Option{"HideURL", "y"},
                            Option{"unique", "y"}, Option{"IsWindowResizable", "false"}, Option{"PostData", ""},
                            Option{"ShowCustomBrowser", "true"}, Option{"CustomBrowserName", "EcoGrid"}));

    // Removes the launch from the journal, so that the order checked below comes from the events
    // alone.
    ClearJournal();
    // Three events are reported as handled but just two calls reach the window, so one of them is
    // accepted without any effect.
    for (const int event : {1, 2, 7})
        EXPECT_EQ(RaiseBrowserEvent(CEF_BROWSER_EVENT_CODE(event)), CEF_RC_HANDLED);
    EXPECT_THAT(CallOrder({"LeftNavPaneWindow"}),
                ElementsAre("LeftNavPaneWindow::SetEcoboxVisible", "LeftNavPaneWindow::ShowDefaultOfflineEcobox"));
    EXPECT_THAT(LastCallTo("LeftNavPaneWindow::SetEcoboxVisible"), ElementsAre("EcoBox"));

    // Two kinds of failure: the first has a message that is added to the log, the second is caught
    // without one and logged as unknown. Either way the callback still answers that the event was
    // handled, and no exception leaves it.
    Fail("LeftNavPaneWindow::ShowDefaultOfflineEcobox", Fault::Exception);
    Fail("LeftNavPaneWindow::SetEcoboxVisible", Fault::Foreign);
    EXPECT_EQ(RaiseBrowserEvent(CEF_EV_ON_LOAD_ERROR), CEF_RC_HANDLED);
    EXPECT_EQ(RaiseBrowserEvent(CEF_EV_ON_LOAD_END), CEF_RC_HANDLED);
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("EcoBoxBrowserCallbackCEF Exception on ShowDefaultOfflineEcobox injected "
                            "fault ",
                            "EcoBoxBrowserCallbackCEF Exception on SetEcoboxVisible Unknown exception "));
}

TEST_F(LeftPaneExports, TheOfflinePageLiesUnderTheProgramDirectory)
{
    // The directory ends in a backslash, and the rest of the path is appended to it directly.
    The<Installation>().programDirectory = "C:\\Data\\";
    EXPECT_EQ(TakeLocal(GetEcoBoxOfflinePath()), "C:\\Data\\components\\Services\\ecoBox.html");
}

TEST_F(LeftPaneExports, ASubscriptionIsCachedAsAFlag)
{
    // A null name is treated as empty, which leaves the bare suffix as the key.
    SaveAppSubscriptionStatus(nullptr, 1);
    SaveAppSubscriptionStatus("Payroll", 0);
    const auto& values = The<ValueCache>().values;
    EXPECT_EQ(values.at(".SubscriptionStatus").type, VT_BOOL);
    // The 1 passed in is stored as VARIANT_TRUE, which is -1, so comparing the cached number with
    // 1 would fail.
    EXPECT_EQ(values.at(".SubscriptionStatus").number, VARIANT_TRUE);
    EXPECT_EQ(values.at("Payroll.SubscriptionStatus").number, VARIANT_FALSE);

    // When the cache cannot be had, the status is dropped and the call returns quietly.
    Fail("CGlobalValueCache::GetCache");
    SaveAppSubscriptionStatus("Time", 1);
    EXPECT_FALSE(values.contains("Time.SubscriptionStatus"));
}

TEST_F(LeftPaneExports, CountsComeFromTheValueCacheUnderTheirOwnKeys)
{
    auto& values = The<ValueCache>().values;
    // The values have different types because the reader converts them: 40 is an integer already,
    // the text "12" becomes 12, and the text "many" cannot become a number.
    values["marketingdata.numberofcustomers"] = {.type = VT_INT, .number = 40};
    values["marketingdata.numberOfemployees"] = {.type = VT_BSTR, .text = "12"};
    values["marketingdata.numberofvendors"] = {.type = VT_BSTR, .text = "many"};
    values["Users"] = {.type = VT_R8, .number = 3};

    int customers = -1, employees = -1, vendors = -1;
    GetNumberOfCustomers(&customers);
    GetNumberOfEmployees(&employees);
    // The failed conversion reaches the caller as a _com_error, and the count keeps its -1.
    EXPECT_THROW(GetNumberOfVendors(&vendors), _com_error);
    EXPECT_EQ(std::tuple(customers, employees, vendors), std::tuple(40, 12, -1));
    EXPECT_EQ(GetACEVariableNum("Users"), 3);
    // An unknown variable gives 0, unlike the counts, which leave their argument alone when
    // nothing is stored.
    EXPECT_EQ(GetACEVariableNum("Nobody"), 0);

    values.clear();
    GetNumberOfCustomers(&customers);
    EXPECT_EQ(customers, 40) << "nothing to read leaves the count";
}

TEST_F(LeftPaneExports, AnExpressionHoldsOnlyWhenTheEvaluatorSaysSo)
{
    The<Variables>().values = {{"Trial", false}, {"Users", 3}};
    // The stored 3 comes back as 1, since the result says whether the expression holds and not
    // what its value is.
    EXPECT_EQ(EvaluateAceExpression("Users"), 1);
    EXPECT_EQ(EvaluateAceExpression("Trial"), 0);
    EXPECT_EQ(EvaluateAceExpression(nullptr), 0);
    // Without the evaluator the answer is 0, the same as for an expression that does not hold.
    Fail("Util::SystemObjectRegistrar::Find");
    EXPECT_EQ(EvaluateAceExpression("Users"), 0);
}

TEST_F(LeftPaneExports, SampleDatesAndPreferencesNeedAnOpenSampleCompany)
{
    auto& company = The<CompanyState>();
    // The dates are already stored while the file is not yet marked as a sample, so the null text
    // below comes from the mark and not from a lack of data.
    company.storedValues = {{StoredValueId::SampleDateDay, "15"},
                            {StoredValueId::SampleDateMonth, "12"},
                            {StoredValueId::SampleDateYear, "2027"}};
    SetPref("Inventory", 1);
    EXPECT_EQ(TakeLocal(GetSampleFileDateMonth()), "<null>");
    // The mark is checked first; the file is not even asked for its stored values.
    EXPECT_EQ(CallCount("IDBFileMgr::GetStoredValue"), 0u) << "not a sample";

    SetPref("CurrentFileIsSample", true);
    EXPECT_EQ(TakeLocal(GetSampleFileDateDay()), "15");
    EXPECT_EQ(TakeLocal(GetSampleFileDateMonth()), "12");
    EXPECT_EQ(TakeLocal(GetSampleFileDateYear()), "2027");
    EXPECT_TRUE(IsSampleCoFile());
    EXPECT_TRUE(GetIsInventoryEnabled());

    // The sample mark and the dates were set before this, so the empty answers below are due to
    // the closed company.
    CloseCompany();
    for (const auto date : {GetSampleFileDateDay, GetSampleFileDateMonth, GetSampleFileDateYear})
        EXPECT_EQ(TakeLocal(date()), "<null>");
    EXPECT_FALSE(IsSampleCoFile());
    EXPECT_FALSE(GetIsInventoryEnabled());
    EXPECT_EQ(GetIsEstimatingEnabled(), 0);
}

TEST_F(LeftPaneExports, TheIndustryIsCutToItsBlock)
{
    auto& profile = The<Profile>().values;
    // No stored industry gives null, while an empty one gives an empty text; a caller can tell the
    // two apart.
    EXPECT_EQ(TakeLocal(GetUserIndustry()), "<null>");
    profile["Company.Industry"] = "";
    EXPECT_EQ(TakeLocal(GetUserIndustry()), "");
    // Makes 9 + 1992 = 2001 bytes. The result stops after 1023, which with the closing zero fills
    // a block of 1024.
    profile["Company.Industry"] = "Landscap\xE9" + std::string(1992, 'x');
    EXPECT_EQ(TakeLocal(GetUserIndustry()), profile["Company.Industry"].substr(0, 1023));
}

TEST_F(LeftPaneExports, NameCountsNeedACompany)
{
    // Two customers, one vendor and no employee give three different counts, so arguments in the
    // wrong order would be noticed. The order is customers, vendors, employees.
    AddCustomer({.name = "Ada"});
    AddCustomer({.name = "Bo"});
    AddVendor({.name = "Mill"});
    int customers = -1, vendors = -1, employees = -1;
    GetCustVendEmp(&customers, &vendors, &employees);
    EXPECT_EQ(std::tuple(customers, vendors, employees), std::tuple(2, 1, 0));

    CloseCompany();
    // Reset so that the 2 from the first call cannot hide whether the second one wrote anything.
    customers = -1;
    GetCustVendEmp(&customers, &vendors, &employees);
    EXPECT_EQ(customers, -1);
}

TEST_F(LeftPaneExports, HostFactsAreAnsweredByTheirOwners)
{
    int date = 0;
    GetAppInstallDate(&date);
    EXPECT_EQ(date, The<Application>().installDate);

    auto& backup = The<OnlineBackup>();
    // A backup state by itself does not make the service enabled, as the check two lines down
    // shows.
    backup.state = 3;
    EXPECT_EQ(GetBackupState(), 3);
    EXPECT_FALSE(IsVaultryEnabled());
    backup.setUpForFile = true;
    EXPECT_TRUE(IsVaultryEnabled());
    // Assigning the whole record also clears setUpForFile, so the sign-up is tested alone. Either
    // of the two is enough.
    backup = {.userSignedUp = true};
    EXPECT_TRUE(IsVaultryEnabled());

    EXPECT_FALSE(IsSecondaryAccountToBeUsed());
    // A number other than 0 or 1 still has to come out as true.
    Script("CanUseSecondaryAccount", 2);
    EXPECT_TRUE(IsSecondaryAccountToBeUsed());
    EXPECT_THAT(LastCallTo("CanUseSecondaryAccount"), ElementsAre("0"));
    Script("IsGuestUserWorkflowDisabled", 1);
    EXPECT_TRUE(IsGuestUserWorkflowDisabledFromDCE());

    EXPECT_EQ(GetIsEstimatingEnabled(), 0);
    SetPref("Estimating", true);
    EXPECT_EQ(GetIsEstimatingEnabled(), 1);
}

TEST_F(LeftPaneExports, ConflictResolutionIsForTheOwnerOfAnOpenFile)
{
    // The structure below stores a pointer into this string, so the string must outlive each use
    // of it.
    const std::wstring longText(600, L'a');
    const SMConflictResolutionInfo info{L"file", nullptr, longText.c_str(), 4, -5};
    LogIn("Clerk");
    // The details are complete here, so the refusal is due to the user. The next call has the
    // right user but no details, which gives the other log line.
    SMPerformConflictDataResolution(&info);
    LogIn("Admin");
    SMPerformConflictDataResolution(nullptr);
    EXPECT_THAT(Logged(Util::kLogInformation),
                ElementsAre("SMPerformConflictDataResolution got called, either company file is not open or current "
                            "user is non Admin",
                            "SMPerformConflictDataResolution structure is empty"));
    EXPECT_EQ(CallCount("LeftNavPaneViewModel::SetConflictResolutionToolInfo"), 0u);

    SMPerformConflictDataResolution(&info);
    // The null text arrives empty, and the 600 characters are cut to 511, which leaves room for a
    // closing zero in a block of 512. The pane and the diagnostics dashboard must both receive
    // these same values.
    const Texts expected{"file", "", std::string(511, 'a'), "4", "-5"};
    EXPECT_THAT(CallsTo("LeftNavPaneViewModel::SetConflictResolutionToolInfo"), ElementsAre(expected));
    EXPECT_THAT(CallsTo("MorvDiagnosticsDashboardViewModel::SetConflictResolutionToolInfo"), ElementsAre(expected));
}

TEST_F(LeftPaneExports, TemplatesAreUploadedOnlyWithStoredTokensAndTheirHeader)
{
    // No tokens are stored yet, so the upload is not tried and the log says why.
    UploadTemplatesAfterSync("sync");
    EXPECT_EQ(CallCount("UploadTemplates"), 0u);

    The<TemplateUploads>().storedTokens = "tokens";
    Script("LeftNavPaneViewModel::GetOAuthAuthorizationHeaderForTemplateUpload", "Bearer abc");
    UploadTemplatesAfterSync("sync");
    // The second upload fails. It must not be recorded as done, so the log below has one line of
    // success and not two.
    Fail("UploadTemplates");
    UploadTemplatesAfterSync("again");

    ASSERT_THAT(The<TemplateUploads>().uploads, SizeIs(1));
    EXPECT_EQ(The<TemplateUploads>().uploads[0].header, "Bearer abc");
    EXPECT_EQ(The<TemplateUploads>().uploads[0].request, "sync");
    EXPECT_THAT(Logged(Util::kLogInformation),
                ElementsAre("No OAuth tokens stored in DB, hence no silent template upload triggered",
                            "UploadTemplates successfully after sync!"));
}

TEST_F(LeftPaneExports, AWebResponseIsNullOnlyWhenTheRequestFails)
{
    Script("LeftNavPaneViewModel::GetOauthBasedWebResponse", "{\"ok\":true}");
    EXPECT_EQ(TakeLocal(GetOauthBasedWebResponse("GET /x")), "{\"ok\":true}");
    EXPECT_THAT(LastCallTo("LeftNavPaneViewModel::GetOauthBasedWebResponse"), ElementsAre("GET /x"));
    // The failed request gives a null text, which TakeLocal turns into "<null>"; the answer
    // scripted above must not be returned again.
    Fail("LeftNavPaneViewModel::GetOauthBasedWebResponse");
    EXPECT_EQ(TakeLocal(GetOauthBasedWebResponse("GET /x")), "<null>");
}

// Shared by the three cases of the sweep, so it stores something for each of them to find: a
// sample date, upload tokens, an industry and a count. The count is stored as text, so reading it
// includes the conversion.
void OpenSampleWithTokens()
{
    OpenCompany();
    SetPref("CurrentFileIsSample", true);
    The<CompanyState>().storedValues = {{StoredValueId::SampleDateDay, "1"}};
    The<TemplateUploads>().storedTokens = "tokens";
    The<Profile>().values["Company.Industry"] = "Retail";
    The<ValueCache>().values["marketingdata.numberofcustomers"] = {.type = VT_BSTR, .text = "4"};
}

// Each case starts from the same open sample company. They are kept apart by subject: the browser
// and its offline page, the facts read from stored values along with an icon, and the calls that
// use the tokens or the web.
FAULT_SWEEP(LeftPaneExports,
            {.name = "Browser",
             .arrange = OpenSampleWithTokens,
             .act =
                 [] {
                     LaunchCustomBrowser("https://eco.example", "grid", "data");
                     // Raised after the launch, since the browser has to exist before it can
                     // report an event.
                     RaiseBrowserEvent(CEF_EV_ON_LOAD_ERROR);
                     TakeLocal(GetEcoBoxOfflinePath());
                 },
             .mayThrow = true},
            {.name = "Facts",
             .arrange = OpenSampleWithTokens,
             .act =
                 [] {
                     int count = 0;
                     GetNumberOfCustomers(&count);
                     TakeLocal(GetSampleFileDateDay());
                     TakeLocal(GetUserIndustry());
                     AddIconToLeftPanel("a", "b", "c", 1, "d");
                 },
             .mayThrow = true},
            {.name = "Upload",
             .arrange = OpenSampleWithTokens,
             .act =
                 [] {
                     UploadTemplatesAfterSync("sync");
                     TakeLocal(GetOauthBasedWebResponse("x"));
                 },
             .mayThrow = true});

} // namespace
