#pragma once

// The e-mail of forms: how the host sends, the company's message templates, the user's web-mail addresses, what the
// mail and template editors have been shown and give back, the mails of the product's own service and the speller.
//
//     The<Mail>().technique = EMailingTechnique::HostService;
//     The<Mail>().templates = {{"Invoice", "Your invoice", "Dear customer"}};
//     The<Mail>().statementTemplates = {{"Monthly", "Your statement", "Dear customer", 0, 7}};

#include "platform/host/FeatureServicesLib/EmailingTechnique.h"
#include "platform/host/SettingsLib/MessageTemplates.h"
#include "platform/interop/MailEditor.h"
#include "platform/interop/MorvMail.h"
#include "platform/interop/SendFormsTemplate.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace standin {

// The stand-in's form of a stored password, which GetDecryptedPassword reverses for its scheme 5.
std::string EncryptedPassword(const std::string& password);

struct Mail
{
    struct Template
    {
        std::string name;
        std::string subject;
        std::string body;
        LONG timeStamp = 0; // seconds since 1970 of its last change
        LONG id = 0;
        short isDefault = 0;
    };

    // A mail handed to the product's own e-mail service.
    struct SentMail
    {
        std::string from;
        std::string to;
        std::string subject;
        std::string body;
        std::list<std::string> cc;
        std::list<std::string> bcc;
        std::list<std::string> attachments;
        std::list<std::string> attachmentNames;
        bool html = false;
    };

    // Where the host's template editor was opened.
    struct OpenedTemplate
    {
        std::string name;
        LONG id = 0;
        LONG listKind = 0;
        std::int64_t row = -1; // the current template row at the time
    };

    EMailingTechnique technique = EMailingTechnique::Mapi;
    std::string from = "office@lindenfield.example";
    std::vector<Template> templates; // the first is every new message's
    std::vector<Template> statementTemplates;
    // The lists that CMessageTemplateList::Load gave, by kind; each is the host's until the kind is loaded again.
    std::map<int, std::unique_ptr<CMessageTemplateList>> loadedTemplates;
    std::int64_t currentTemplateRow = -1;
    std::vector<OpenedTemplate> openedTemplates;
    std::vector<std::string> webMailIds;
    std::string defaultWebMailId;

    // How each web-mail id sends. The password is kept as EncryptedPassword makes it.
    struct WebMailAccount
    {
        std::string server;
        std::string serverKind;
        std::string encryptedPassword;
        std::string token;
        std::string identityUser;
        int port = 0;
        int ssl = 0;
        int extendedSecurity = 0;
    };
    std::map<std::string, WebMailAccount> webMailAccounts;

    bool chooseFromMultipleContacts = false;
    bool emailEnhancementUsability = false;
    bool defaultEmailFromContacts = false;
    bool plainTextInvoices = false;
    // Whether forms go as PDF files.
    bool formsAsPdf = true;
    // What the mail editor is told of paying online an invoice that can be paid online: the company's ways to pay.
    int onlinePaymentInfo = 3;

    // What the message view gives as the preview of its attachment.
    std::string preview = "C:\\Temp\\Preview.pdf";

    // The mail editor: what it was last given, and what it gives back.
    std::optional<SMailMessage> shown;
    SMailMessage edited;

    // The template editor of the send-forms preferences.
    std::optional<STemplateData> templateShown;
    STemplateData templateEdited;

    // The product's own e-mail service.
    std::vector<SentMail> sent;
    MorvMailReturnType sendAnswer = MorvMailReturnType::Sent;
    std::string sendReply = "queued";
    MorvEmailFeatureStatus featureStatus = MorvEmailFeatureStatus::Enabled;

    // The speller corrects each of these words wherever it finds them.
    std::map<std::string, std::string> corrections;
};

// The text that the host's converter makes of an HTML body: its tags dropped, each line break a line feed.
std::string PlainTextOf(const std::string& html);

// Accounts of the ledger.
inline constexpr const char* kMailMessages = "mail message";
inline constexpr const char* kAttachments = "mail attachment";
inline constexpr const char* kSpellers = "speller";

} // namespace standin
