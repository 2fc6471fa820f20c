/*
 * Reads the e-mail method from the preferences afresh on each call. With no company open the empty
 * answer matches no method, so MAPI is not preferred and HTML bodies are turned into plain text.
 */
#include "src/email/sendforms/EmailMethod.h"

#include "platform/host/FormsLib/MessageView.h"
#include "src/email/editor/HtmlBody.h"

std::optional<EMAILSendPrefType> EmailSendPreference()
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    return preferences ? std::optional(preferences->GeteMailPref()) : std::nullopt;
}

bool IsMapiPreferred()
{
    return EmailSendPreference() == EMAILSendPrefType::Mapi;
}

bool OutboxKeepsHtml()
{
    return EmailSendPreference() == EMAILSendPrefType::HostService && CMessageView::IsQuarnFeatureEnabled();
}

void ConvertOutboxBody(std::string& body)
{
    if (!OutboxKeepsHtml())
        ConvertHtmlBodyToPlainText(body);
}
