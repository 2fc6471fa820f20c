#pragma once

#include "platform/host/UtilitiesLib/MsXml.h"
#include "src/foundation/ComPtr.h"
#include "src/foundation/Text.h"

using XmlDocument = ComPtr<IXMLDOMDocument2>;
using XmlNode = ComPtr<IXMLDOMNode>;
using XmlNodeList = ComPtr<IXMLDOMNodeList>;

// Null, with the reason in `error`, when the text does not load. Throws _com_error when memory runs out.
XmlDocument LoadXmlDocument(const std::string& text, std::string& error);

// `text` is written only on success. A null node counts as a success that writes nothing.
HRESULT GetXmlNodeText(IXMLDOMNode* node, std::string& text);

// Null gives the empty text.
void BstrToStdString(BSTR text, std::string& narrow);

// Lets go of two objects before their owners end. Either owner may be null.
template <class First, class Second>
void ReleaseXmlDomPointers(ComPtr<First>* first, ComPtr<Second>* second)
{
    if (first)
        first->Reset();
    if (second)
        second->Reset();
}

// For readers that treat every failure alike: these throw _com_error.
std::vector<XmlNode> NodesOf(const XmlNodeList& list);
std::vector<XmlNode> ChildrenOf(const XmlNode& node);
std::vector<XmlNode> ElementsNamed(const XmlDocument& document, const wchar_t* name);
std::string NameOf(const XmlNode& node);
std::string TextOf(const XmlNode& node);
