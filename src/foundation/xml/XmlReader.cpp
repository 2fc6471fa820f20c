#include "src/foundation/xml/XmlReader.h"

#include "src/foundation/ComCall.h"

namespace {

std::string ReasonOfFailedLoad(IXMLDOMDocument2& document)
{
    ComPtr<IXMLDOMParseError> error;
    Bstr reason;
    if (SUCCEEDED(document.get_parseError(error.Put())) && error)
        error->get_reason(reason.Put());
    std::string text;
    BstrToStdString(reason.Get(), text);
    return text;
}

} // namespace

XmlDocument LoadXmlDocument(const std::string& text, std::string& error)
{
    XmlDocument document;
    if (FAILED(Util::MSXML_XML::CreateDOMDocument(document.Put())) || !document)
    {
        error = "Instantiate MSXML DOM OBJ failed";
        return {};
    }
    VARIANT_BOOL loaded = VARIANT_FALSE;
    if (SUCCEEDED(document->loadXML(ToBstr(text).Get(), &loaded)) && loaded)
        return document;
    error = "Load failed because " + ReasonOfFailedLoad(*document);
    return {};
}

HRESULT GetXmlNodeText(IXMLDOMNode* node, std::string& text)
{
    if (!node)
        return S_OK;
    Bstr wide;
    const HRESULT result = node->get_text(wide.Put());
    if (SUCCEEDED(result))
        BstrToStdString(wide.Get(), text);
    return result;
}

void BstrToStdString(BSTR text, std::string& narrow)
{
    narrow = ToNarrow(text);
}

std::vector<XmlNode> NodesOf(const XmlNodeList& list)
{
    std::vector<XmlNode> nodes;
    const LONG length = Fetch(list, &IXMLDOMNodeList::get_length);
    for (LONG index = 0; index < length; ++index)
        nodes.push_back(Fetch(list, &IXMLDOMNodeList::get_item, index));
    return nodes;
}

std::vector<XmlNode> ChildrenOf(const XmlNode& node)
{
    return NodesOf(Fetch(node, &IXMLDOMNode::get_childNodes));
}

std::vector<XmlNode> ElementsNamed(const XmlDocument& document, const wchar_t* name)
{
    return NodesOf(Fetch(document, &IXMLDOMDocument2::getElementsByTagName, name));
}

std::string NameOf(const XmlNode& node)
{
    return ToNarrow(Fetch(node, &IXMLDOMNode::get_nodeName).Get());
}

std::string TextOf(const XmlNode& node)
{
    return ToNarrow(Fetch(node, &IXMLDOMNode::get_text).Get());
}
