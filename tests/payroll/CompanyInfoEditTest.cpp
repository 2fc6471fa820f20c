/*
 * Launches the company-information panel inside a host form and plays the panel's part by firing
 * the callbacks registered for saving, buttons and validation. These turn into commands, posts,
 * saves or validations on the form, and results such as a status or a filled-in contact return to
 * the panel. Whether the callbacks are still registered tells whether the panel has ended: Cancel
 * and an accepted save remove them, a refused save does not. The form has to be open before the
 * launch, since its window hosts the panel.
 */
#include "platform/host/FormsLib/FormWin.h"
#include "standin/control/Company.h"
#include "standin/control/CompanyInfo.h"
#include "standin/control/Forms.h"
#include "standin/control/Windows.h"
#include "tessara/foundation.h"
#include "tessara/payroll.h"
#include "tests/support/FaultSweep.h"

#include <cstring>

namespace {

constexpr const char* kSave = "CompanyInfoEditWindow::RegisterForSaveCompanyInfo";
constexpr const char* kButton = "CompanyInfoEditWindow::RegisterForButtonPress";
constexpr const char* kValidate = "CompanyInfoEditWindow::RegisterForValidateDataChange";
constexpr const char* kPost = "FormMgrPostBtnClick";
constexpr const char* kCommand = "CompanyInfoEdit::Command";

// The host's company-information form with its panel launched in it.
class CompanyInfo : public HostTest
{
protected:
    CompanyInfo()
    {
        OpenCompany();
        host = OpenCompanyInfoForm(edit);
        panel = LaunchCompanyInfoEditUC(host, 10, 20, 500, 300, "payroll");
    }
    // The destructor body runs before the members are destroyed, so the form is closed while the
    // edit object it was opened on still exists.
    ~CompanyInfo() override { CloseTransactionForms(); }

    // Not the negation of NoneRegistered: with one or two callbacks left both give false, so a
    // partial registration or removal fails either check.
    static bool AllRegistered() { return IsRegistered(kSave) && IsRegistered(kButton) && IsRegistered(kValidate); }
    static bool NoneRegistered() { return !IsRegistered(kSave) && !IsRegistered(kButton) && !IsRegistered(kValidate); }

    CompanyInfoEdit edit;
    HWND host = nullptr;
    HWND panel = nullptr;
};

TEST_F(CompanyInfo, TheLaunchRegistersTheCallbacksAndHostsThePanel)
{
    EXPECT_EQ(panel, WindowNamed("CompanyInfoEditWindow::LaunchCompanyInfoEditWindow"));
    EXPECT_THAT(LastCallTo("CompanyInfoEditWindow::LaunchCompanyInfoEditWindow"),
                ElementsAre(testing::_, "10", "20", "500", "300", "payroll"));
    EXPECT_TRUE(AllRegistered());
    EXPECT_EQ(The<CompanyInfoPanel>().eventWrappers, 1);
}

TEST_F(CompanyInfo, EachButtonDoesItsOwnWorkOnTheForm)
{
    CallBack(kButton, "Help");
    EXPECT_THAT(LastCallTo(kPost), ElementsAre("true", "0", "0", "53"));
    CallBack(kButton, "ShipAddr");
    EXPECT_THAT(LastCallTo(kCommand), ElementsAre("true", "5016"));
    CallBack(kButton, "Attach");
    EXPECT_THAT(LastCallTo(kCommand), ElementsAre("true", "5045"));
    EXPECT_EQ(The<CompanyInfoPanel>().attachStatus, 1);

    // Print has no work here. Journal and log are emptied first, so that the zero counts speak of
    // this press alone.
    ClearJournal();
    ClearLog();
    CallBack(kButton, "Print");
    EXPECT_EQ(CallCount(kPost) + CallCount(kCommand), 0u);
    EXPECT_THAT(Logged(), IsEmpty());
    EXPECT_TRUE(AllRegistered());

    CallBack(kButton, "Cancel");
    EXPECT_THAT(LastCallTo(kPost), ElementsAre("true", "0", "0", "52"));
    EXPECT_TRUE(NoneRegistered());
}

TEST_F(CompanyInfo, AutoFillGivesThePanelsContactToTheFormAndShowsWhatTheFormFilledIn)
{
    // The panel has a name but no phone or mail, the form has all three. After the exchange the
    // panel keeps its own "Ada Byron" and takes the two missing values from the form.
    The<CompanyInfoPanel>().payroll = {"Ada Byron", "", ""};
    The<CompanyInfoForm>().payrollOnFile = {"Payroll Desk", "555-0100", "pay@example.com"};
    CallBack(kButton, "AutoFill");
    EXPECT_THAT(LastCallTo("CompanyInfoEdit::SetPayRollData"), ElementsAre("Ada Byron", "", ""));
    EXPECT_THAT(LastCallTo(kCommand), ElementsAre("true", "5044"));
    EXPECT_THAT(The<CompanyInfoPanel>().payroll, ElementsAre("Ada Byron", "555-0100", "pay@example.com"));
}

TEST_F(CompanyInfo, ARefusedSaveKeepsThePanelAndAnAcceptedOneEndsIt)
{
    Script("CompanyInfoEdit::Save", false);
    CallBack(kSave, "the panel's text");
    EXPECT_THAT(LastCallTo("CompanyInfoEdit::Save"), ElementsAre("true", "the panel's text"));
    EXPECT_TRUE(AllRegistered());
    Script("CompanyInfoEdit::Save", true);
    CallBack(kSave, "the panel's text");
    EXPECT_TRUE(NoneRegistered());
}

TEST_F(CompanyInfo, EachFieldIsValidatedUnderItsHostIdAndTheStatusShown)
{
    // The host's answer becomes the panel's status: "12-3456789" gives 1, "12-34" gives 0.
    // Nickname goes to the host as well, under 65535.
    const struct
    {
        const char* field;
        const char* value;
        const char* id;
        int status;
    } cases[] = {
        {"EINField", "12-3456789", "5007", 1}, {"EINField", "12-34", "5007", 0},
        {"SSNField", "123456789", "5031", 1},  {"LegalZipField", "94043", "5021", 1},
        {"SelectedTaxForm", "3", "5011", 1},   {"Nickname", "x", "65535", 1},
    };
    for (const auto& each : cases)
    {
        CallBack(kValidate, each.field, each.value);
        EXPECT_THAT(LastCallTo("CompanyInfoEdit::Validate"), ElementsAre("true", each.value, each.id)) << each.field;
        EXPECT_EQ(The<CompanyInfoPanel>().validationStatus, each.status) << each.field;
    }
}

TEST_F(CompanyInfo, WithoutTheFormsEditObjectNothingIsValidatedOrSavedButCancelStillEnds)
{
    // The record of the form just opened loses its edit object and manager while the callbacks
    // stay registered, so later presses find a window with nothing behind it.
    FormWinTag& record = The<Forms>().open.back();
    record.object = nullptr;
    record.hasManager = false;

    CallBack(kValidate, "EINField", "12-3456789");
    EXPECT_EQ(CallCount("CompanyInfoEdit::Validate"), 0u);
    EXPECT_EQ(The<CompanyInfoPanel>().validationStatus, -1);
    for (const char* button : {"Attach", "ShipAddr", "Help", "AutoFill"})
        CallBack(kButton, button);
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("Failed to company info edit handle!!!", "Failed to company info edit handle!!!",
                            "Failed to company info edit handle!!!", "Failed to company info edit handle!!!"));
    EXPECT_EQ(CallCount(kPost) + CallCount(kCommand), 0u);

    CallBack(kButton, "Cancel");
    EXPECT_EQ(CallCount(kPost), 0u) << "no form manager to post to";
    EXPECT_TRUE(NoneRegistered());

    // Cancel removed the callbacks, so the panel has to be launched again before a save can be
    // fired.
    LaunchCompanyInfoEditUC(host, 0, 0, 1, 1, nullptr);
    CallBack(kSave, "text");
    EXPECT_EQ(CallCount("CompanyInfoEdit::Save"), 0u);
    EXPECT_TRUE(NoneRegistered()) << "a save without a form ends the panel";
}

TEST_F(CompanyInfo, NumbersAreFormattedInABufferOfTheirOwn)
{
    // Nine plain digits are split 3-2-4 for SSNField and 2-7 for EINField. Text already split, too
    // short or of another field comes back as an unchanged copy.
    const struct
    {
        const char* field;
        const char* value;
        const char* shown;
    } cases[] = {
        {"SSNField", "123456789", "123-45-6789"},    {"EINField", "123456789", "12-3456789"},
        {"EINField", "12-3456789", "12-3456789"},    {"SSNField", "12345", "12345"},
        {"LegalZipField", "123456789", "123456789"},
    };
    for (const auto& each : cases)
    {
        // No room beyond the caller's own text.
        std::vector<char> value(each.value, each.value + std::strlen(each.value) + 1);
        // The result is the callee's allocation and is released with DeleteString. It cannot share
        // the input: "123-45-6789" takes 12 bytes, while the vector has ten, for nine digits and a
        // terminator.
        char* out = nullptr;
        FormatSSNorEIN(each.field, value.data(), &out);
        ASSERT_NE(out, nullptr);
        EXPECT_STREQ(out, each.shown) << each.field << " " << each.value;
        EXPECT_STREQ(value.data(), each.value) << "the caller's text stays as it was";
        DeleteString(out);
    }
    // A value other than null, not dereferenced, shows that a null field or text leaves the
    // caller's pointer as it was instead of clearing it.
    char* untouched = reinterpret_cast<char*>(1);
    FormatSSNorEIN(nullptr, "1", &untouched);
    FormatSSNorEIN("SSNField", nullptr, &untouched);
    EXPECT_EQ(untouched, reinterpret_cast<char*>(1));
}

void OpenTheForm()
{
    OpenCompany();
    // Static, because the form stays open on it after this function returns, through the act and
    // until the tidy step closes it.
    static CompanyInfoEdit edit;
    LaunchCompanyInfoEditUC(OpenCompanyInfoForm(edit), 0, 0, 500, 300, "");
}

FAULT_SWEEP(CompanyInfo, {.name = "AutoFillAndSave",
                          .arrange = OpenTheForm,
                          .act =
                              [] {
                                  CallBack(kButton, "AutoFill");
                                  CallBack(kValidate, "EINField", "12-3456789");
                                  CallBack(kSave, "text");
                              },
                          .tidy = CloseTransactionForms,
                          .mayThrow = true});

} // namespace
