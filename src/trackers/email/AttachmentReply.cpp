#include "src/trackers/email/AttachmentReply.h"

#include "src/foundation/Guard.h"
#include "src/foundation/xml/XmlReader.h"

#include <cstdlib>

namespace {

int DecimalOf(const std::string& text)
{
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

} // namespace

void ProcessXmlForOpeningAttachment(const char* text, int& customer, int& transaction)
{
    const std::string xml = text ? text : "";
    Guarded([&] { LogError("Error in ProcessXmlForOpeningAttachment with XML %s", xml); },
            [&] {
                std::string error;
                const XmlDocument document = LoadXmlDocument(xml, error);
                if (!document)
                    return;
                static_cast<void>(ElementsNamed(document, L"OpenAttachment"));
                const std::vector<XmlNode> attachments = ElementsNamed(document, L"Attachment");
                if (attachments.empty())
                    return;
                for (const XmlNode& child : ChildrenOf(attachments.front()))
                {
                    const std::string name = NameOf(child);
                    if (name == "RecNum")
                        customer = DecimalOf(TextOf(child));
                    else if (name == "TxnId")
                        transaction = DecimalOf(TextOf(child));
                }
            });
}
