/*
 * Loads message templates from the shared Mail store and gives access to them by position or as a
 * list. Load copies the stored templates into a CMessageTemplateList that Mail owns, one for each
 * kind. Changes made through the returned pointers affect that copy and not the stored templates.
 */
#include "platform/host/SettingsLib/MessageTemplates.h"

#include "standin/control/Calls.h"
#include "standin/control/Mail.h"

using namespace standin;

CMessageTemplateData::CMessageTemplateData(Util::TString name, Util::TString subject, Util::TString body, LONG id,
                                           short isDefault)
    : m_name(std::move(name)), m_subject(std::move(subject)), m_body(std::move(body)), m_id(id), m_isDefault(isDefault)
{
}

CMessageTemplateList::CMessageTemplateList(std::vector<CMessageTemplateData> templates, LONG kind)
    : m_templates(std::move(templates)), m_kind(kind)
{
}

// Statements keep templates of their own; every other kind of message shares the forms' templates.
CMessageTemplateList* CMessageTemplateList::Load(int kind)
{
    if (Fails("CMessageTemplateList::Load", kind))
        return nullptr;
    Mail& mail = The<Mail>();
    std::vector<CMessageTemplateData> templates;
    for (const auto& stored : kind == kStatementTemplates ? mail.statementTemplates : mail.templates)
        templates.emplace_back(stored.name, stored.subject, stored.body, stored.id, stored.isDefault);
    auto& loaded = mail.loadedTemplates[kind];
    // Loading the same kind again destroys its earlier list, and every pointer taken from that
    // list goes with it.
    loaded = std::make_unique<CMessageTemplateList>(std::move(templates), kind);
    return loaded.get();
}

int CMessageTemplateList::GetNumberOfTemplates() const
{
    return static_cast<int>(m_templates.size());
}

CMessageTemplateData* CMessageTemplateList::GetTemplateByPosition(int position)
{
    // Positions start at 0; anything outside the list gives null. The pointer leads into
    // m_templates and lasts as long as the list.
    return position >= 0 && position < GetNumberOfTemplates() ? &m_templates[position] : nullptr;
}

std::list<CMessageTemplateData*> CMessageTemplateList::GetTemplateDataList()
{
    std::list<CMessageTemplateData*> list;
    // The reference matters here: the list must point at the elements of m_templates, not at a
    // loop copy.
    for (auto& data : m_templates)
        list.push_back(&data);
    return list;
}

int CMessageTemplateList::HandleTemplateEditorData(int command)
{
    // Records the command with the list's kind and changes no template; 1 is the default result.
    return Record("CMessageTemplateList::HandleTemplateEditorData", command, m_kind).Or(1);
}

void PrefSendForms::SetCurrentTemplateRow(std::int64_t row)
{
    Record("PrefSendForms::SetCurrentTemplateRow", row);
    The<Mail>().currentTemplateRow = row;
}
