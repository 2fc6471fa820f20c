#include "platform/windows/Errors.h"
#include "src/foundation/Json.h"
#include "standin/control/Configuration.h"
#include "standin/control/Files.h"
#include "standin/control/Lists.h"
#include "standin/control/Messages.h"
#include "standin/control/Preferences.h"
#include "standin/control/Resources.h"
#include "tessara/navigation.h"
#include "tests/navigation/FormFixture.h"
#include "tests/support/FaultSweep.h"

namespace {

constexpr EdListView kBillPayments = 10;
constexpr EdListView kPaymentReceipts = 9;

using Templates = FormTest;

// Returns the number the list gives the new record, which the tests then look for as RecNum in the
// JSON.
int AddStyle(const char* name, EdListView form, bool hidden = false)
{
    return AddToList(CustomStyleRecord{.name = name, .hidden = hidden, .form = form});
}

std::string TakeList(void (*get)(char**))
{
    char* text = nullptr;
    get(&text);
    return TakeLocal(text);
}

// The names, in order, of a template list.
Texts Names(const std::string& json)
{
    // Each entry becomes one text, so a style Plain with record number 1 reads "Plain=1" and a
    // single comparison covers name, number and order.
    Texts names;
    const auto tree = ReadJson(json);
    for (const auto& [key, entry] : tree.get_child("TemplateCustomStyle"))
        names.push_back(entry.get<std::string>("StyleName") + "=" + entry.get<std::string>("RecNum"));
    return names;
}

// Passing true asks for the templates of payments by check. The credit card list, asked for with
// false, has a current template of its own.
std::string CheckTemplates()
{
    char* text = nullptr;
    GetBillPaymentTemplateList(&text, true);
    return TakeLocal(text);
}

TEST_F(Templates, TheCurrentTemplateComesFirstAndThePreferenceStandsInForNone)
{
    const int plain = AddStyle("Plain", kBillPayments);
    const int fancy = AddStyle("Fancy", kBillPayments);
    // Neither this hidden style nor the receipt style below may turn up in the lists that follow.
    AddStyle("Old", kBillPayments, true);
    AddStyle("Receipt", kPaymentReceipts);
    // The inner parentheses build a std::string first; name + "=" by itself would add two pointers
    // and not compile.
    const auto named = [](const char* name, int recNum) { return name + ("=" + std::to_string(recNum)); };

    // No form has a current template yet, so the preference puts Fancy first although it was added
    // second.
    SetPref("BillPaymentStyle", fancy);
    EXPECT_EQ(Names(CheckTemplates()), (Texts{named("Fancy", fancy), named("Plain", plain)}));

    auto& current = The<Forms>().currentTemplates[FormState::Kind::BillPaymentCheck];
    // A current template outranks the preference, which still names Fancy.
    current = plain;
    EXPECT_EQ(Names(CheckTemplates()), (Texts{named("Plain", plain), named("Fancy", fancy)}));
    // No style here has the number 99. The list then keeps the order in which the styles were
    // added, and the preference is not used in its place.
    current = 99;
    EXPECT_EQ(Names(CheckTemplates()), (Texts{named("Plain", plain), named("Fancy", fancy)}));

    char* text = nullptr;
    GetBillPaymentTemplateList(&text, false);
    // The check form still holds 99, yet Fancy leads again: the credit card list ignores the check
    // form's template and falls back on the preference.
    EXPECT_EQ(Names(TakeLocal(text)), (Texts{named("Fancy", fancy), named("Plain", plain)}));
    EXPECT_THAT(CallsTo("CBillPmtCreditCardForm::GetCurrentBillPmtTransTemplateId"), SizeIs(1));
}

TEST_F(Templates, PaymentReceiptsHaveTheirOwnTemplatesAndNoneGiveAnEmptyText)
{
    // An empty list is written as an empty text under the key, not as an empty array, so a reader
    // must cope with both shapes.
    EXPECT_EQ(TakeList(GetPaymentReceiptTemplateList), "{\n    \"TemplateCustomStyle\": \"\"\n}\n");
    const int receipt = AddStyle("Receipt", kPaymentReceipts);
    AddStyle("Plain", kBillPayments);
    EXPECT_EQ(TakeList(GetPaymentReceiptTemplateList),
              "{\n    \"TemplateCustomStyle\": [\n        {\n            \"StyleName\": \"Receipt\",\n"
              "            \"RecNum\": \"" +
                  std::to_string(receipt) + "\"\n        }\n    ]\n}\n");
    EXPECT_THAT(Logged(Util::kLogInformation),
                Contains(StartsWith("PayRcptCustomize::GetStringDataOnHeap LocalAlloc allocated ")));

    // Added last but current for the receive payments form, so it has to come first.
    const int fancy = AddStyle("Fancy", kPaymentReceipts);
    The<Forms>().currentTemplates[FormState::Kind::ReceivePayments] = fancy;
    EXPECT_EQ(Names(TakeList(GetPaymentReceiptTemplateList)),
              (Texts{"Fancy=" + std::to_string(fancy), "Receipt=" + std::to_string(receipt)}));
}

TEST_F(Templates, ACopyThatCannotBeMadeLeavesNull)
{
    // Starts as a value other than null, so that the null checked below must have been written by
    // the call.
    char* text = reinterpret_cast<char*>(1);
    Fail("LocalAlloc");
    // Fixes the number the log must quote: ERROR_NOT_ENOUGH_MEMORY is 8.
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    GetPaymentReceiptTemplateList(&text);
    EXPECT_EQ(text, nullptr);
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("PayRcptCustomize::GetStringDataOnHeap LocalAlloc returned NULL, GetLastError = 8"));
}

TEST_F(Templates, WithoutACompanyTheFormsOwnTemplateIsTheOnlyGuide)
{
    CloseCompany();
    AddStyle("Plain", kBillPayments);
    EXPECT_THAT(Names(CheckTemplates()), SizeIs(1));
}

using FormButtons = FormTest;

// The button data is the last argument recorded for the launched control. The form is named CHECK,
// and its buttons come from the messages added under CheckIPDButtons.
std::string LaunchedButtons()
{
    LaunchMorvFormNavBarFormControl(nullptr, 0, 0, 10, 10, "CHECK");
    return LastCallTo("MorvFormNavBarControl::LaunchMorvFormNavBarControl").back();
}

// The icon is looked for in the program's folder, and never outside it.
TEST_F(FormButtons, AnIconIsAFileOfTheProgramsFolder)
{
    const std::string folder = The<Installation>().programDirectory;
    PutFile(folder + "icons\\pay.png", "png");
    PutFile("C:\\Secrets\\key.png", "png");
    // Five buttons, of which a alone gets an ImagePath. The file of b does not exist, c climbs out
    // of the folder, d contains a step upwards although it ends inside the folder, and e names
    // nothing. The other four keep their Key, so a refused icon does not cost the button.
    AddMessage({.context = "CheckIPDButtons", .data = "<d Key='a' iconsource='icons\\pay.png'/>"});
    AddMessage({.context = "CheckIPDButtons", .data = "<d Key='b' iconsource='icons\\gone.png'/>"});
    AddMessage({.context = "CheckIPDButtons", .data = "<d Key='c' iconsource='..\\..\\..\\Secrets\\key.png'/>"});
    AddMessage({.context = "CheckIPDButtons", .data = "<d Key='d' iconsource='icons/../icons/pay.png'/>"});
    AddMessage({.context = "CheckIPDButtons", .data = "<d Key='e' iconsource=''/>"});
    ASSERT_TRUE(PathExists(folder + "..\\..\\..\\Secrets\\key.png")) << "the path would lead to the file";

    EXPECT_EQ(LaunchedButtons(), "<IPDDATA><Buttons><ButtonContext><Key>a</Key><ImagePath>" + folder +
                                     "icons\\pay.png</ImagePath></ButtonContext><ButtonContext><Key>b</Key>"
                                     "</ButtonContext><ButtonContext><Key>c</Key></ButtonContext><ButtonContext>"
                                     "<Key>d</Key></ButtonContext><ButtonContext><Key>e</Key></ButtonContext>"
                                     "</Buttons></IPDDATA>");
}

TEST_F(FormButtons, AFailureEmptiesTheButtonsAndIsLoggedByKind)
{
    AddMessage({.context = "CheckIPDButtons", .data = "<d Key='a'/>"});
    // The logged texts quote the last error, so it is set to a known value first.
    SetLastError(0);
    for (const Fault fault : {Fault::Status, Fault::Exception})
    {
        // Clears the fault of the round before, so that each round fails in one way. A failed
        // status is logged as a COM error with code 80004005, an exception with the general text.
        ClearFaults();
        Fail("IMessageRecord::GetData", fault);
        EXPECT_EQ(LaunchedButtons(), "");
    }
    ASSERT_THAT(LoggedErrors(), SizeIs(2));
    EXPECT_THAT(LoggedErrors()[0], StartsWith("CatchError: Unrecoverable Error : COM Error in morvformnavbar file, "
                                              "GetIpdData method, GetLastError:0, ErrorCode:80004005, Msg:"));
    EXPECT_EQ(LoggedErrors()[1], "CatchError: Unrecoverable Error : Error in morvformnavbar file, GetIpdData method, "
                                 "GetLastError - 0");
}

TEST_F(FormButtons, TheSearchPageIsItsResourcesRoundItsAddress)
{
    The<StringResources>().texts[{14573, 17}] = "https://";
    The<StringResources>().texts[{14573, 14}] = "/search";
    The<Configuration>().urls["MAS.InitPortletURL"] = "portal.example.com";
    EXPECT_EQ(TakeLocal(GetIPDSearchTransURL()), "https://portal.example.com/search");
    // Without an address the two resource texts are simply joined, and no error is reported.
    The<Configuration>().urls.clear();
    EXPECT_EQ(TakeLocal(GetIPDSearchTransURL()), "https:///search");
}

// The list is arranged with a style and a preference so that both are there to be read; the search
// address needs no arrangement.
FAULT_SWEEP(FormTemplates,
            {.name = "List",
             .arrange = [] { OpenCompany(), AddStyle("Plain", kBillPayments), SetPref("BillPaymentStyle", 1); },
             .act = [] { CheckTemplates(); },
             .mayThrow = true},
            {.name = "Search", .act = [] { TakeLocal(GetIPDSearchTransURL()); }});

} // namespace
