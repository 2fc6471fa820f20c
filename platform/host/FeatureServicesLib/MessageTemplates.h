#pragma once

#include "platform/host/UtilitiesLib/TString.h"

#include <memory>
#include <vector>

// One of the company's message templates.
class CMessageTemplateData
{
public:
    CMessageTemplateData(Util::TString name, Util::TString subject, Util::TString body);

    Util::TString GetTemplateName() const { return m_name; }
    Util::TString GetSubject() const { return m_subject; }
    Util::TString GetBody() const { return m_body; }

private:
    Util::TString m_name;
    Util::TString m_subject;
    Util::TString m_body;
};

// A copy of the company's message templates, the caller's to destroy.
class CMessageTemplateList
{
public:
    explicit CMessageTemplateList(std::vector<CMessageTemplateData> templates);

    int GetCount() const;
    // Null beyond the last; from 0.
    CMessageTemplateData* GetTemplateByPosition(int position);

private:
    std::vector<CMessageTemplateData> m_templates;
};
