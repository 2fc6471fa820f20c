#include "src/trackers/loaders/RowXml.h"

Util::TString BufferText(const CMorvXMLBuilder& xml)
{
    const CMorvBuffer& buffer = xml.GetBuffer();
    const char* text = buffer.GetBufferPointer();
    if (!text || !*text || buffer.GetBufferSize() < 1)
        return {};
    return Util::TString(text, buffer.GetBufferSize());
}
