#include "src/trackers/email/AttachmentReply.h"

#include "src/foundation/ComCall.h"
#include "src/foundation/Guard.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/xml/XmlReader.h"

namespace {

// The first attachment's customer and transaction; a document call that fails throws, with what was read kept.
void ReadAttachment(const std::string& xml, int& customer, int& transaction)
{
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
            customer = LeadingNumberOrZero(TextOf(child));
        else if (name == "TxnId")
            transaction = LeadingNumberOrZero(TextOf(child));
    }
}

} // namespace

void ProcessXmlForOpeningAttachment(const char* text, int& customer, int& transaction)
{
    const std::string xml = text ? text : "";
    // A document call that fails ends the walk quietly; only an exception is worth a line.
    Guarded([&] { LogError("Error in ProcessXmlForOpeningAttachment with XML %s", xml); },
            [&] { RunsWithoutComError([&] { ReadAttachment(xml, customer, transaction); }); });
}
