#include "platform/host/SettingsLib/PrefsTag.h"
#include "standin/control/Commands.h"
#include "standin/control/Configuration.h"
#include "standin/control/MessageLoop.h"
#include "standin/control/Messages.h"
#include "standin/control/Preferences.h"
#include "standin/control/Windows.h"
#include "tessara/navigation.h"
#include "tests/navigation/FormFixture.h"
#include "tests/support/FaultSweep.h"

namespace {

constexpr const char* kLaunch = "MorvFormNavBarControl::LaunchMorvFormNavBarControl";

class FormNavBar : public FormTest
{
};

Texts LaunchWith(const char* text)
{
    LaunchMorvFormNavBarFormControl(nullptr, 1, 2, 300, 40, text);
    const Texts call = LastCallTo(kLaunch);
    return {call.begin() + 5, call.end()};
}

TEST_F(FormNavBar, TheLaunchTextGivesTheKindTheRestAndTheKindsButtons)
{
    ClearJournal(); // opening the company has asked the message database for its to-dos
    AddMessage({.context = "InvoiceIPDButtons", .title = "Pay", .data = "<d Key='pay'/>"});
    AddMessage({.context = "ReceiveItemIPDButtons", .title = "Get", .data = "<d Key='get'/>"});
    const std::string invoiceButtons =
        "<IPDDATA><Buttons><ButtonContext><LabelText>Pay</LabelText><Key>pay</Key></ButtonContext></Buttons></IPDDATA>";
    const struct
    {
        const char* text;
        Texts launched;
    } cases[] = {
        {"INVOICE;abc", {"4", "abc", invoiceButtons}},
        {"INVOICE", {"4", " ", invoiceButtons}},
        {"INVOICE;", {"4", "", invoiceButtons}},
        {";abc", {"0", " ", ""}},
        {"invoice;abc", {"0", "abc", ""}},
        {"RECVITEMS;x;y",
         {"10", "x;y",
          "<IPDDATA><Buttons><ButtonContext><LabelText>Get</LabelText><Key>get</Key>"
          "</ButtonContext></Buttons></IPDDATA>"}},
        {"BILLPAYMENT", {"0", " ", ""}},
        {"CREDITCARDCHARGE", {"1", " ", ""}},
        {nullptr, {"0", " ", ""}},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(Value(each.text).Text());
        EXPECT_EQ(LaunchWith(each.text), each.launched);
    }
    EXPECT_THAT(CallsTo("IMessageDatabase::Query"), SizeIs(5)) << "only kinds with buttons ask for them";

    EXPECT_NE(LaunchApprovalTabFormControl(nullptr, 0, 0, 10, 10, nullptr), nullptr);
    EXPECT_THAT(LastCallTo("MorvFormNavBarControl::LaunchApprovalTabControl"),
                ElementsAre("<null>", "0", "0", "10", "10", ""));
}

TEST_F(FormNavBar, CommandsRunNowOrLaterInTheCurrentContext)
{
    ExecuteMorvNavBarCommand("morvw:a?x=1");
    OnExecuteMorvCommandMorvFormNavBar("morvw:b");
    OnExecuteMorvCommandMorvMoneyBar("morvw:c");
    OnExecuteDelayedMorvCommandMorvFormNavBar("morvw:d");
    EXPECT_EQ(CommandTextsRun(), (Texts{"morvw:a?x=1", "morvw:b", "morvw:c"}));
    PumpMessages();
    EXPECT_EQ(CommandsRun().back().way, standin::Run::InCurrentContextDelayed);
    EXPECT_EQ(CommandsRun().back().name, "morvw:d");
}

TEST_F(FormNavBar, AMenuNameQueuesItsMenuCommandForTheFrontWindow)
{
    const HWND front = OpenTransactionForm({}).record->window;
    for (const char* name : {"Void", "Pending", "PasteLine", "ScanDoc", "Unknown", "void", ""})
        OnExecuteMenuAppMsgMorvFormNavBar(name);
    EXPECT_THAT(CallsTo("DocManScanner::Display"), ElementsAre(ElementsAre("true", "false")));
    EXPECT_EQ(CallCount("DoMenuCommand"), 0u) << "menus wait for the loop";

    The<Desktop>().front = nullptr;
    OnExecuteMenuAppMsgMorvFormNavBar("Duplicate");
    EXPECT_EQ(PumpMessages(), 4u);
    const std::string window = Value(front).Text();
    EXPECT_THAT(CallsTo("DoMenuCommand"),
                ElementsAre(ElementsAre(window, "329", "1", "0"), ElementsAre(window, "507", "1", "0"),
                            ElementsAre(window, "3127", "1", "0"), ElementsAre("<null>", "197", "1", "0")));
}

TEST_F(FormNavBar, AButtonNameBecomesACommandOfItsPartOfTheForm)
{
    OpenTransactionForm({});
    HandlePTxnBtn("ReceiveAll");
    HandlePTxnBtn("Unknown");
    HandleTxnBtn("BounceCheck");
    HandlePaymentToolBarBtn("Swipe");
    HandleSalesToolBarBtn("SetupRecPayments");
    Script("CreditCardPayment::UserHasMAS", true);
    HandleSalesToolBarBtn("SetupRecPayments");

    EXPECT_THAT(CallsTo("CTransactionSubForm::DoCommand"),
                ElementsAre(ElementsAre("341", "0", "0", "-1"), ElementsAre("0", "0", "0", "-1")));
    EXPECT_THAT(CallsTo("FormMgrExit"), ElementsAre(ElementsAre("true", "true")));
    EXPECT_THAT(CallsTo("CTransactionForm::DoCommand"), ElementsAre(ElementsAre("5739", "0", "0", "-1")));
    EXPECT_THAT(CallsTo("CFormCommandHandler::OnCommand"),
                ElementsAre(ElementsAre("form", "1520", "0", "0", "-1"), ElementsAre("toolbar", "1503", "0", "0", "-1"),
                            ElementsAre("toolbar", "1521", "0", "0", "-1")));
}

TEST_F(FormNavBar, WithoutTheFormsPartAButtonDoesNothing)
{
    HandleTxnBtn("BounceCheck");
    OpenTransactionForm({.subForm = FormState::SubForm::None, .toolbar = false});
    HandlePTxnBtn("ReceiveAll");
    HandleSalesToolBarBtn("Swipe");
    EXPECT_EQ(CallCount("CTransactionSubForm::DoCommand") + CallCount("CFormCommandHandler::OnCommand") +
                  CallCount("CTransactionForm::DoCommand"),
              0u);
}

TEST_F(FormNavBar, AStyleRunsItsUpdateOnlyForA32BitNumber)
{
    const struct
    {
        const char* text;
        const char* styleId;
    } cases[] = {{"12", "12"},
                 {" 7x", "7"},
                 {"-2147483648", "-2147483648"},
                 {"+5", "5"},
                 {"x7", nullptr},
                 {"99999999999", nullptr},
                 {"2147483648", nullptr},
                 {"-", nullptr},
                 {"", nullptr},
                 {nullptr, nullptr}};
    for (const auto& each : cases)
    {
        SCOPED_TRACE(Value(each.text).Text());
        The<Commands>().ran.clear();
        OnExecuteDropDownMenuPaymntRcptPropertyChanged(each.text);
        if (!each.styleId)
        {
            EXPECT_THAT(CommandsRun(), IsEmpty());
            continue;
        }
        ASSERT_THAT(CommandsRun(), SizeIs(1));
        EXPECT_EQ(CommandsRun()[0].name, "morvw:PayRcptStyleUpdate");
        EXPECT_EQ(CommandsRun()[0].Argument("styleId"), each.styleId);
    }

    OnExecuteDropDownMenuBillPmtCCPropertyChanged("3");
    OnExecuteDropDownMenuBillPmtCheckPropertyChanged("4");
    Fail("ExecuteCommand", Fault::Exception);
    OnExecuteDropDownMenuBillPmtCheckPropertyChanged("5");
    EXPECT_EQ(CommandTextsRun(),
              (Texts{"morvw:BillPmtCCStyleUpdate?styleId=3", "morvw:BillPmtCheckStyleUpdate?styleId=4"}));
    EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(FormNavBar, TheGettersReadTheFrontFormAndThePreferences)
{
    EXPECT_FALSE(GetHasAttachments());
    EXPECT_FALSE(GetPrintCreditMemoStatus());
    FormState& form = OpenTransactionForm({.kind = FormState::Kind::ReceivePayments});
    form.hasAttachments = form.printCreditMemo = true;
    EXPECT_TRUE(GetHasAttachments());
    EXPECT_TRUE(GetPrintCreditMemoStatus());
    OpenTransactionForm({}).printCreditMemo = true;
    EXPECT_FALSE(GetPrintCreditMemoStatus()) << "only a receive-payment form prints credit memos";

    SetPref("IsAccntntCopy", true);
    SetPref("eMailPref", static_cast<int>(EMAILSendPrefType::HostService));
    EXPECT_TRUE(IsAccountantCopy());
    EXPECT_TRUE(IsPrefMorvMail());
    SetPref("eMailPref", static_cast<int>(EMAILSendPrefType::WebMail));
    EXPECT_FALSE(IsPrefMorvMail());

    SetPref("EmailAddress", "office@example.com");
    EXPECT_EQ(TakeLocal(GetVantorEmail()), "office@example.com");
    SetPref("VantorEmail", "pay@example.com");
    EXPECT_EQ(TakeLocal(GetVantorEmail()), "pay@example.com");

    EXPECT_EQ(TakeLocal(GetStartupDirectory()), The<Installation>().programDirectory);
    EXPECT_EQ(TakeLocal(GetMorvDataFolder()), The<Installation>().dataDirectory);
    The<Installation>().dataDirectory.clear();
    EXPECT_EQ(TakeLocal(GetMorvDataFolder()), "<null>");

    The<Configuration>().dataIni["MISC"]["Count"] = "12";
    EXPECT_EQ(GetMorvDataPrivateProfileIntFromMorvWini("MISC", "Count"), 12u);
    EXPECT_EQ(GetMorvDataPrivateProfileIntFromMorvWini("MISC", "None"), 4294967295u);
}

// Without a company the host has no preferences to read.
TEST_F(FormNavBar, WithoutACompanyThePreferencesAreOffOrEmpty)
{
    SetPref("IsAccntntCopy", true);
    SetPref("eMailPref", static_cast<int>(EMAILSendPrefType::HostService));
    SetPref("VantorEmail", "pay@example.com");
    CloseCompany();
    EXPECT_FALSE(IsAccountantCopy());
    EXPECT_FALSE(IsPrefMorvMail());
    EXPECT_EQ(TakeLocal(GetVantorEmail()), "");
}

TEST_F(FormNavBar, TheViewModelsEventsAreHookedWithTheValue)
{
    MorvFormNavBarMgr::InitViewModelEvents(9);
    EXPECT_THAT(LastCallTo("MorvFormNavBarViewModelEventWrapper"), ElementsAre("9"));
}

FAULT_SWEEP(FormNavBar,
            {.name = "Launch",
             .arrange = [] { AddMessage({.context = "InvoiceIPDButtons", .title = "Pay", .data = "<d Key='pay'/>"}); },
             .act = [] { LaunchMorvFormNavBarFormControl(nullptr, 0, 0, 10, 10, "INVOICE;abc"); },
             .mayThrow = true},
            {.name = "Menu",
             .act = [] { OnExecuteMenuAppMsgMorvFormNavBar("Void"), PumpMessages(); },
             .mayThrow = true},
            {.name = "Style", .act = [] { OnExecuteDropDownMenuBillPmtCCPropertyChanged("3"); }},
            {.name = "Buttons",
             .arrange = OpenCompany,
             .act =
                 [] {
                     OpenTransactionForm({});
                     HandlePTxnBtn("ReceiveAll");
                     HandleTxnBtn("BounceCheck");
                     HandleSalesToolBarBtn("SetupRecPayments");
                 },
             .tidy = CloseTransactionForms,
             .mayThrow = true},
            {.name = "Getters",
             .arrange = OpenCompany,
             .act =
                 [] {
                     TakeLocal(GetVantorEmail());
                     TakeLocal(GetMorvDataFolder());
                     IsAccountantCopy();
                 },
             .mayThrow = true});

} // namespace
