/*
 * Carries a message between the host and the managed editor window. SetMailData remembers the
 * message, copies it into a record for the window and registers the command callback; each command
 * then brings the edited record back, writes it into the message and passes the command to the
 * message view. The message and the view are shared through two file-wide pointers that are
 * borrowed, never freed here. The remaining exports preview the attachment, clear a folder, record
 * tracking events and read settings.
 */
#include "platform/interop/MailEditor.h"
#include "platform/host/FeatureServicesLib/EInvoiceManager.h"
#include "platform/host/FeatureServicesLib/SendFormsMessageHelper.h"
#include "platform/host/FeatureServicesLib/TransactionMessage.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/windows/Files.h"
#include "src/email/editor/AttachedFiles.h"
#include "src/email/editor/HtmlBody.h"
#include "src/email/editor/TemplateChoices.h"
#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/tracking/Tracking.h"
#include "tessara/email.h"

namespace {

constexpr ULONG kPdfPreviewEvent = 167;
constexpr int kSendCommand = 2;
constexpr int kFormTypeKeepingFiles = 18;

// Both the host's, set by the host before the editor needs them.
CMailMessage* gMailMessage = nullptr;
CMessageView* gMessageView = nullptr;

// Only the first attachment shapes the record: it gives the amount, the reference and the PDF
// flag. A null first makes the cast null too, so a non-null form implies a non-null first in the
// tests below.
SMailMessage EditorRecord(CMailMessage& message, std::vector<std::string>& texts, bool flag, double number,
                          bool secondFlag)
{
    SMailMessage record;
    record.from = message.GetFromAddress();
    record.to = message.GetTOAddress();
    record.cc = message.GetCCAddresses();
    record.bcc = message.GetBccAddresses();
    record.subject = message.GetSubjectLine();
    record.body = message.GetCoverLetter();
    // The conversion comes before the e-invoice link is added, so the link is not run through it.
    ConvertHtmlBodyToPlainText(record.body);
    record.alternateAddress = message.GetAlternateAddress();

    const auto attachments = message.GetAttachmentList();
    CAttachmentMessage* const first = attachments.empty() ? nullptr : attachments.front();
    auto* const form = dynamic_cast<CTransactionMessage*>(first);
    if (form)
    {
        if (message.m_isEInvoice && CEInvoiceManager::IsEmailTextFormatPlainTextForInvoice(form))
            message.AddEInvoiceLinkToCoverletter(form, record.body, message.m_eInvoiceLink);
        char amount[kMoneyTextSize];
        record.amount = Money2Str(amount, form->GetAmount(), 0);
        record.reference = form->GetReferenceText();
        if (const PrefsTag* preferences = PrefGetPrefHandle())
            record.companyName = preferences->GetCompanyName();
    }
    if (first)
        record.attachmentFlag = first->IsSentAsPDF();
    if (form && first->GetFormType() == CAttachmentMessage::kFormType_Invoice)
        record.eInvoicePaymentInfo = message.GetEInvoicePaymentInfoForEmailUI(form);

    record.texts = texts;
    record.attachedFiles = ToWindow(message.m_attachedFiles);
    // Template bodies get the same conversion as the message's own body, so the window shows plain
    // text for both.
    record.templates = TemplateChoices(message, ConvertHtmlBodyToPlainText);
    // Form type 18 as first attachment gives false whatever the caller's flag says; any other
    // type, or no attachment, passes the flag through.
    record.canAttachForm = first && first->GetFormType() == kFormTypeKeepingFiles ? false : flag;
    record.enabled = true;
    record.number = number;
    record.messageFlag = false;
    // TemplateChoices puts the message's own template, or its marked entry, at the front and never
    // gives an empty list, so position 0 is valid and is the current choice.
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
    message.m_attachedFiles = FromWindow(record.attachedFiles);
    message.SetAlternateAddress(record.alternateAddress);

    // The templates are replaced by the window's list, so selectedTemplate must be a position in
    // that same list.
    RefillTemplates(message, record.templates, record.selectedTemplate);
}

// Runs for each command of the window, not just for sending. The edits are written back first, so
// the tracking, the address processing and the view all work on what the user sees.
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
                // The To field is read from the message after WriteBack, so addresses typed in the
                // window are included.
                if (SendFormsMessageHelper::IsDefaultTxnEmailFromContactsEnabled())
                    gMailMessage->ProcessNewEmailsInToField(gMailMessage->GetTOAddress());
            }
        }
        // The view gets the command even when there is no message.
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
        // Stored before the null test on purpose of order: a null message makes later commands
        // skip the write-back, while the window keeps its last content. The pointer is not owned,
        // so pass null here before the message is destroyed.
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

// Gives null when no view has been set. The preview's text is copied because the caller receives a
// raw pointer that must outlive this call.
TESSARA_EXPORT char* CreatePDF()
{
    return Guarded<char*>(nullptr, "Unable to preview the attachment",
                          [] { return gMessageView ? LocalCopy(gMessageView->PreviewAttachment()) : nullptr; });
}

TESSARA_EXPORT void DeleteDirectory(Util::TString path)
{
    Guarded("Unable to delete the folder", [&] {
        // A path that does not exist or names a plain file is left alone.
        const DWORD attributes = GetFileAttributesA(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
            return;
        WIN32_FIND_DATAA found{};
        {
            // The inner block closes the search handle before the folder is removed; an open
            // search would keep the folder in use and the removal would fail.
            const Owner<FileHandle, FindClose, INVALID_HANDLE_VALUE> search(
                FindFirstFileA((path + "\\*.*").c_str(), &found));
            // FindFirstFileA has already filled the first entry, so the body runs before the next
            // one is fetched. A failed search skips the loop.
            for (bool more = bool(search); more; more = FindNextFileA(search.Get(), &found))
            {
                const std::string_view name = found.cFileName;
                // The folder's own entry and its parent's are not its contents; sub-folders stay.
                if (name == "." || name == "..")
                    continue;
                const Util::TString entry = name.empty() ? path + "\\" : path + "\\" + found.cFileName;
                // DeleteFileA refuses read-only files, so the attributes are reset first.
                SetFileAttributesA(entry.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(entry.c_str());
            }
        }
        // Removal works on an empty folder only: a remaining sub-folder or a file that could not
        // be deleted makes it fail, which is logged.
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
