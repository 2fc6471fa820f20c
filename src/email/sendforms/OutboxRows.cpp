/*
 * Turns the outbox into rows for the window and changes the messages on the way. In the normal
 * flow a message with a form is prepared, marked in the view if asked, given its contacts,
 * templates, sender and files, and then read into a row; the group flow takes a shorter path
 * without forms, templates or files. One Sending object serves the whole run, so the rows agree on
 * method and proposed sender. A row carries its message's outbox index, which later leads the
 * window's edits back to that message.
 */
#include "src/email/sendforms/OutboxRows.h"

#include "platform/host/AppServicesLib/System.h"
#include "platform/host/FeatureServicesLib/EmailFlows.h"
#include "platform/host/FeatureServicesLib/MailMessage.h"
#include "platform/host/FeatureServicesLib/SendFormsMessageHelper.h"
#include "src/email/editor/AttachedFiles.h"
#include "src/email/editor/TemplateChoices.h"
#include "src/email/sendforms/EmailMethod.h"
#include "src/foundation/Text.h"
#include "tessara/email.h"

#include <array>
#include <utility>

namespace {

constexpr int kFormKindKeepingFiles = 18;

std::string Text(const Util::TString& text)
{
    return std::string(TextView(text));
}

const char* FormWord(int kind)
{
    using A = CAttachmentMessage;
    // The count must match the pairs. A larger one would compile, but the spare slots would hold
    // code 0 with a null word, which a form of kind 0 would then find.
    static constexpr std::array<std::pair<int, const char*>, 11> kWords{{
        {A::kFormType_Invoice, A::kFormWord_Invoice},
        {A::kFormType_Estimate, A::kFormWord_Estimate},
        {A::kFormType_Statement, A::kFormWord_Statement},
        {A::kFormType_SalesOrder, A::kFormWord_SalesOrder},
        {A::kFormType_CashReceipt, A::kFormWord_CashReceipt},
        {A::kFormType_CreditMemo, A::kFormWord_CreditMemo},
        {A::kFormType_PurchaseOrder, A::kFormWord_PurchaseOrder},
        {A::kFormType_Report, A::kFormWord_Report},
        {A::kFormType_Paystub, A::kFormWord_Paystub},
        {A::kFormType_PayReceipt, A::kFormWord_PayReceipt},
        {A::kFormType_BillPay, A::kFormWord_BillPay},
    }};
    for (const auto& [code, word] : kWords)
        if (code == kind)
            return word;
    // A kind outside the table gives an empty word rather than null, so the result can go into the
    // row untested.
    return "";
}

// What every flow shares: the sender that the view proposes, and the method's say on choosing one.
struct Sending
{
    // The method is asked once here and kept. Under MAPI, or without a view, the proposed sender
    // stays empty.
    Sending(CMessageOutBoxView* view) : view(view), mapi(IsMapiPreferred())
    {
        if (view && !mapi)
            defaultFrom = view->GetDefWebMailFromAddress();
    }

    // The sender that goes on each message, before its row is read.
    void ProposeSender(CMailMessage& message) const
    {
        // With no proposed sender, or under MAPI, the message keeps the sender that it had.
        if (defaultFrom.Length() != 0 && !mapi)
            message.SetFromAddress(defaultFrom, {});
    }

    std::vector<std::string> FromChoices() const
    {
        std::vector<std::string> choices;
        if (view && !mapi)
            for (const Util::TString& address : view->GetFromList())
                choices.push_back(Text(address));
        return choices;
    }

    // Not owned. It may be null in the group flow, while NormalRow uses it untested and so needs a
    // run with a view.
    CMessageOutBoxView* view;
    bool mapi;
    Util::TString defaultFrom;
};

void FillAddresses(SSendFormMailData& mail, const CMailMessage& message)
{
    mail.from = Text(message.GetFromAddress());
    mail.to = Text(message.GetTOAddress());
    mail.subject = Text(message.GetSubjectLine());
    mail.body = Text(message.GetCoverLetter());
    // Only the row's copy is converted; the message keeps its cover letter until the window's
    // edits are written back.
    ConvertOutboxBody(mail.body);
    mail.bcc = Text(message.GetBccAddresses());
    mail.cc = Text(message.GetCCAddresses());
    mail.alternateAddress = Text(message.GetAlternateAddress());
}

// The receiver's name, and when it is a job that goes with its customer's mails, the whole path and the customer.
void FillReceiver(SSendFormData& row, const CAttachmentMessage& form)
{
    const CName receiver(form.GetReceiverRecNum());
    row.name = receiver.GetName();
    // A receiver at level 0, or any receiver while mails are not combined, is shown by its plain
    // name and gets no parent customer.
    if (receiver.GetSubLevel() == 0 || !isCombineMultipleEmailsEnabled())
        return;
    CName top = receiver;
    // Climbs until level 0 is reached: where each parent is one level up, a job at level 2 takes
    // two steps.
    while (top.GetSubLevel() > 0)
        top = top.GetParent();
    row.parentCustomer = top.GetName();
    row.name = receiver.GetQualifiedName();
}

void FillForm(SSendFormData& row, CAttachmentMessage& form)
{
    const int kind = form.GetFormType();
    row.formKind = FormWord(kind);
    // Details are loaded before the reference, date and amount are read, so that the row shows the
    // form as it stands after loading.
    if (kind == CAttachmentMessage::kFormType_Invoice || kind == CAttachmentMessage::kFormType_Statement)
        form.LoadFormDetails();
    row.reference = Text(form.GetReferenceText());
    char date[kDateTextSize];
    row.date = DateToString(date, form.GetDate(), kFourDigitYear);
    FillReceiver(row, form);
    char amount[kMoneyTextSize];
    const CName receiver(form.GetReceiverRecNum());
    // The amount is written in the format of the receiver's own currency.
    row.amount = Money2StrWithCurrencyFormat(amount, form.GetAmount(), 0x2400, receiver.GetCurrency().GetFormat());
    row.sendMethod = "Email";
}

// Reports keep the files that they have; other forms gather theirs afresh.
void GatherFiles(CMailMessage& message, int kind)
{
    if (kind != kFormKindKeepingFiles && kind != CAttachmentMessage::kFormType_Report)
    {
        message.m_attachedFiles.clear();
        message.GetAttachedTxnsFiles();
        message.GetAttachedDocsFromTxnContext();
    }
    message.GetAttachedDocsFromTxnContext();
}

SSendFormData NormalRow(CMailMessage& message, int index, const Sending& sending, bool shared)
{
    CMessageOutBoxView& view = *sending.view;
    // The list must not be empty; BuildOutboxRows passes over messages without a form before
    // coming here.
    CAttachmentMessage& form = *message.GetAttachmentList().front();
    message.PrepareForOutbox(true);
    // Marking comes before the send set is read for the row's selected flag, so the row shows the
    // state after marking.
    if (view.m_markRows)
    {
        if (view.GetAttachmentType() == 1)
            view.ToggleSendStatus(index, true, shared);
        else
            view.UpdateSendSet(index, shared);
    }

    SSendFormData row;
    FillForm(row, form);
    row.selected = view.IsInSendSet(index);

    // The address check, the choice of contacts and the templates may change the message, so they
    // run before FillAddresses copies it into the row.
    message.CheckEmailAddrs();
    if (SendFormsMessageHelper::IsChooseFromMutipleCustomerContactEnble())
        message.ChooseFromMultipleCustomerContacts();
    if (view.m_markRows && !ReminderEmailStateHandler::IsReminderEmailFlowEnabled())
        message.ApplyAllMessageTemplates(0);
    // The converter is handed over so that template bodies can follow the same HTML rule as the
    // mail's own body.
    const std::vector<SMessageTemplate> templates = TemplateChoices(message, ConvertOutboxBody);
    sending.ProposeSender(message);

    SSendFormMailData& mail = row.mail;
    FillAddresses(mail, message);
    mail.customerMainEmail = Text(message.GetCustomerMainEmailAddress());
    mail.chosenTemplate = 0;
    mail.windowFlag = false;
    mail.fromChoices = sending.FromChoices();
    row.rowIndex = index;

    GatherFiles(message, form.GetFormType());
    mail.attachedFiles = ToWindow(message.m_attachedFiles);
    mail.eInvoiceLink = message.m_eInvoiceLink;
    mail.templates = templates;
    mail.messageFlag = message.m_isEInvoice;
    return row;
}

SSendFormData GroupRow(CMailMessage& message, int index, const Sending& sending)
{
    message.PrepareForOutbox(true);
    SSendFormData row;
    // Without a view the row is listed as not selected.
    row.selected = sending.view && sending.view->IsInSendSet(index);
    message.CheckEmailAddrs();
    sending.ProposeSender(message);
    FillAddresses(row.mail, message);
    row.name = message.GetReceiverEntity().GetName();
    row.emailColumn = Text(message.GetTOAddress());
    row.mail.fromChoices = sending.FromChoices();
    row.rowIndex = index;
    return row;
}

} // namespace

std::vector<SSendFormData> BuildOutboxRows(CMessageOutBox& outbox, CMessageOutBoxView* view)
{
    std::vector<SSendFormData> rows;
    if (DLPGroupEmailStateHandler::IsDLPGroupEmailFlowEnabled())
    {
        const Sending sending(view);
        // The whole outbox is marked before the first row is built, so a row does not depend on
        // marking still to come.
        if (view && view->m_markRows)
            for (int index = 0; index < outbox.GetItemCount(); ++index)
                view->UpdateSendSet(index, false);
        for (int index = 0; index < outbox.GetItemCount(); ++index)
            if (CMailMessage* message = outbox.GetItem(index))
                rows.push_back(GroupRow(*message, index, sending));
        return rows;
    }

    if (!view)
        return rows;
    const Sending sending(view);
    const bool shared = MultiUserMode() || IsServerMode(0) || AnySDKApps();
    // The view may change the outbox as it marks a row, so its size is read again each time.
    for (int index = 0; index < outbox.GetItemCount(); ++index)
    {
        CMailMessage* message = outbox.GetItem(index);
        // Passed-over messages leave gaps in the indexes: if message 1 of 0, 1 and 2 has no form,
        // the two rows carry 0 and 2.
        if (message && !message->GetAttachmentList().empty())
            rows.push_back(NormalRow(*message, index, sending, shared));
    }
    return rows;
}
