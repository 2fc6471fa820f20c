#include "src/trackers/loaders/RowXml.h"

Util::TString BufferText(const CMorvXMLBuilder& xml)
{
    const CMorvBuffer& buffer = xml.GetBuffer();
    const char* text = buffer.GetBufferPointer();
    if (!text || !*text || buffer.GetBufferSize() < 1)
        return {};
    return Util::TString(text, buffer.GetBufferSize());
}

std::string_view RowsXml::View() const
{
    if (!m_xml)
        return m_text;
    const CMorvBuffer& buffer = m_xml->GetBuffer();
    const char* text = buffer.GetBufferPointer();
    return text ? std::string_view(text, buffer.GetBufferSize()) : std::string_view();
}
