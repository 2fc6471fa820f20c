// The send-forms outbox window: its rows come from the host's outbox, and its edits go back into the messages before
// the host's view carries out a command.

#include "platform/host/FeatureServicesLib/EInvoiceManager.h"
#include "platform/host/FeatureServicesLib/EmailFlows.h"
#include "platform/host/FeatureServicesLib/MailMessage.h"
#include "platform/host/FeatureServicesLib/SendFormsMessageHelper.h"
#include "platform/host/FeatureServicesLib/TransactionMessage.h"
#include "platform/host/FormsLib/MessageBoxes.h"
#include "platform/host/ShellWindowLib/Instance.h"
#include "src/email/editor/AttachedFiles.h"
#include "src/email/editor/TemplateChoices.h"
#include "src/email/sendforms/EmailMethod.h"
#include "src/email/sendforms/OutboxRows.h"
#include "src/foundation/FrontForm.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "tessara/email.h"

namespace {

constexpr int kSendCommand = 3;
constexpr int kPassThroughCommand = 12;
constexpr int kFirstSortColumn = 17335;
constexpr int kLastSortColumn = 17339;
constexpr int kOpenAttachmentField = 32;
constexpr int kNameField = 0;
constexpr int kEmptyContentMessage = 12100;

// The host's, set by the host; the bridge owns neither.
CMessageOutBox* gOutbox = nullptr;
// May be null, in which case a command gives 0 and a name change gives -1.
CMessageOutBoxView* gView = nullptr;
// The rows last given to the window or last read back from it; either step replaces them all.
std::vector<SSendFormData> gRows;
// The row that the group flow's window last acted on.
int gGroupRow = 0;

bool GroupFlow()
{
    return DLPGroupEmailStateHandler::IsDLPGroupEmailFlowEnabled();
}

// The view that drives the front window's form.
int SortFormByColID(int column)
{
    const HWND front = WMFrontWindow();
    if (!front)
        return 0;
    // The front window may belong to something other than an outbox view; that is logged and
    // nothing is sorted. The answer is 0 in each case.
    if (auto* view = ObjectOf<CMessageOutBoxView>(RecordOf(front)))
        view->SortMessageOutBoxByColID(static_cast<short>(column));
    else
        LogError("Failed to get binded class for send forms!!!");
    return 0;
}

// In the group flow a message is not sent without a subject and a body.
bool ContentMissing(const SSendFormData& row)
{
    // An unselected row may lack both without stopping the send. Only text of no length counts as
    // missing, so a subject of one space passes.
    return row.selected && (row.mail.body.empty() || row.mail.subject.empty());
}

void ShowGroupContentMissing()
{
    MessageContextContainer(0, Util::SourceContext())
        .MorvMSG_MessageOHTML(GetMorvWinInstance(), nullptr, MessageIcon::Warning, MessageButtons::Ok,
                              kEmptyContentMessage, "Email content",
                              "One or more emails don't have subject or body content. <br> Review your emails and "
                              "try again.");
}

// A plain-text invoice that is paid online carries its payment link in the body.
void AddPaymentLink(CMailMessage& message, std::string& body)
{
    // Only the first attachment is looked at; when it is not a transaction the cast gives null and
    // no link is added.
    const auto attachments = message.GetAttachmentList();
    auto* form = attachments.empty() ? nullptr : dynamic_cast<CTransactionMessage*>(attachments.front());
    if (form && message.m_isEInvoice && CEInvoiceManager::IsEmailTextFormatPlainTextForInvoice(form) &&
        !OutboxKeepsHtml())
        message.AddEInvoiceLinkToCoverletter(form, body, message.m_eInvoiceLink);
}

void WriteBack(CMailMessage& message, const SSendFormData& row, int command)
{
    const SSendFormMailData& mail = row.mail;
    // The window's values replace the message's own, empty ones included, so a field that the user
    // cleared is cleared in the message too.
    message.SetFromAddress(mail.from, {});
    message.SetTOAddress(mail.to, {});
    message.SetSubjectLine(mail.subject);
    message.SetCustomerMainEmailAddress(mail.customerMainEmail, {});

    // The link goes into a copy, so the row keeps the body as the window gave it.
    std::string body = mail.body;
    // Other commands write the body without the link. Otherwise it would become part of the cover
    // letter, from which later rows are built, and a send would add it again.
    if (command == kSendCommand && !isCombineMultipleEmailsEnabled() && !GroupFlow())
        AddPaymentLink(message, body);
    message.SetCoverLetter(body);

    message.SetBccAddresses(mail.bcc, {});
    message.SetCCAddresses(mail.cc, {});
    // The list is replaced as a whole, so a file that was taken off in the window leaves the
    // message too.
    message.m_attachedFiles = FromWindow(mail.attachedFiles);
    message.SetReturnReceipt(mail.windowFlag);

    // Rows of the group flow are built without templates, so there are none to put back.
    if (GroupFlow())
        message.m_templates.clear();
    else
        RefillTemplates(message, mail.templates, mail.chosenTemplate);
}

int RunCommand(int row, int command)
{
    return gView ? gView->Process_Cmd(row, command) : 0;
}

// Each row names its message by its index in the outbox: rows are not listed for every message.
int WriteBackAndRun(int row, int command)
{
    // Needs gOutbox to be set, which the command handler has tested. The window's rows replace the
    // stored ones, since the edits live in the window until now.
    gRows = MorvSendFormInterop::GetMailMessage();
    for (const SSendFormData& edited : gRows)
    {
        CMailMessage* message = gOutbox->GetItem(edited.rowIndex);
        if (!message)
        {
            LogError("The mail message list is empty");
            continue;
        }
        // One message without content stops the whole send; the rows before it keep their edits.
        if (GroupFlow() && command == kSendCommand && ContentMissing(edited))
        {
            // The view does not get the command at all: 0 goes back and nothing is sent, not even
            // the rows that were complete.
            ShowGroupContentMissing();
            return 0;
        }
        WriteBack(*message, edited, command);
        // Tracking follows the write-back, so it sees the message as edited, and it covers only
        // messages that the view has in its send set.
        if (command == kSendCommand && gView && gView->IsInSendSet(edited.rowIndex))
        {
            SendFormsMessageHelper::TrackingForMultipleCustomerContacts(message, false);
            SendFormsMessageHelper::TrackingForEmailEnhancementUsability(message);
        }
    }
    // The view runs the command after the last row is written back, so it acts on the edited
    // messages.
    return RunCommand(row, command);
}

int OnMorvSendFormCmd(int row, int command, int writeBack)
{
    return Guarded(0, "Unable to carry out the send-forms command", [&] {
        // Remembered before the command is sorted out, because a later change of name reports no
        // row of its own and uses this one.
        if (GroupFlow())
            gGroupRow = row;
        // Neither this command nor a sort needs the outbox, so both come before the test for it.
        if (command == kPassThroughCommand)
            return RunCommand(row, command);
        // The range includes both ends: the five ids 17335 to 17339 ask for a sort, and the id
        // itself is passed on as the column.
        if (command >= kFirstSortColumn && command <= kLastSortColumn)
            return SortFormByColID(command);
        if (!gOutbox)
            return -1;
        // The caller says whether there are edits to save; with 0 the messages stay as they are
        // and the view acts at once.
        if (writeBack == 0)
            return RunCommand(row, command);
        return WriteBackAndRun(row, command);
    });
}

int OnSendFormUpdateNameCommand(int field, wchar_t* text)
{
    return Guarded(-1, "Unable to change the name on the send form", [&] {
        const Util::TString name(ToNarrow(text));
        if (!gView)
            return -1;
        // For this field the text names an attachment to open. No name changes, so the answer is
        // -1 as it is without a view.
        if (field == kOpenAttachmentField)
        {
            gView->OnDoubleClickAttachment(name);
            return -1;
        }
        const int result = gView->UpdateNameInfoForField(field, name);
        // The host's view takes the new name first; then the window's e-mail column is updated in
        // the row of the last command.
        if (GroupFlow() && field == kNameField)
            MorvSendFormInterop::updateEmailColumnForDLP(gGroupRow, name);
        return result;
    });
}

int OnSendFormUpdateNameForGroupCommand(int field, wchar_t* first, wchar_t* second)
{
    return Guarded(-1, "Unable to change the group's name on the send form", [&] {
        const Util::TString one(ToNarrow(first));
        if (!gView)
            return -1;
        if (field == kOpenAttachmentField)
        {
            gView->OnDoubleClickGroupAttachment(one);
            return -1;
        }
        return gView->UpdateNameInfoForFieldForGroup(field, one, Util::TString(ToNarrow(second)));
    });
}

HWND LaunchSendForm(HWND parent, int x, int y, int width, int height, bool reminder, bool group)
{
    return Guarded<HWND>(nullptr, "Unable to open the send-forms window",
                         [&] { return MorvSendFormInterop::Launch(parent, x, y, width, height, reminder, group); });
}

} // namespace

TESSARA_EXPORT void SetSendFormData(CMessageOutBox* outbox, double value)
{
    Guarded("Unable to fill the send-forms window", [&] {
        gOutbox = outbox;
        gRows.clear();
        // A null outbox detaches the window's data: the old rows are gone, and commands that need
        // the outbox give -1 from then on.
        if (!outbox)
            return;
        // Commands are switched off while the rows are built and handed over, so none can arrive
        // in between and write old rows back. They are switched on again once the window has the
        // new rows.
        MorvSendFormInterop::RegisterMorvCmdCallback(nullptr);
        // The view must have been set by now, because the normal flow lists nothing without one.
        gRows = BuildOutboxRows(*outbox, gView);
        MorvSendFormInterop::SetMailMessage(gRows, value);
        MorvSendFormInterop::RegisterMorvCmdCallback(OnMorvSendFormCmd);
        MorvSendFormInterop::RegisterMorvUpdateNameCmdCallback(OnSendFormUpdateNameCommand);
        MorvSendFormInterop::RegisterMorvUpdateNameCmdForGroupCallback(OnSendFormUpdateNameForGroupCommand);
    });
}

TESSARA_EXPORT void SetMessageOutBoxView(CMessageOutBoxView* view)
{
    // Only the pointer is kept, so the caller must pass null or another view before this one is
    // destroyed.
    gView = view;
}

TESSARA_EXPORT HWND LaunchMorvSendForm(HWND parent, int x, int y, int width, int height)
{
    return LaunchSendForm(parent, x, y, width, height, false, false);
}

TESSARA_EXPORT HWND LaunchMorvSendReminder(HWND parent, int x, int y, int width, int height)
{
    return LaunchSendForm(parent, x, y, width, height, true, false);
}

TESSARA_EXPORT HWND LaunchMorvSendDLPEMail(HWND parent, int x, int y, int width, int height)
{
    return LaunchSendForm(parent, x, y, width, height, false, true);
}

TESSARA_EXPORT void GetSendFormsFtuRect(int which, CRect* rect)
{
    Guarded("Unable to place the send-forms hint", [&] { MorvSendFormInterop::GetSendFormsFtuRect(which, rect); });
}

TESSARA_EXPORT bool canShowFTUforCMEFeature()
{
    // A failure gives false, the same as a hint that may not be shown.
    return Guarded(false, "Unable to ask about the combine-mails hint",
                   [] { return MorvSendFormInterop::canShowFTUforCMEFeature(); });
}
