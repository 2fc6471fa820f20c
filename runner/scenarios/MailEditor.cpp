// The mail editor: the host makes the message of an invoice, the editor shows it with the company's templates, the
// user changes the subject and sends, and the message carries the change.

#include "runner/Scenario.h"
#include "standin/control/Mail.h"
#include "standin/control/Transactions.h"
#include "standin/control/Windows.h"
#include "tessara/email.h"

#include <algorithm>

using namespace runner;
using namespace standin;

namespace {

constexpr int kSend = 2;

ULONG FirstInvoice()
{
    // The key pairs a record number with a transaction type. The first invoice in the map's order
    // is taken, and 0 means there is none.
    for (const auto& [key, record] : AllTransactions())
        if (key.second == TViewType::Invoice)
            return key.first;
    return 0;
}

std::string OneLine(std::string text)
{
    // Line breaks become slashes, so that the body fits in one table cell.
    std::replace(text.begin(), text.end(), '\n', '/');
    return text;
}

void PlayMailEditor()
{
    const ULONG invoice = FirstInvoice();
    Require(invoice != 0, "an invoice in the sample company");
    The<Mail>().templates = {{"Invoice", "Your invoice", "Dear customer,<br>please find your invoice attached.", 0},
                             {"Reminder", "A friendly reminder", "Your invoice is now due.", 0}};
    // The pointer owns the message, which has to outlive the editor's use of it through
    // message.get().
    const std::unique_ptr<CMailMessage> message(CMailMessage::Create({invoice}, 0));
    Require(message != nullptr, "the host's message of the invoice");

    CMessageView view;
    Require(BRIDGE(LaunchMorvMailEdit)(MainWindow(), 0, 0, 720, 560), "the mail editor's window");
    // The bridge is given the address of a local view, which is why it is set back to null before
    // the function ends.
    BRIDGE(SetMailMessageView)(&view);
    std::vector<std::string> texts;
    BRIDGE(SetMailData)(message.get(), texts, true, 0, false);
    Require(The<Mail>().shown.has_value(), "the editor to be given the message");
    const SMailMessage& shown = *The<Mail>().shown;
    Say("The editor shows:");
    PrintTable({"Field", "Text"}, {{"From", shown.from},
                                   {"To", shown.to},
                                   {"Subject", shown.subject},
                                   {"Body", OneLine(shown.body)},
                                   {"Amount", shown.amount},
                                   {"Reference", shown.reference}});
    std::vector<Texts> templates;
    for (const SMessageTemplate& choice : shown.templates)
        templates.push_back({choice.name, choice.subject});
    PrintTable({"Template", "Subject"}, templates);

    SMailMessage& edited = The<Mail>().edited;
    // The edit starts as a full copy of what was shown, so the subject is the one field that
    // differs when the message is sent.
    edited = shown;
    edited.subject = "Your invoice, as promised";
    // Plays the user's click on send; the bridge's registered callback does the work checked
    // below.
    CallBack("MorvMailEditor::RegisterMorvCmdCallback", kSend, "send");
    Require(message->GetSubjectLine() == edited.subject, "the edited subject in the host's message");
    Say("The user changes the subject and sends; the message now reads \"" +
        std::string(message->GetSubjectLine().c_str()) + "\" from template " +
        message->GetMessageTemplateName().c_str() + ", and the view carries the command out.");
    Require(CallCount("CMessageView::Helper_Cmd") == 1, "the view to carry out the command");
    BRIDGE(SetMailMessageView)(nullptr);
}

const Scenario kMailEditor("maileditor", PlayMailEditor);

} // namespace
