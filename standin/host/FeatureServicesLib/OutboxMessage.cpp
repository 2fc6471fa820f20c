// What the send-forms outbox asks of its messages.

#include "platform/host/FeatureServicesLib/MailMessage.h"
#include "platform/host/FeatureServicesLib/TransactionMessage.h"
#include "standin/control/Calls.h"
#include "standin/control/Mail.h"
#include "standin/control/Outbox.h"

#include <algorithm>

using namespace standin;

CMailMessage* CMailMessage::Create()
{
    if (Fails("CMailMessage::Create"))
        return nullptr;
    return new CMailMessage;
}

void CMailMessage::PrepareForOutbox(bool refresh)
{
    Record("CMailMessage::PrepareForOutbox", refresh);
}

void CMailMessage::CheckEmailAddrs()
{
    Record("CMailMessage::CheckEmailAddrs");
}

// The message takes the company's templates as they are now, and the texts of its own one: the template that it names,
// or without a name the company's default. A name that the company no longer has is left alone. Mode 0 keeps a subject
// or cover letter that differs from what the message's template gave it.
void CMailMessage::ApplyAllMessageTemplates(int mode)
{
    Record("CMailMessage::ApplyAllMessageTemplates", mode);
    const auto& company = The<Mail>().templates;
    const auto named = [](const Util::TString& name) {
        return [&name](const auto& record) { return record.name == name.c_str(); };
    };
    const auto before = std::find_if(m_templates.begin(), m_templates.end(), named(m_templateName));
    const bool typed =
        before != m_templates.end() && (!(m_subject == before->subject) || !(m_coverLetter == before->body));
    m_templates.clear();
    for (const auto& stored : company)
        m_templates.push_back({stored.name, stored.subject, stored.body, stored.timeStamp});

    auto chosen = std::find_if(company.begin(), company.end(), named(m_templateName));
    if (m_templateName.IsEmpty())
    {
        chosen = std::find_if(company.begin(), company.end(), [](const auto& record) { return record.isDefault; });
        if (chosen == company.end())
            chosen = company.begin();
    }
    if (chosen == company.end())
        return;
    m_templateName = chosen->name;
    if (mode != 0 || !typed)
    {
        m_subject = chosen->subject;
        m_coverLetter = chosen->body;
    }
}

// Each form goes as a file of its own name, numbered by its transaction; asking again adds none twice.
void CMailMessage::GetAttachedTxnsFiles()
{
    Record("CMailMessage::GetAttachedTxnsFiles");
    for (CAttachmentMessage* attachment : GetAttachmentList())
    {
        const auto* form = dynamic_cast<CTransactionMessage*>(attachment);
        if (!form)
            continue;
        const MailAttachedFile file{static_cast<int>(form->GetMasterRecordNumber()),
                                    "C:\\Forms\\" + std::string(form->GetAttachmentName().c_str())};
        if (std::none_of(m_attachedFiles.begin(), m_attachedFiles.end(),
                         [&](const MailAttachedFile& held) { return held.path == file.path; }))
            m_attachedFiles.push_back(file);
    }
}

void CMailMessage::GetAttachedDocsFromTxnContext()
{
    Record("CMailMessage::GetAttachedDocsFromTxnContext");
}

CName CMailMessage::GetReceiverEntity() const
{
    const auto attachments = GetAttachmentList();
    return CName(attachments.empty() ? 0 : attachments.front()->GetReceiverRecNum());
}

void CMailMessage::SetCustomerMainEmailAddress(const Util::TString& text, const CBFunctor0&)
{
    m_customerMainEmail = text;
}

HRESULT CMailMessage::SendBulkWithoutPreview(Util::TString first, Util::TString second, Util::TString third,
                                             Util::TString fourth, const Util::TString& fifth)
{
    return Ask("CMailMessage::SendBulkWithoutPreview", first, second, third, fourth, fifth).Or<HRESULT>(S_OK, E_FAIL);
}

HRESULT CMailMessage::PromptPasswordIfRequired()
{
    return Ask("CMailMessage::PromptPasswordIfRequired").Or<HRESULT>(S_OK, E_FAIL);
}

bool CTransactionMessage::GetConfigFlag(const char* section, const char* key)
{
    const auto& flags = The<Outbox>().configFlags;
    const auto found = flags.find({section, key});
    return Ask("CTransactionMessage::GetConfigFlag", section, key).Or(found != flags.end() && found->second);
}
