/*
 * Builds the editor's template list from a message and takes the edited list back. Both directions
 * rely on the message's own entry standing first and on the marks added to its name, which
 * Unmarked strips when a choice returns.
 */
#include "src/email/editor/TemplateChoices.h"

#include "src/foundation/Text.h"

#include <memory>
#include <string_view>

namespace {

Util::TString CurrentTemplateName(const CMailMessage& message)
{
    Util::TString name = message.GetMessageTemplateName();
    if (name.Length() == 0)
    {
        const std::unique_ptr<CMessageTemplateList> templates(CMailMessage::GetMessageTemplates());
        // The name is copied out while the list that owns the template still exists.
        if (CMessageTemplateData* first = templates ? templates->GetTemplateByPosition(0) : nullptr)
            name = first->GetTemplateName();
    }
    return name;
}

// Cuts the name at the mark, so "Invoice [Modified]" gives "Invoice".
Util::TString Unmarked(const std::string& name)
{
    for (const std::string_view mark : {" [Modified]", " [Deleted]"})
        if (const auto at = name.find(mark); at != name.npos)
            return name.substr(0, at);
    return name;
}

} // namespace

std::vector<SMessageTemplate> TemplateChoices(const CMailMessage& message, void (*convert)(std::string& body))
{
    const bool hadName = message.GetMessageTemplateName().Length() != 0;
    const Util::TString current = CurrentTemplateName(message);
    const std::string subject(message.GetSubjectLine());
    const std::string coverLetter(message.GetCoverLetter());

    std::vector<SMessageTemplate> choices;
    bool found = false;
    bool modified = false;
    for (const MailTemplateRecord& record : message.m_templates)
    {
        SMessageTemplate entry{std::string(record.name), std::string(record.subject), std::string(record.body)};
        convert(entry.body);
        if (record.name != current)
        {
            choices.push_back(std::move(entry));
            continue;
        }
        found = true;
        // A message without a template name of its own never counts as modified, and equal subject
        // and body cancel a newer time stamp.
        modified = hadName && record.timeStamp > message.GetEmailModifiedTimeStamp();
        if (subject == entry.subject && coverLetter == entry.body)
            modified = false;
        // With templates A, B, C and B as current the order becomes B, A, C; a marked entry added
        // below then precedes B.
        choices.insert(choices.begin(), std::move(entry));
    }
    if (!found || modified)
    {
        const Util::TString marked = Formatted(found ? "%s [Modified]" : "%s [Deleted]", current.c_str());
        choices.insert(choices.begin(), {std::string(marked), subject, coverLetter});
    }
    return choices;
}

void RefillTemplates(CMailMessage& message, const std::vector<SMessageTemplate>& templates, int chosen)
{
    message.m_templates.clear();
    for (const SMessageTemplate& choice : templates)
        message.m_templates.push_back({choice.name, choice.subject, choice.body, 0});
    // The sign is tested before the cast, since a negative number would turn into a huge index.
    if (chosen >= 0 && static_cast<std::size_t>(chosen) < templates.size())
        message.SetMessageTemplateName(Unmarked(templates[static_cast<std::size_t>(chosen)].name));
}
