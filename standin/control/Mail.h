#pragma once

// The e-mail of forms: how the host sends, the company's message templates, the user's web-mail addresses, and what
// the mail editor has been shown and gives back.
//
//     The<Mail>().technique = EMailingTechnique::HostService;
//     The<Mail>().templates = {{"Invoice", "Your invoice", "Dear customer"}};

#include "platform/host/FeatureServicesLib/EmailingTechnique.h"
#include "platform/interop/MailEditor.h"

#include <optional>
#include <string>
#include <vector>

namespace standin {

struct Mail
{
    struct Template
    {
        std::string name;
        std::string subject;
        std::string body;
        LONG timeStamp = 0; // seconds since 1970 of its last change
    };

    EMailingTechnique technique = EMailingTechnique::Mapi;
    std::string from = "office@lindenfield.example";
    std::vector<Template> templates; // the first is every new message's
    std::vector<std::string> webMailIds;
    std::string defaultWebMailId;

    bool chooseFromMultipleContacts = false;
    bool emailEnhancementUsability = false;
    bool defaultEmailFromContacts = false;
    bool plainTextInvoices = false;

    // What the message view gives as the preview of its attachment.
    std::string preview = "C:\\Temp\\Preview.pdf";

    // The mail editor: what it was last given, and what it gives back.
    std::optional<SMailMessage> shown;
    SMailMessage edited;
};

// The text that the host's converter makes of an HTML body: its tags dropped, each line break a line feed.
std::string PlainTextOf(const std::string& html);

// Accounts of the ledger.
inline constexpr const char* kMailMessages = "mail message";
inline constexpr const char* kAttachments = "mail attachment";

} // namespace standin
