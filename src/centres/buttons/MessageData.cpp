#include "src/centres/buttons/ButtonDescription.h"

#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/messages/MessageReader.h"
#include "src/foundation/xml/HostXml.h"
#include "tessara/centres.h"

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

void ReportFailure(const Failure& failure)
{
    LogError(failure.IsCom() ? "Unrecoverable Error: Error in RecommendattionMgr, GetIPDMessageData function"
                             : "Unrecoverable Error: Error in RecommendattionMgr, getIPDMessageData function");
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

void GetIPDMessageData(Util::TString context, Util::TString& description)
{
    description = Guarded(Util::TString(), ReportFailure, [&] { return DescribeButtons(context); });
}

TESSARA_EXPORT char* GetMessgeDataFromMsgDB(const char* context)
{
    Util::TString description;
    GetIPDMessageData(context, description);
    return TaskCopy(description);
}
