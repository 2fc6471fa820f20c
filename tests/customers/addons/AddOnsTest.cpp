#include "standin/control/AddOns.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/Tracking.h"
#include "tessara/customers.h"
#include "tests/support/FaultSweep.h"

#include <cstring>

namespace {

using AddOns = HostTest;

TEST_F(AddOns, TheLaunchersHandTheirTextOnAndAnEmptyOneAsNull)
{
    CRMAddOnLaunchWindow(Util::TString("crm:open"));
    EXPECT_EQ(LastCallTo("CRMAddOnLaunch::CRMAddOnLaunchWindow"), Texts{"crm:open"});
    // A TString built from a null pointer must reach the launcher as null and not as an empty
    // text; the recorded call shows that as <null>.
    CRMAddOnLaunchWindow(Util::TString(static_cast<const char*>(nullptr)));
    EXPECT_EQ(LastCallTo("CRMAddOnLaunch::CRMAddOnLaunchWindow"), Texts{"<null>"});
    ECommerceAddOnLaunchWindow(Util::TString("shop"));
    EXPECT_EQ(LastCallTo("ECommerceAddOnLaunch::ECommerceAddOnLaunchWindow"), Texts{"shop"});
}

TEST_F(AddOns, TheECommerceAddOnsEventIs242WithItsThreeParts)
{
    ECommerceTracking("Launch", "Click", "Menu");
    // The three arguments become key and value pairs in this fixed order, and the session is added
    // behind them.
    EXPECT_THAT(UsageTexts(242), ElementsAre("Event=Launch,UserAction=Click,AccessPoint=Menu,SessionID=<session>"));
}

TEST_F(AddOns, ClosingTheCompanyResetsTheCustomerRelationsAddOnUnlessTheHostIsAServer)
{
    OpenCompany();
    CloseCompany();
    EXPECT_EQ(CallCount("CRMAddOnLaunch::resetCRMStatus"), 1u);
    // In server mode closing must not reset the add-on, so the count stays at the 1 left by the
    // first close.
    The<CompanyState>().serverMode = true;
    OpenCompany();
    CloseCompany();
    EXPECT_EQ(CallCount("CRMAddOnLaunch::resetCRMStatus"), 1u);
}

TEST_F(AddOns, APromptThatThrowsGivesItsNeutralAnswer)
{
    EXPECT_EQ(ShowReadOnlyViewMessageBridge("read only", 1, 2, true, false, true, false, true), 0);
    EXPECT_EQ(LastCallTo("ReadOnlyModeInterop::ShowReadOnlyViewMessage"),
              (Texts{"read only", "1", "2", "true", "false", "true", "false", "true"}));
    // The prompt's normal answer is 0 and its answer after an exception is 1, so the two can be
    // told apart. The fault belongs to this one host call, which is why the confirmation on the
    // line after next still answers true.
    Fail("ReadOnlyModeInterop::ShowReadOnlyViewMessage", Fault::Exception);
    EXPECT_EQ(ShowReadOnlyViewMessageBridge("read only", 1, 2, true, false, true, false, true), 1);
    EXPECT_TRUE(SwitchSingleUserModeConfirmationBridge());
    // A fault of another kind must be caught as well. The confirmation then answers false, so a
    // failure never counts as consent to switch.
    Fail("ReadOnlyModeInterop::SwitchSingleUserModeConfirmation", Fault::Foreign);
    EXPECT_FALSE(SwitchSingleUserModeConfirmationBridge());
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("Exception occurred in ShowReadOnlyViewMessageBridge::ShowReadOnlyViewMessageBridge",
                            "Exception occurred in SwitchSingleUserModeConfirmationBridge::"
                            "SwitchSingleUserModeConfirmationBridge"));
}

TEST_F(AddOns, TheCashflowHubNeedsAnOpenCompanyInOneCurrencyAndItsSwitch)
{
    SetSwitch("CASHFLOW_HUB", "ENABLED");
    EXPECT_FALSE(IsCashflowHubEnabled()) << "no company open";
    OpenCompany();
    EXPECT_TRUE(IsCashflowHubEnabled());
    // One condition is changed at a time. The currency preference is put back before the switch is
    // turned off, so the last refusal can only come from the switch.
    SetPref("UseMultiCurrency", true);
    EXPECT_FALSE(IsCashflowHubEnabled());
    SetPref("UseMultiCurrency", false);
    SetSwitch("CASHFLOW_HUB", "ENABLED", false);
    EXPECT_FALSE(IsCashflowHubEnabled());
}

TEST_F(AddOns, AccountIdsGoBothWaysOverTheChartOfAccounts)
{
    OpenCompany();
    const int bank = AddAccount({.name = "Checking"});
    // The exported id is the first number in hexadecimal, a dash and the second in decimal: 0x8A
    // and 1700000000 give "8A-1700000000". The way back finds the same record, and a text that is
    // no such id gives 0.
    SetExportableId(EdListTypeType::Accounts, bank, 0x8A, 1700000000);
    const std::string id = TakeLocal(GetListIDFromInternalRecNumForCOA(bank));
    EXPECT_EQ(id, "8A-1700000000");
    EXPECT_EQ(GetInternalRecNumFromListIDForCOA(id.c_str()), bank);
    EXPECT_EQ(GetInternalRecNumFromListIDForCOA("nonsense"), 0);
}

TEST_F(AddOns, AChannelKeepsAtMost255CharactersOfEachNameAndANullNameIsEmpty)
{
    // The channel is stored under the number of the order being saved, here 41. The save returns
    // that number, and the reads below use it as their key.
    The<SalesChannels>().savingOrder = 41;
    const std::string longName(300, 'x');
    EXPECT_EQ(AddChannelDetails(3, longName.c_str(), nullptr), 41);
    EXPECT_EQ(GetSalesOrderChannel(41), 3);
    EXPECT_EQ(TakeLocal(GetSalesOrderStoreName(41)), std::string(255, 'x'));
    EXPECT_EQ(TakeLocal(GetSalesOrderStoreType(41)), "");
    EXPECT_THAT(Logged(Util::kLogInformation),
                Contains("Sales saved Task to DB Successful DefinitionId=AddChannelDetails"));

    // Order 42 has no channel, so its number reads as 0 and its name as an empty text.
    EXPECT_EQ(GetSalesOrderChannel(42), 0) << "no channel";
    EXPECT_EQ(TakeLocal(GetSalesOrderStoreName(42)), "");
}

TEST_F(AddOns, AFailedChannelIsLoggedAndAThrowingReadGivesTheEmptyText)
{
    // With no order being saved the call returns -1 and logs an error. An exception during the
    // save, tried below, returns 0 instead, so a caller has to treat both as not saved.
    EXPECT_EQ(AddChannelDetails(1, "Shop", "Web"), -1) << "no sales order being saved";
    EXPECT_THAT(LoggedErrors(), ElementsAre("Sales Channel Error in AddChannelDetails trying to save Task to DB!"));
    Fail("DMChannelMgr::SaveChannelDetails", Fault::Exception);
    EXPECT_EQ(AddChannelDetails(1, "Shop", "Web"), 0);
    // All three reads share this host call, so one fault covers them: the texts come back empty
    // and the channel number is 0.
    Fail("DMChannelMgr::GetChannelDetails", Fault::Exception);
    EXPECT_EQ(TakeLocal(GetSalesOrderStoreName(41)), "");
    EXPECT_EQ(TakeLocal(GetSalesOrderStoreType(41)), "");
    EXPECT_EQ(GetSalesOrderChannel(41), 0);
}

TEST_F(AddOns, TheMigrationAddressIsNullWhenTheConfigurationGivesNone)
{
    // A missing address is null, unlike the store name and type, which come back empty. A caller
    // must test for null before reading it.
    EXPECT_EQ(GetOCDableAWSMigrationUrl("MIGRATION"), nullptr);
    The<Configuration>().urls["MIGRATION"] = "https://migrate.example/start";
    EXPECT_EQ(TakeLocal(GetOCDableAWSMigrationUrl("MIGRATION")), "https://migrate.example/start");
}

TEST_F(AddOns, TheTargetingTextsAreFilledByTheWindowAndItsFailuresLogged)
{
    std::string texts[8] = {"a", "b", "c", "d", "e", "f", "g", "h"};
    // The script supplies two output texts for eight parameters. The first two are replaced, and
    // the third shows that the rest keep what the caller passed in.
    Script("QuickSetupWindow::selectiveTargetting", Value(), {Value("A"), Value("B")});
    selectiveTargetting(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6], texts[7]);
    EXPECT_EQ(texts[0], "A");
    EXPECT_EQ(texts[1], "B");
    EXPECT_EQ(texts[2], "c");
    // The request returns nothing, so the log line is the only trace of the failure.
    Fail("QuickSetupWindow::InitateSelectiveTargettingRequest", Fault::Exception);
    InitateSelectiveTargettingRequest();
    EXPECT_THAT(LoggedErrors(), ElementsAre("InitateSelectiveTargettingRequest - Failed to execute "));
}

TEST_F(AddOns, TheExportsLeftWithNothingToDoAnswerTheirConstants)
{
    // No company is opened and nothing is arranged, because these answers do not depend on either.
    MiniDocCenterClosedCleanUp();
    EXPECT_TRUE(CanShowOrbixWindow());
    EXPECT_TRUE(CheckIfTrackingEnabled());
    EXPECT_TRUE(ShowMulticurrencyMessage());
    EXPECT_EQ(IsCountryCAUK(), 0);
    EXPECT_EQ(IsCountryUK(), 0);
}

FAULT_SWEEP(AddOns, {.name = "GuardedCalls",
                     .arrange =
                         [] {
                             OpenCompany();
                             // The save below returns this number, and the reads that follow ask
                             // for the same order 5, so they find a stored channel when the save
                             // succeeds.
                             The<SalesChannels>().savingOrder = 5;
                             SetSwitch("CASHFLOW_HUB", "ENABLED");
                         },
                     .act =
                         [] {
                             ShowReadOnlyViewMessageBridge("t", 0, 0, false, false, false, false, false);
                             SwitchSingleUserModeConfirmationBridge();
                             IsCashflowHubEnabled();
                             AddChannelDetails(2, "Shop", "Web");
                             GetSalesOrderChannel(5);
                             TakeLocal(GetSalesOrderStoreName(5));
                             TakeLocal(GetSalesOrderStoreType(5));
                             InitateSelectiveTargettingRequest();
                             TakeLocal(GetOCDableAWSMigrationUrl("MIGRATION"));
                             TakeLocal(GetListIDFromInternalRecNumForCOA(1));
                         }});

} // namespace
