#include "platform/host/AppServicesLib/SystemNotices.h"
#include "standin/control/Configuration.h"
#include "standin/control/Forms.h"
#include "standin/control/Outbox.h"
#include "standin/control/Preferences.h"
#include "standin/control/Tracking.h"
#include "standin/control/Users.h"
#include "tessara/email.h"
#include "tests/email/EmailCompany.h"
#include "tests/support/FaultSweep.h"

namespace {

class EmailPreferences : public HostTest
{
protected:
    EmailPreferences()
    {
        EmailCompany::Open();
        SetSwitch("CombineMultipleEmails", "FeatureEnabled");
    }
};

TEST_F(EmailPreferences, TheOwnerRecordsTheCompanysMethodWordOnOpening)
{
    struct Case
    {
        int method;
        std::optional<std::string> word;
    };
    const Case cases[] = {{1, "MORVEMAIL"}, {2, "MAPI"}, {3, "WEBMAIL"}, {0, ""}, {7, ""}};
    for (const auto& [method, word] : cases)
    {
        SetPref("eMailPref", method);
        Send<CNotifyOpenSystemFinish>();
        EXPECT_EQ(CompanyPreference("MORVEMAILOPTIONS"), word) << method;
    }

    SetCompanyPreference("MORVEMAILOPTIONS", "kept");
    LogIn("Clerk");
    SetPref("eMailPref", 2);
    Send<CNotifyOpenSystemFinish>();
    EXPECT_EQ(CompanyPreference("MORVEMAILOPTIONS"), "kept");
}

TEST_F(EmailPreferences, TheChoiceToCombineIsKeptApartForReminders)
{
    EXPECT_FALSE(GetCombineMultipleMailsFlagPreference());
    SetCombineMultipleMailsFlagPreference(true);
    EXPECT_EQ(UserPreference("COMBINE_MULTIPLE_MAILS"), "true");
    EXPECT_TRUE(GetCombineMultipleMailsFlagPreference());
    EXPECT_TRUE(isCombineMultipleEmailsEnabled());

    SetCombineMultipleMailsFlagPreference(false);
    EXPECT_EQ(UserPreference("COMBINE_MULTIPLE_MAILS"), "false");
    SetCombineMultipleMailsFlagPreference(true);
    // A caller that hands over a byte of 2 does not turn combining on.
    const auto byByte =
        reinterpret_cast<void (*)(unsigned char)>(reinterpret_cast<void (*)()>(&SetCombineMultipleMailsFlagPreference));
    byByte(2);
    EXPECT_EQ(UserPreference("COMBINE_MULTIPLE_MAILS"), "false");
    byByte(1);
    EXPECT_EQ(UserPreference("COMBINE_MULTIPLE_MAILS"), "true");

    The<Outbox>().reminderFlow = true;
    EXPECT_FALSE(GetCombineMultipleMailsFlagPreference());
    SetCombineMultipleMailsFlagPreference(false);
    EXPECT_EQ(UserPreference("REMINDER_COMBINE_EMAILS"), "false");
    EXPECT_EQ(UserPreference("COMBINE_MULTIPLE_MAILS"), "true");
    SetUserPreference("REMINDER_COMBINE_EMAILS", "TRUE");
    EXPECT_FALSE(GetCombineMultipleMailsFlagPreference());

    // The first use outside reminders is reported, once.
    EXPECT_THAT(UsageTexts(242),
                ElementsAre(StartsWith("Event=FEATURE_DISCOVERY,UserAction=CombineMultipleEmailFeatureUsed,"
                                       "AccessPoint=SendForms,PARAMS= UserId=1,SessionID=")));
}

TEST_F(EmailPreferences, CombiningNeedsTheSwitchTheChoiceAndNoGroupEmail)
{
    SetCombineMultipleMailsFlagPreference(true);
    EXPECT_TRUE(isCombineMultipleEmailsEnabled());
    The<Outbox>().groupFlow = true;
    EXPECT_FALSE(isCombineMultipleEmailsEnabled());
    The<Outbox>().groupFlow = false;
    SetSwitch("CombineMultipleEmails", "FeatureEnabled", false);
    EXPECT_FALSE(isCombineMultipleEmailsEnabled());
    EXPECT_FALSE(isCombineMultipleEmailsFeatureEnabled());

    // A switch that cannot be read allows the feature.
    Fail("KillSwitchHelper::IsFeatureEnabled", Fault::Exception);
    EXPECT_TRUE(isCombineMultipleEmailsFeatureEnabled());
    EXPECT_TRUE(isCombineMultipleEmailsFeatureEnabledForMorvEmail());
    EXPECT_THAT(Logged(Util::kLogInformation),
                ElementsAre("isCombineMultipleEmailsFeatureEnabled::Unable to read DCE flag",
                            "isCombineMultipleEmailsFeatureEnabled::Unable to read DCE flag"));
    ClearFaults();
    EXPECT_FALSE(isCombineMultipleEmailsFeatureEnabledForMorvEmail());
    The<Configuration>().switches[{"CombineMultipleEmails", "FeatureEnabled", "MorvEmailSupportEnabled"}] = true;
    EXPECT_TRUE(isCombineMultipleEmailsFeatureEnabledForMorvEmail());
}

TEST_F(EmailPreferences, AMailGoesWithoutPreviewThroughAMessageOfItsOwn)
{
    EXPECT_EQ(SendMapiMessage("a", "b", "c", "d", nullptr), 0);
    EXPECT_THAT(LastCallTo("CMailMessage::SendBulkWithoutPreview"), ElementsAre("a", "b", "c", "d", ""));
    Script("CMailMessage::SendBulkWithoutPreview", static_cast<HRESULT>(0x80070057));
    EXPECT_EQ(SendMapiMessage("a", "b", "c", "d", "e"), 0x0057);
    Fail("CMailMessage::Create");
    EXPECT_EQ(SendMapiMessage("a", "b", "c", "d", "e"), 0x4005);
    EXPECT_FALSE(PromptEMailPasswordIfRequired());
    ClearFaults();
    EXPECT_TRUE(PromptEMailPasswordIfRequired());
    Fail("CMailMessage::PromptPasswordIfRequired");
    EXPECT_FALSE(PromptEMailPasswordIfRequired());
}

TEST_F(EmailPreferences, TheConsentMessageShowsTheHelpArticle)
{
    ShowEInvoiceL3MerchantConsentMessage();
    SetRemoteValue("HELP", "ArticleHost", "https://help.test");
    ShowEInvoiceL3MerchantConsentMessage();
    EXPECT_THAT(The<Outbox>().consentShown,
                ElementsAre("https://help.morvane.com/help/merchant-services/level-3-data-processing",
                            "https://help.test/help/merchant-services/level-3-data-processing"));
    EXPECT_THAT(Logged(Util::kLogInformation), Contains("L3MerchantConsent: Show sending L3 data message Window"));

    EXPECT_FALSE(IsDuplicateInvoiceTransactionNumberFixDisabled());
    The<Outbox>().configFlags[{"DuplicateTransEmailIssue", "InvoiceNumberFixDisabled"}] = true;
    EXPECT_TRUE(IsDuplicateInvoiceTransactionNumberFixDisabled());
}

} // namespace

FAULT_SWEEP(EmailPreferences,
            {.name = "Combine",
             .arrange = [] { EmailCompany::Open(); },
             .act =
                 [] {
                     SetCombineMultipleMailsFlagPreference(true);
                     static_cast<void>(isCombineMultipleEmailsEnabled());
                     static_cast<void>(isCombineMultipleEmailsFeatureEnabledForMorvEmail());
                 }},
            // The notice reaches every listener of the opening, and not all of them keep a failure to themselves.
            {.name = "MethodWord",
             .arrange = [] { EmailCompany::Open(); },
             .act = [] { Send<CNotifyOpenSystemFinish>(); },
             .mayThrow = true},
            {.name = "Mail",
             .act =
                 [] {
                     SendMapiMessage("a", "b", "c", "d", "e");
                     PromptEMailPasswordIfRequired();
                 }},
            {.name = "Consent", .act = ShowEInvoiceL3MerchantConsentMessage, .mayThrow = true});
