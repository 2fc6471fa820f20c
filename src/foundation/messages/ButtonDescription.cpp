#include "src/foundation/messages/ButtonDescription.h"

#include "src/foundation/messages/MessageReader.h"
#include "src/foundation/xml/HostXml.h"

namespace {

void WriteButton(CMorvXMLBuilder& builder, const MessageRecord& record, ImageLocator locateImage)
{
    const std::string title = record.Title();
    const std::string action = record.Action();
    const auto attributes = record.Attributes();
    if (!attributes)
        return;
    const auto attribute = [&](const char* name) { return TextView(FindBstrKeyedEntry(*attributes, name, true)); };
    const TextView key = attribute("Key");
    if (key.empty())
        return;

    const std::string iconSource(attribute("iconsource"));
    const std::string imagePath = locateImage ? locateImage(iconSource) : iconSource;
    const std::pair<const char*, TextView> elements[] = {
        {"LabelText", title},
        {"Action", action},
        {"Key", key},
        {"ImagePath", imagePath},
        {"ButtonVisibility", attribute("buttonvisible")},
        {"ToolTip", attribute("tooltip")},
    };
    WriteAggregate(builder, "ButtonContext", [&] {
        for (const auto& [name, text] : elements)
        {
            if (!text.empty())
                builder.AddStringElement(name, text);
        }
    });
}

} // namespace

Util::TString DescribeButtons(TextView context, ImageLocator locateImage)
{
    const MessageRecords records(context);
    if (records.Count() < 1)
        return {};
    CMorvXMLBuilder builder;
    WriteAggregate(builder, "IPDDATA", [&] {
        WriteAggregate(builder, "Buttons", [&] {
            for (const MessageRecord& record : records)
                WriteButton(builder, record, locateImage);
        });
    });
    return TextOf(builder).data();
}
