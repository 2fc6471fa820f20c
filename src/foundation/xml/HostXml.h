#pragma once

#include "platform/host/XmlToolsLib/CMorvXMLBuilder.h"
#include "src/foundation/Text.h"

// Writes an aggregate around whatever `writeContent` adds.
template <class Content>
void WriteAggregate(CMorvXMLBuilder& builder, std::string_view name, Content&& writeContent)
{
    builder.AddAggregate(name);
    writeContent();
    builder.EndAggregate(name);
}

// What the builder holds, terminated and never null. It is valid until the next write.
inline TextView TextOf(const CMorvXMLBuilder& builder)
{
    const CMorvBuffer& buffer = builder.GetBuffer();
    const char* const text = buffer.GetBufferPointer();
    return text ? TextView(std::string_view(text, buffer.GetBufferSize())) : TextView();
}
