/*
 * Checks the form template editor: SetTemplateData hands a template and its list to the window,
 * and the registered command callback later brings the user's edits back. The template is used
 * through the caller's pointer, so it must outlive the commands, while the list is copied. On a
 * command the edits are written into the template first, and then the list handles the command.
 * The last part runs one such round under the fault sweep.
 */
#include "standin/control/Mail.h"
#include "standin/control/Windows.h"
#include "tessara/email.h"
#include "tests/support/FaultSweep.h"

namespace {

// The key under which the callback is looked up, both to check the registration and to fire a
// command. It has to match the registered name letter for letter, odd spelling included.
constexpr const char* kCommandSlot = "SendFomsTemplateWindow::RegisterMorvTempCmdCallback";

// The templates are identical because the tests depend only on how many there are and on the
// list's kind.
CMessageTemplateList ListOf(int count, LONG kind)
{
    std::vector<CMessageTemplateData> templates;
    for (int i = 0; i < count; ++i)
        templates.emplace_back("Template", "Subject", "Body");
    return CMessageTemplateList(std::move(templates), kind);
}

using TemplateEditor = HostTest;

TEST_F(TemplateEditor, TheWindowShowsTheTemplateAndWhetherItMayGo)
{
    EXPECT_NE(LaunchSendFormTemplateEditor(MainWindow(), 10, 20, 300, 200), nullptr);

    CMessageTemplateData data("Reminder", "Please pay", "Dear customer", 12, 1);
    std::string caller = "from preferences";
    struct Case
    {
        int templates;
        LONG kind;
        bool removable;
    };
    // Only a single template in a list of kind 2 may not be removed. A second template, or kind 3,
    // makes it removable, and so does an empty list of kind 2, so the rule is "exactly one" and
    // not "fewer than two".
    for (const auto& [count, kind, removable] :
         {Case{1, 2, false}, Case{2, 2, true}, Case{1, 3, true}, Case{0, 2, true}})
    {
        CMessageTemplateList list = ListOf(count, kind);
        SetTemplateData(&data, &list, caller);
        const STemplateData& shown = *The<Mail>().templateShown;
        EXPECT_EQ(shown.removable, removable) << count << " of kind " << kind;
        EXPECT_EQ(shown.isDefault, 1);
        EXPECT_EQ(shown.caller, "from preferences");
        EXPECT_EQ(shown.name, "Reminder");
        EXPECT_EQ(shown.subject, "Please pay");
        EXPECT_EQ(shown.body, "Dear customer");
    }
    EXPECT_TRUE(IsRegistered(kCommandSlot));
}

TEST_F(TemplateEditor, EveryCommandWritesTheEditsIntoTheTemplateBeforeTheListActs)
{
    CMessageTemplateData data("Reminder", "Please pay", "Dear customer");
    CMessageTemplateList list = ListOf(2, 3);
    std::string caller;
    SetTemplateData(&data, &list, caller);
    // The bridge works on its own copy of the list: the host's may go.
    list = CMessageTemplateList();

    The<Mail>().templateEdited = {.isDefault = 1, .name = "Gentle", .subject = "A reminder", .body = "Hello"};
    std::vector<std::string> seen;
    // The hook reads the template at the moment the list is called. Checking after the callback
    // would not prove the order, as edits written too late would look the same.
    OnCall("CMessageTemplateList::HandleTemplateEditorData", [&](const Values&) {
        seen = {data.GetTemplateName().c_str(), data.GetSubjectLine().c_str(), data.GetBodyText().c_str(),
                std::to_string(data.IsDefault())};
        return Values{};
    });
    // Both numbers reach the list unchanged, along with its kind 3, so the bridge does not filter
    // commands by value.
    for (const int command : {3, 99})
    {
        // Cleared so that the second round cannot pass on values captured in the first.
        seen.clear();
        CallBack(kCommandSlot, command);
        EXPECT_THAT(seen, ElementsAre("Gentle", "A reminder", "Hello", "1")) << command;
        EXPECT_THAT(LastCallTo("CMessageTemplateList::HandleTemplateEditorData"),
                    ElementsAre(std::to_string(command), "3"));
    }
}

// The host may open the window before it has a template to show: the window is empty and commands still reach the
// list that was given last.
TEST_F(TemplateEditor, WithoutATemplateTheWindowIsEmptyAndCommandsStillReachTheList)
{
    CMessageTemplateData data("Reminder", "Please pay", "Dear customer");
    CMessageTemplateList list = ListOf(1, 3);
    std::string caller = "from preferences";
    SetTemplateData(&data, &list, caller);
    // The null call drops the template but keeps the earlier list, which is why the command below
    // still arrives with kind 3.
    SetTemplateData(nullptr, nullptr, caller);
    const STemplateData& shown = *The<Mail>().templateShown;
    EXPECT_EQ(shown.name, "");
    EXPECT_EQ(shown.isDefault, 0);
    EXPECT_EQ(shown.caller, "from preferences");
    // With no list given, the window falls back to removable.
    EXPECT_TRUE(shown.removable);

    // The edits are set so that a write through the old template pointer would be noticed: the
    // name must remain "Reminder".
    The<Mail>().templateEdited = {.isDefault = 1, .name = "Gentle"};
    CallBack(kCommandSlot, 4);
    EXPECT_THAT(LastCallTo("CMessageTemplateList::HandleTemplateEditorData"), ElementsAre("4", "3"));
    EXPECT_STREQ(data.GetTemplateName().c_str(), "Reminder");
}

// The template and list are locals that live until the command returns, which the bridge needs
// because it writes the edits through the template pointer.
void EditOnce()
{
    CMessageTemplateData data("Reminder", "Please pay", "Dear customer");
    CMessageTemplateList list = ListOf(1, 2);
    std::string caller;
    LaunchSendFormTemplateEditor(MainWindow(), 0, 0, 300, 200);
    SetTemplateData(&data, &list, caller);
    CallBack(kCommandSlot, 1);
}

} // namespace

FAULT_SWEEP(TemplateEditor, {.name = "Edit", .act = EditOnce, .mayThrow = true});
