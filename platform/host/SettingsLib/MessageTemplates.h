#pragma once

// The company's e-mail message templates: a name, a subject line and a body, kept in lists by the kind of message.

#include "platform/host/UtilitiesLib/TString.h"
#include "platform/windows/Types.h"

#include <cstdint>
#include <list>
#include <vector>

class CMessageTemplateData
{
public:
    CMessageTemplateData(Util::TString name, Util::TString subject, Util::TString body, LONG id = 0,
                         short isDefault = 0);

    LONG GetTemplateId() const { return m_id; }
    // Not 0 for the template that new messages of its kind start from.
    short IsDefault() const { return m_isDefault; }
    Util::TString GetTemplateName() const { return m_name; }
    Util::TString GetSubjectLine() const { return m_subject; }
    Util::TString GetBodyText() const { return m_body; }

    void SetDefault(short isDefault) { m_isDefault = isDefault; }
    void SetTemplateName(const Util::TString& name) { m_name = name; }
    void SetSubjectLine(const Util::TString& subject) { m_subject = subject; }
    void SetBodyText(const Util::TString& body) { m_body = body; }

private:
    Util::TString m_name;
    Util::TString m_subject;
    Util::TString m_body;
    LONG m_id;
    short m_isDefault;
};

// The templates of one kind of message, in the host's order. Copying copies the templates.
class CMessageTemplateList
{
public:
    static constexpr LONG kFormTemplates = 0;
    static constexpr LONG kStatementTemplates = 3;

    CMessageTemplateList() = default;
    explicit CMessageTemplateList(std::vector<CMessageTemplateData> templates, LONG kind = kFormTemplates);

    // The company's templates of that kind. The list stays the host's and holds until the next load of the kind.
    // Null when they cannot be read.
    static CMessageTemplateList* Load(int kind);

    int GetNumberOfTemplates() const;
    // Null beyond the last; from 0.
    CMessageTemplateData* GetTemplateByPosition(int position);
    // The templates stay the list's.
    std::list<CMessageTemplateData*> GetTemplateDataList();

    // Which of the host's template editors the list is open in; the editors read and set it.
    LONG GetKind() const { return m_kind; }
    void SetKind(LONG kind) { m_kind = kind; }

    // Carries out a command of the template editor on the list: what each code does is the host's.
    int HandleTemplateEditorData(int command);

private:
    std::vector<CMessageTemplateData> m_templates;
    LONG m_kind = kFormTemplates;
};

// The send-forms preferences: the row of the template list that the user is on.
class PrefSendForms
{
public:
    static void SetCurrentTemplateRow(std::int64_t row);
};
