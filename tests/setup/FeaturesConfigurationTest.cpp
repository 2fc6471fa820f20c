#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/MainAppLib/HelpMenu.h"
#include "standin/control/Company.h"
#include "standin/control/EventUploads.h"
#include "standin/control/HostFacts.h"
#include "standin/control/Preferences.h"
#include "standin/control/Tracking.h"
#include "tessara/foundation.h"
#include "tessara/setup.h"
#include "tests/support/FaultSweep.h"

namespace {

class FeaturesConfiguration : public HostTest
{
protected:
    FeaturesConfiguration()
    {
        The<CompanyState>().onlineBackupEnrolled = true;
        OpenCompany();
    }
};

TEST_F(FeaturesConfiguration, TheDontShowFlagIsTrueOnlyForTheTextTrue)
{
    EXPECT_FALSE(GetDontShowFeaturesConfigScreenAtStartupPreference());
    const std::pair<int, const char*> writes[] = {{1, "true"}, {2, "false"}, {0, "false"}, {-1, "false"}};
    for (const auto& [argument, stored] : writes)
    {
        SetDontShowFeaturesConfigScreenAtStartupPreference(argument);
        EXPECT_EQ(UserPreference("DONTSHOWSUBSCREENATSTARTUP"), stored) << argument;
        EXPECT_EQ(GetDontShowFeaturesConfigScreenAtStartupPreference(), argument == 1) << argument;
    }
    SetUserPreference("DONTSHOWSUBSCREENATSTARTUP", "TRUE");
    EXPECT_FALSE(GetDontShowFeaturesConfigScreenAtStartupPreference()) << "the case counts";
}

TEST_F(FeaturesConfiguration, TheFirstLaunchLastsUntilTheSubScreenIsShown)
{
    EXPECT_TRUE(GetESDFirstLaunchPref()) << "missing";
    SetUserPreference("ESDSUBSCREENSHOWN", "yes");
    EXPECT_TRUE(GetESDFirstLaunchPref());
    SetESDFirstLaunchPref();
    EXPECT_EQ(UserPreference("ESDSUBSCREENSHOWN"), "true");
    EXPECT_FALSE(GetESDFirstLaunchPref());
    Fail("DBPreferences::GetUserDBPreference");
    EXPECT_TRUE(GetESDFirstLaunchPref()) << "a failed read empties the value";
}

TEST_F(FeaturesConfiguration, AdvancedInventoryIsAnyOfItsFeaturesOrBarcodes)
{
    EXPECT_FALSE(AreAdvancedInventoryItemsConfigured());
    for (const char* feature : {"MultiSite", "RSB", "SerialNumberSales", "BarcodesOn"})
    {
        SetPref(feature, true);
        EXPECT_TRUE(AreAdvancedInventoryItemsConfigured()) << feature;
        SetPref(feature, false);
    }
    SetPref("BarcodesOn", true);
    Script("BarcodeReader::GetInstance", false);
    EXPECT_FALSE(AreAdvancedInventoryItemsConfigured()) << "no reader";
    EXPECT_FALSE(IsAdvancedPricingEnabled());
    SetPref("EnhancedPricing", true);
    EXPECT_TRUE(IsAdvancedPricingEnabled());
    CloseCompany();
    EXPECT_FALSE(IsAdvancedPricingEnabled());
}

TEST_F(FeaturesConfiguration, TheScreensQuestionsGoToTheManagedWindow)
{
    Script("ConfigureFeaturesWindow::IsAdvancedInventorySetupInProgress", 1);
    EXPECT_EQ(IsAdvancedInventorySetupInProgress(), 1);
    EXPECT_EQ(IsAdvancedPricingSetupInProgress(), 0);
    HandleClose();
    EXPECT_EQ(CallCount("ConfigureFeaturesWindow::HandleClose"), 1u);
}

TEST_F(FeaturesConfiguration, TheBackupIsSetUpInItsListedStates)
{
    for (int state = -1; state <= 21; ++state)
    {
        The<OnlineBackup>().state = state;
        const bool setUp = (state >= 0 && state <= 2) || state == 5 || state == 6 || (state >= 11 && state <= 19);
        EXPECT_EQ(IsVaultrySetupDone(), setUp) << state;
    }
    The<OnlineBackup>().state = 0;
    The<CompanyState>().onlineBackupEnrolled = false;
    EXPECT_FALSE(IsVaultrySetupDone());
    The<CompanyState>().onlineBackupEnrolled = true;
    CloseCompany();
    EXPECT_FALSE(IsVaultrySetupDone());
}

TEST_F(FeaturesConfiguration, EveryOpenReportsTheBackupStateWhileItIsSetUp)
{
    CloseCompany();
    The<Tracking>().events.clear();
    The<OnlineBackup>() = {.state = 12, .lastBackupTime = ""};
    OpenCompany();
    The<OnlineBackup>().lastBackupTime = "03/15/2024 10:42";
    CloseCompany();
    OpenCompany();
    The<OnlineBackup>().state = 3;
    CloseCompany();
    OpenCompany();
    EXPECT_EQ(UsageTexts(223),
              (std::vector<std::string>{
                  "Vaultry Information: VaultryEnabled = TRUE, VaultryLastBackUpDate = __NULL",
                  "Vaultry Information: VaultryEnabled = TRUE, VaultryLastBackUpDate = 03/15/2024 10:42"}));
    EXPECT_EQ(LastCallTo("OLBU::GetLastBackupTime"), Texts{"1"});
    CloseCompany();
    The<OnlineBackup>().state = 1;
    The<Tracking>() = {.hasTracker = false};
    OpenCompany();
    EXPECT_THAT(UsageEvents(), IsEmpty());
}

TEST_F(FeaturesConfiguration, TheUploaderHoldsTheDetailsOfTheOpenFileOnly)
{
    EXPECT_EQ(The<EventUploads>().companyFile, The<CompanyState>().path);
    CloseCompany();
    EXPECT_EQ(The<EventUploads>().companyFile, std::nullopt);
    EXPECT_EQ(CallOrder({"EventUploader::"}),
              (Texts{"EventUploader::RefreshCFMetaData", "EventUploader::CleanCFMetaData"}));
}

TEST_F(FeaturesConfiguration, TrackingCallsAreForwardedWithNullTextsEmpty)
{
    The<EventUploads>().morvN = true;
    EXPECT_TRUE(IsMorvNTrackingEnabled());
    EXPECT_FALSE(IsNextGenTrackingEnabled());
    PutEvent(4, 7, nullptr);
    PutEvent(4, 8, "opened");
    EXPECT_EQ(CallsTo("EventUploader::PutEvent"), (std::vector<Texts>{{"4", "7", ""}, {"4", "8", "opened"}}));
    Script("LEDLogUploader::SplunkStringThruIPD", false);
    EXPECT_FALSE(SplunkStringThruIPD(nullptr, true));
    EXPECT_EQ(LastCallTo("LEDLogUploader::SplunkStringThruIPD"), (Texts{"", "true"}));
    LEDDotNetInitializer(3, false);
    EXPECT_EQ(LastCallTo("LEDLogUploader::InitializeDotNetLEDLogger"), (Texts{"3", "false"}));
}

TEST_F(FeaturesConfiguration, TheCompanyGuidIsReturnedAndStoredAlike)
{
    char* stored = nullptr;
    char* returned = GetCompanyGuid(&stored);
    EXPECT_EQ(returned, stored);
    EXPECT_EQ(std::string(returned), The<CompanyState>().uid);
    DeleteString(returned);
    EXPECT_EQ(LastCallTo("IDBFileMgr::GetStoredValue"), (Texts{"22", "40"}));
    The<CompanyState>().uid = std::string(40, 'A');
    returned = GetCompanyGuid(&stored);
    EXPECT_STREQ(returned, "") << "a GUID that does not fit is not read";
    DeleteString(returned);
    CloseCompany();
    returned = GetCompanyGuid(&stored);
    EXPECT_STREQ(stored, "");
    DeleteString(returned);
}

struct BubbleListener : CNotify<CNotifyESDHelpMenuBubble>
{
    void OnNotify(const CNotifyESDHelpMenuBubble& notice) override
    {
        heard.push_back(notice.fields[0] | notice.fields[1] | notice.fields[2]);
    }
    std::vector<std::uint32_t> heard;
};

TEST_F(FeaturesConfiguration, TheHelpMenuBubbleIsOneZeroedNotice)
{
    BubbleListener listener;
    ShowBubbleUnderHelpMenu();
    EXPECT_EQ(listener.heard, std::vector<std::uint32_t>{0});
}

// The host's notices are sent straight to the listeners, so that the sweep strikes their calls and not those of
// opening.
FAULT_SWEEP(FeaturesConfiguration,
            {.name = "OpenAndFlags",
             .arrange =
                 [] {
                     The<OnlineBackup>().state = 12;
                     OpenCompany();
                 },
             .act =
                 [] {
                     CNotify<CNotifyOpenSystemFinish>::NotifyAll(CNotifyOpenSystemFinish());
                     CNotify<NotifyFileOpenAfterOpenComplete>::NotifyAll(NotifyFileOpenAfterOpenComplete());
                     SetESDFirstLaunchPref();
                     GetESDFirstLaunchPref();
                     DeleteString(GetCompanyGuid(nullptr));
                 },
             .mayThrow = true});

} // namespace
