// The host's door to the product's own e-mail service, and its check of a message's content.

#include "platform/host/FormsLib/MessageView.h"
#include "platform/interop/MorvMail.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "tessara/email.h"

// Defaulted outside the class, so the one definition of the copy constructor is compiled here.
MorvMailInterop::MorvMailInterop(const MorvMailInterop&) = default;

// The texts and lists arrive by value and are used once, so they are moved on instead of copied
// again. The reply stays a reference, which lets the service write straight into the caller's
// string. The interop object lives for this one call, and an exception gives Failed.
TESSARA_EXPORT MorvMailReturnType SendMail(std::string from, std::string to, std::string subject, std::string body,
                                           std::list<std::string> cc, std::list<std::string> bcc,
                                           std::list<std::string> attachments, std::list<std::string> attachmentNames,
                                           std::string& reply, bool html)
{
    return Guarded(
        MorvMailReturnType::Failed, [] { LogError(""); },
        [&] {
            MorvMailInterop mail;
            return mail.SendMail(std::move(from), std::move(to), std::move(subject), std::move(body), std::move(cc),
                                 std::move(bcc), std::move(attachments), std::move(attachmentNames), reply, html);
        });
}

// The caller's own strings are passed through by reference, so whatever the window changes in them
// is seen by the caller.
TESSARA_EXPORT void OpenPreviewEmailWindow(std::string& from, std::string& to, std::string& cc, std::string& bcc,
                                           std::string& subject, std::string& body, int kind, std::string& attachment)
{
    Guarded(Complaint("QUARN_MGR::MorvMailBridge::OpenPreviewEmailWindow() encountered exception::%s",
                      "QUARN_MGR::Exception in MorvMailBridge::OpenPreviewEmailWindow() function."),
            [&] {
                MorvMailInterop mail;
                mail.OpenPreviewEmailWindow(from, to, cc, bcc, subject, body, kind, attachment);
            });
}

// An exception gives Unknown, so a failed query is not reported as a definite answer.
TESSARA_EXPORT MorvEmailFeatureStatus isMorvEmailFeatureEnabled(const std::string& realm, std::string& user,
                                                                std::string& message)
{
    return Guarded(MorvEmailFeatureStatus::Unknown,
                   "MorvMailBridge::MorvEmail Deprecation: Exception in isMorvEmailFeatureEnabled() function", [&] {
                       MorvMailInterop mail;
                       return mail.isMorvEmailFeatureEnabled(realm, user, message);
                   });
}

// The result is assigned as the last step: after an exception it still holds what the caller put
// there, so set it before the call.
TESSARA_EXPORT void ValidateEmailContentForHTMLTagsAndJavaScript(wchar_t*& content, wchar_t*& result)
{
    Guarded(Complaint("QUARN_MGR::MorvMailBridge::ValidateEmailContentForHTMLTagsAndJavaScript() encountered "
                      "exception::%s",
                      "QUARN_MGR::Exception in MorvMailBridge::ValidateEmailContentForHTMLTagsAndJavaScript() "
                      "function."),
            [&] {
                const Util::TString text(ToNarrow(content));
                const bool safe = CMessageView::ValidateEmailContentForHTMLTagsAndJavaScript(text);
                // Detach hands the new BSTR to the caller, who has to free it with SysFreeString.
                // The answer is the text TRUE or FALSE, not a number.
                result = ToSystemBstr(safe ? "TRUE" : "FALSE").Detach();
            });
}
