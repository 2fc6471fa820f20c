#include "standin/control/Company.h"
#include "standin/control/Forms.h"
#include "standin/control/Lists.h"
#include "standin/control/Mail.h"
#include "standin/control/Preferences.h"
#include "standin/control/Windows.h"
#include "tessara/email.h"
#include "tests/support/FaultSweep.h"

namespace {

constexpr EdListView kStatementForm = 4;
constexpr EdListView kInvoiceForm = 1;

// Adapts exports that return a status and write their text through a trailing char**. The call
// must finish before text is read, so the status is stored first. An export that leaves the
// pointer null shows up as "<null>", which tells a failure apart from an empty document.
template <class Export, class... Arguments>
std::pair<int, std::string> Take(Export call, Arguments... arguments)
{
    char* text = nullptr;
    const int status = call(arguments..., &text);
    return {status, TakeLocal(text)};
}

class StatementTemplates : public HostTest
{
protected:
    // The invoice template sits in a separate list, so it would show up in the results if the
    // statement exports read the wrong one. Monthly and its copy share id 7 on purpose: listing
    // must keep both, while opening by id must choose one.
    StatementTemplates()
    {
        OpenCompany();
        The<Mail>().templates = {{"Invoice", "Your invoice", "Dear customer", 0, 1}};
        The<Mail>().statementTemplates = {{"Monthly", "Your statement", "Hello", 0, 7},
                                          {"Overdue", "Overdue statement", "Please pay", 0, 8},
                                          {"Copy of monthly", "Your statement", "Hi", 0, 7}};
    }

    // Returns the number AddToList gives the record, which the style listing is expected to print
    // as the id.
    int AddStyle(const char* name, EdListView form, bool hidden = false)
    {
        return AddToList(CustomStyleRecord{.name = name, .hidden = hidden, .form = form});
    }
};

TEST_F(StatementTemplates, TheEmailTemplatesAreTheStatementsOwn)
{
    // Entries keep their stored order, duplicate ids are not merged, ids are written as strings
    // and the document ends with a newline.
    EXPECT_EQ(Take(GetSerialisedEmailTemplatesforSTMT),
              std::pair(1, std::string(R"({"emailTemplate":[{"id":"7","name":"Monthly"},{"id":"8","name":"Overdue"},)"
                                       R"({"id":"7","name":"Copy of monthly"}]})"
                                       "\n")));
    EXPECT_THAT(LastCallTo("CMessageTemplateList::Load"), ElementsAre("3"));

    // An empty list is still a success with status 1, and the array is then written as an empty
    // string, not as [].
    The<Mail>().statementTemplates.clear();
    EXPECT_EQ(Take(GetSerialisedEmailTemplatesforSTMT), std::pair(1, std::string("{\"emailTemplate\":\"\"}\n")));
    // A null output pointer gives 0 and logs nothing: the error list checked at the end holds just
    // the three injected failures.
    EXPECT_EQ(GetSerialisedEmailTemplatesforSTMT(nullptr), 0);
    // A document that never reached the caller is no success.
    Fail("LocalAlloc");
    EXPECT_EQ(Take(GetSerialisedEmailTemplatesforSTMT), std::pair(0, std::string("<null>")));
    ClearFaults();

    // The load fails in two ways. A reported failure logs that the list could not be fetched,
    // while a thrown exception must be caught inside the export and logged as such; both give
    // status 0.
    Fail("CMessageTemplateList::Load");
    EXPECT_EQ(Take(GetSerialisedEmailTemplatesforSTMT), std::pair(0, std::string("<null>")));
    Fail("CMessageTemplateList::Load", Fault::Exception);
    EXPECT_EQ(Take(GetSerialisedEmailTemplatesforSTMT).first, 0);
    EXPECT_THAT(
        LoggedErrors(),
        ElementsAre(StartsWith("TxnReminder::GetOnHeap LocalAlloc returned NULL"),
                    "TxnReminderBridge::GetSerialisedEmailTemplatesforSTMT: Unable to to fetch email template list",
                    StartsWith("TxnReminderBridge::GetSerialisedEmailTemplatesforSTMT exception occurred")));
}

// The form templates' list is given back on every road, which the fixture's accounts check.
TEST_F(StatementTemplates, OnlyStatementFormTemplatesAreListed)
{
    // With no styles, and then with only an invoice style, the result is the same empty document,
    // so a style of another form is filtered out without an error.
    EXPECT_EQ(Take(GetSerialisedStyleTemplatesforSTMT), std::pair(1, std::string("{\"styleTemplate\":\"\"}\n")));
    AddStyle("Intuitive invoice", kInvoiceForm);
    EXPECT_EQ(Take(GetSerialisedStyleTemplatesforSTMT), std::pair(1, std::string("{\"styleTemplate\":\"\"}\n")));

    const int plain = AddStyle("Plain statement", kStatementForm);
    // Hidden styles are left out even when their form matches, so only the plain and fancy styles
    // remain, in the order they were added.
    AddStyle("Old statement", kStatementForm, true);
    const int fancy = AddStyle("Fancy statement", kStatementForm);
    EXPECT_EQ(Take(GetSerialisedStyleTemplatesforSTMT),
              std::pair(1, R"({"styleTemplate":[{"id":")" + std::to_string(plain) +
                               R"(","name":"Plain statement"},{"id":")" + std::to_string(fancy) +
                               R"(","name":"Fancy statement"}]})" + "\n"));
    EXPECT_THAT(LastCallTo("ElCritLoadAddNewResource"), ElementsAre("17", "5"));
    EXPECT_EQ(GetSerialisedStyleTemplatesforSTMT(nullptr), 0);
    // Four calls have been made so far, the one with a null pointer included, and the count shows
    // a release for each of them.
    EXPECT_EQ(CallCount("EdListCritFreeResource"), 4u);

    // Without a list handle the export stops at its hCritRes check, which records both a failed
    // assertion and an error line.
    Fail("ElCritLoadAddNewResource");
    EXPECT_EQ(Take(GetSerialisedStyleTemplatesforSTMT), std::pair(0, std::string("<null>")));
    EXPECT_THAT(The<Log>().failedAssertions, ElementsAre("hCritRes"));
    EXPECT_THAT(LoggedErrors(), ElementsAre("TxnReminderBridge:Cannot Continue--check for hCritRes failed."));

    // The load fault has to be cleared first, or the call would stop at the handle check and never
    // reach the allocation.
    ClearFaults();
    Fail("LocalAlloc");
    EXPECT_EQ(Take(GetSerialisedStyleTemplatesforSTMT), std::pair(0, std::string("<null>")));
}

TEST_F(StatementTemplates, TheEditorOpensOnTheFirstTemplateWithTheId)
{
    // Id 7 belongs to rows 0 and 2; the editor must open row 0, Monthly, and not the later copy.
    DisplayTemplateEditForm(7);
    ASSERT_THAT(The<Mail>().openedTemplates, SizeIs(1));
    const auto& opened = The<Mail>().openedTemplates[0];
    EXPECT_EQ(opened.name, "Monthly");
    EXPECT_EQ(opened.row, 0);
    EXPECT_EQ(opened.listKind, 2);

    // The row is the template's position in the list, not its id: id 8 is found at row 1.
    DisplayTemplateEditForm(8);
    EXPECT_EQ(The<Mail>().openedTemplates.back().name, "Overdue");
    EXPECT_EQ(The<Mail>().openedTemplates.back().row, 1);
    EXPECT_THAT(LastCallTo("TempalteEditorForm::Display"), ElementsAre("Overdue", "false"));

    // An unknown id opens nothing, so the count stays at two, and the error line names the id that
    // was asked for.
    DisplayTemplateEditForm(9);
    EXPECT_THAT(The<Mail>().openedTemplates, SizeIs(2));
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("TxnReminderBridge::DisplayTemplateEditForm No Style Template found with id - 9"));

    Fail("CMessageTemplateList::Load");
    DisplayTemplateEditForm(7);
    EXPECT_EQ(LoggedErrors().back(),
              "TxnReminderBridge::DisplayTemplateEditForm Failed to get message template list!!!");
    EXPECT_THAT(The<Mail>().openedTemplates, SizeIs(2));
}

TEST_F(StatementTemplates, TheCustomisationNeedsAFrontWindowAndAKnownStyle)
{
    // The window is checked before the styles are loaded, which is why the load count is still
    // zero. The const_cast is there because the export takes a plain char*.
    EXPECT_EQ(CustomizePDFTemplate(const_cast<char*>("Plain statement")), 0);
    EXPECT_EQ(CallCount("ElCritLoadAddNewResource"), 0u);
    EXPECT_THAT(LoggedErrors(), ElementsAre("TxnReminderBridge::CustomizePDFTemplate Failed to get window handle!!!"));

    int formObject = 0;
    const FormWinTag& form = OpenForm(&formObject);
    AddStyle("Plain statement", kStatementForm);
    // A name that matches no style ends as a negative record number, and the customisation is not
    // started.
    EXPECT_EQ(CustomizePDFTemplate(const_cast<char*>("No such style")), 0);
    EXPECT_EQ(LoggedErrors().back(), "TxnReminderBridge::Cannot Continue--styleRecnum is negative.");
    EXPECT_EQ(CallCount("FormsCustomizationProcess"), 0u);

    // Names match without regard to case, but the customisation receives the stored spelling,
    // "Plain statement", not the caller's.
    EXPECT_EQ(CustomizePDFTemplate(const_cast<char*>("plain STATEMENT")), 1);
    EXPECT_THAT(LastCallTo("FormsCustomizationProcess"),
                ElementsAre("AdvancedHeader", "Plain statement", Value(form.window).Text()));
    // One release for the unknown name and one for the match, so the list is given back even when
    // the search fails. The first call had loaded nothing.
    EXPECT_EQ(CallCount("EdListCritFreeResource"), 2u);

    Fail("FormsCustomizationProcess", Fault::Exception);
    EXPECT_EQ(CustomizePDFTemplate(const_cast<char*>("Plain statement")), 0);
    EXPECT_THAT(LoggedErrors().back(), StartsWith("TxnReminderBridge::CustomizePDFTemplate exception occurred"));

    // Its own line, apart from the serialiser's.
    ClearFaults();
    Fail("ElCritLoadAddNewResource");
    EXPECT_EQ(CustomizePDFTemplate(const_cast<char*>("Plain statement")), 0);
    EXPECT_THAT(The<Log>().failedAssertions, ElementsAre("hCritRes"));
    // This text has two colons after TxnReminderBridge where the serialiser's has one, so the two
    // must not be merged into one constant.
    EXPECT_EQ(LoggedErrors().back(), "TxnReminderBridge::Cannot Continue--check for hCritRes failed.");
    EXPECT_THAT(The<Log>().lines.back().file, HasSubstr("TxnReminderBridge"));
}

TEST_F(StatementTemplates, TheCompanyNameIsACopyForThePreview)
{
    // The accented letters show that the name comes through the copy unchanged.
    SetPref("CompanyName", "Café Lumière");
    EXPECT_EQ(TakeLocal(GetCompanyNameForTemplate()), "Café Lumière");
    // With no company open the result is a null pointer, not an empty string.
    CloseCompany();
    EXPECT_EQ(GetCompanyNameForTemplate(), nullptr);
}

// Walks through both listings and the editor without checking results, since under a fault any of
// the calls may fail. The seeded id 7 lets the last call find a template.
void ListBoth()
{
    The<Mail>().statementTemplates = {{"Monthly", "Your statement", "Hello", 0, 7}};
    AddToList(CustomStyleRecord{.name = "Plain statement", .form = kStatementForm});
    char* text = nullptr;
    GetSerialisedEmailTemplatesforSTMT(&text);
    // The pointer is reset before it is used again: if the second export fails without writing to
    // it, TakeLocal gets null and not the buffer it has already taken.
    TakeLocal(std::exchange(text, nullptr));
    GetSerialisedStyleTemplatesforSTMT(&text);
    TakeLocal(text);
    DisplayTemplateEditForm(7);
}

void Customise()
{
    // Static, so that the address handed to OpenForm stays valid after this function returns.
    static int formObject = 0;
    OpenForm(&formObject);
    AddToList(CustomStyleRecord{.name = "Plain statement", .form = kStatementForm});
    CustomizePDFTemplate(const_cast<char*>("Plain statement"));
}

} // namespace

// The sweep does not use the fixture, so each entry opens the company itself and its act adds the
// records it needs.
FAULT_SWEEP(StatementTemplates, {.name = "Lists", .arrange = OpenCompany, .act = ListBoth},
            {.name = "Customise", .arrange = OpenCompany, .act = Customise});
