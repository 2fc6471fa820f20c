#include "platform/interop/MorvMail.h"

#include "standin/control/Calls.h"
#include "standin/control/Mail.h"

using namespace standin;

MorvMailInterop::MorvMailInterop()
{
    Record("MorvMailInterop::MorvMailInterop");
}

MorvMailInterop::~MorvMailInterop() = default;

// The service takes the mail unless it is told to answer otherwise.
MorvMailReturnType MorvMailInterop::SendMail(std::string from, std::string to, std::string subject, std::string body,
                                             std::list<std::string> cc, std::list<std::string> bcc,
                                             std::list<std::string> attachments, std::list<std::string> attachmentNames,
                                             std::string& reply, bool html)
{
    Mail& mail = The<Mail>();
    const Reply answer = Record("MorvMailInterop::SendMail", from, to, subject, cc.size(), attachments.size(), html);
    const auto result = answer.Or(mail.sendAnswer);
    reply = answer.Output<std::string>(1, mail.sendReply);
    if (result == MorvMailReturnType::Sent)
        mail.sent.push_back({std::move(from), std::move(to), std::move(subject), std::move(body), std::move(cc),
                             std::move(bcc), std::move(attachments), std::move(attachmentNames), html});
    return result;
}

void MorvMailInterop::OpenPreviewEmailWindow(std::string& from, std::string& to, std::string& cc, std::string& bcc,
                                             std::string& subject, std::string& body, int kind, std::string& attachment)
{
    Record("MorvMailInterop::OpenPreviewEmailWindow", from, to, cc, bcc, subject, body, kind, attachment);
}

void MorvMailInterop::UpdateExistingContactDefaultTransactionType(const std::string& first, const std::string& second,
                                                                  const std::string& third, LONG number)
{
    Record("MorvMailInterop::UpdateExistingContactDefaultTransactionType", first, second, third, number);
}

MorvEmailFeatureStatus MorvMailInterop::isMorvEmailFeatureEnabled(const std::string& realm, std::string& user,
                                                                  std::string& message)
{
    return Record("MorvMailInterop::isMorvEmailFeatureEnabled", realm, user, message).Or(The<Mail>().featureStatus);
}
