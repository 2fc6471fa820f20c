#include "platform/interop/MailEditor.h"
#include "platform/host/FeatureServicesLib/EInvoiceManager.h"
#include "platform/host/FeatureServicesLib/SendFormsMessageHelper.h"
#include "platform/host/FeatureServicesLib/TransactionMessage.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/windows/Files.h"
#include "src/email/editor/HtmlBody.h"
#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/tracking/Tracking.h"
#include "tessara/email.h"

#include <algorithm>

namespace {

constexpr ULONG kPdfPreviewEvent = 167;
constexpr int kSendCommand = 2;
constexpr int kFormTypeKeepingFiles = 18;

// Both the host's, set by the host before the editor needs them.
CMailMessage* gMailMessage = nullptr;
CMessageView* gMessageView = nullptr;

std::string Narrow(const Util::TString& text)
{
    return std::string(text.c_str(), text.Length());
}

std::vector<SAttachedFile> ToEditor(const std::vector<MailAttachedFile>& files)
{
    std::vector<SAttachedFile> copies;
    for (const auto& file : files)
        copies.push_back({file.number, file.path});
    return copies;
}

std::vector<MailAttachedFile> FromEditor(const std::vector<SAttachedFile>& files)
{
    std::vector<MailAttachedFile> copies;
    for (const auto& file : files)
        copies.push_back({file.number, file.path});
    return copies;
}

// The name of the message's template, or of the company's first when it has none.
Util::TString CurrentTemplateName(const CMailMessage& message)
{
    Util::TString name = message.GetMessageTemplateName();
    if (name.Length() == 0)
    {
        const std::unique_ptr<CMessageTemplateList> templates(CMailMessage::GetMessageTemplates());
        if (CMessageTemplateData* first = templates ? templates->GetTemplateByPosition(0) : nullptr)
            name = first->GetTemplateName();
    }
    return name;
}

// The message's templates with its own first. When the message no longer matches it, a marked entry with the
// message's own subject and cover letter comes before it: "[Modified]", or "[Deleted]" when the template is gone.
std::vector<SMessageTemplate> TemplateChoices(const CMailMessage& message)
{
    const bool hadName = message.GetMessageTemplateName().Length() != 0;
    const Util::TString current = CurrentTemplateName(message);
    const std::string subject = Narrow(message.GetSubjectLine());
    const std::string coverLetter = Narrow(message.GetCoverLetter());

    std::vector<SMessageTemplate> choices;
    bool found = false;
    bool modified = false;
    for (const MailTemplateRecord& record : message.m_templates)
    {
        SMessageTemplate entry{Narrow(record.name), Narrow(record.subject), Narrow(record.body)};
        ConvertHtmlBodyToPlainText(entry.body);
        if (record.name != current)
        {
            choices.push_back(std::move(entry));
            continue;
        }
        found = true;
        modified = hadName && record.timeStamp > message.GetEmailModifiedTimeStamp();
        if (subject == entry.subject && coverLetter == entry.body)
            modified = false;
        choices.insert(choices.begin(), std::move(entry));
    }
    if (!found || modified)
    {
        const Util::TString marked = Formatted(found ? "%s [Modified]" : "%s [Deleted]", current.c_str());
        choices.insert(choices.begin(), {Narrow(marked), subject, coverLetter});
    }
    return choices;
}

// The template's name without the mark that the list gave it.
Util::TString Unmarked(const std::string& name)
{
    for (const std::string_view mark : {" [Modified]", " [Deleted]"})
        if (const auto at = name.find(mark); at != name.npos)
            return name.substr(0, at);
    return name;
}

SMailMessage EditorRecord(CMailMessage& message, std::vector<std::string>& texts, bool flag, double number,
                          bool secondFlag)
{
    SMailMessage record;
    record.from = Narrow(message.GetFromAddress());
    record.to = Narrow(message.GetTOAddress());
    record.cc = Narrow(message.GetCCAddresses());
    record.bcc = Narrow(message.GetBccAddresses());
    record.subject = Narrow(message.GetSubjectLine());
    record.body = Narrow(message.GetCoverLetter());
    ConvertHtmlBodyToPlainText(record.body);
    record.alternateAddress = Narrow(message.GetAlternateAddress());

    const auto attachments = message.GetAttachmentList();
    CAttachmentMessage* const first = attachments.empty() ? nullptr : attachments.front();
    auto* const form = dynamic_cast<CTransactionMessage*>(first);
    if (form)
    {
        if (message.m_isEInvoice && CEInvoiceManager::IsEmailTextFormatPlainTextForInvoice(form))
            message.AddEInvoiceLinkToCoverletter(form, record.body, message.m_eInvoiceLink);
        char amount[kMoneyTextSize];
        record.amount = Money2Str(amount, form->GetAmount(), 0);
        record.reference = Narrow(form->GetReferenceText());
        if (const PrefsTag* preferences = PrefGetPrefHandle())
            record.companyName = Narrow(preferences->GetCompanyName());
    }
    if (first)
        record.attachmentFlag = first->IsSentAsPDF();
    if (form && first->GetFormType() == CAttachmentMessage::kFormType_Invoice)
        record.eInvoicePaymentInfo = message.GetEInvoicePaymentInfoForEmailUI(form);

    record.texts = texts;
    record.attachedFiles = ToEditor(message.m_attachedFiles);
    record.templates = TemplateChoices(message);
    record.canAttachForm = first && first->GetFormType() == kFormTypeKeepingFiles ? false : flag;
    record.enabled = true;
    record.number = number;
    record.messageFlag = false;
    record.selectedTemplate = 0;
    record.secondFlag = secondFlag;
    return record;
}

void WriteBack(CMailMessage& message, const SMailMessage& record)
{
    message.SetFromAddress(record.from, {});
    message.SetTOAddress(record.to, {});
    message.SetCCAddresses(record.cc, {});
    message.SetBccAddresses(record.bcc, {});
    message.SetReturnReceipt(record.messageFlag);
    message.SetSubjectLine(record.subject);
    message.SetCoverLetter(record.body);
    message.m_attachedFiles = FromEditor(record.attachedFiles);
    message.SetAlternateAddress(record.alternateAddress);

    // The editor knows nothing of when a template changed.
    message.m_templates.clear();
    for (const SMessageTemplate& choice : record.templates)
        message.m_templates.push_back({choice.name, choice.subject, choice.body, 0});
    const auto selected = static_cast<std::size_t>(record.selectedTemplate);
    if (record.selectedTemplate >= 0 && selected < record.templates.size())
        message.SetMessageTemplateName(Unmarked(record.templates[selected].name));
}

void OnMailEditorCommand(int code, wchar_t* text)
{
    Guarded(Complaint("Unable to carry out the mail editor's command"), [&] {
        const Util::TString command(ToNarrow(text));
        const SMailMessage record = MorvMailEditor::GetMailMessage();
        if (gMailMessage)
        {
            WriteBack(*gMailMessage, record);
            if (code == kSendCommand)
            {
                SendFormsMessageHelper::TrackingForMultipleCustomerContacts(gMailMessage, true);
                SendFormsMessageHelper::TrackingForEmailEnhancementUsability(gMailMessage);
                if (SendFormsMessageHelper::IsDefaultTxnEmailFromContactsEnabled())
                    gMailMessage->ProcessNewEmailsInToField(gMailMessage->GetTOAddress());
            }
        }
        if (gMessageView)
            gMessageView->Helper_Cmd(code, command);
    });
}

} // namespace

TESSARA_EXPORT HWND LaunchMorvMailEdit(HWND parent, int x, int y, int width, int height)
{
    return Guarded<HWND>(nullptr, "Unable to open the mail editor",
                         [&] { return MorvMailEditor::Launch(parent, x, y, width, height); });
}

TESSARA_EXPORT void SetMailData(CMailMessage* message, std::vector<std::string>& texts, bool flag, double number,
                                bool secondFlag)
{
    Guarded("Unable to fill the mail editor", [&] {
        gMailMessage = message;
        if (!message)
            return;
        MorvMailEditor::SetMailMessage(EditorRecord(*message, texts, flag, number, secondFlag));
        MorvMailEditor::RegisterMorvCmdCallback(OnMailEditorCommand);
    });
}

TESSARA_EXPORT void SetMailMessageView(CMessageView* view)
{
    gMessageView = view;
}

TESSARA_EXPORT char* CreatePDF()
{
    return Guarded<char*>(nullptr, "Unable to preview the attachment",
                          [] { return gMessageView ? LocalCopy(gMessageView->PreviewAttachment()) : nullptr; });
}

TESSARA_EXPORT void DeleteDirectory(Util::TString path)
{
    Guarded("Unable to delete the folder", [&] {
        const DWORD attributes = GetFileAttributesA(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
            return;
        WIN32_FIND_DATAA found{};
        {
            const Owner<FileHandle, FindClose, INVALID_HANDLE_VALUE> search(
                FindFirstFileA((path + "\\*.*").c_str(), &found));
            for (bool more = bool(search); more; more = FindNextFileA(search.Get(), &found))
            {
                const std::string_view name = found.cFileName;
                // The folder's own entry and its parent's are not its contents; sub-folders stay.
                if (name == "." || name == "..")
                    continue;
                const Util::TString entry = name.empty() ? path + "\\" : path + "\\" + found.cFileName;
                SetFileAttributesA(entry.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(entry.c_str());
            }
        }
        if (!RemoveDirectoryA(path.c_str()))
            LogInfo("Failed to delete directory: %s", path);
    });
}

TESSARA_EXPORT void TrackPDFPreviewEvents(const char* text)
{
    Guarded("Unable to track the PDF preview", [&] {
        if (text)
            TrackText(kPdfPreviewEvent, text);
    });
}

TESSARA_EXPORT bool IsChooseFromMutipleCustomerContactEnble()
{
    return Guarded(false, "Unable to read the multiple-contacts setting",
                   [] { return SendFormsMessageHelper::IsChooseFromMutipleCustomerContactEnble(); });
}

TESSARA_EXPORT bool IsEmailEnhancementUsabilityEnabled()
{
    return Guarded(false, "Unable to read the e-mail enhancement setting",
                   [] { return SendFormsMessageHelper::IsEmailEnhancementUsabilityEnabled(); });
}
