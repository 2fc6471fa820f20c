#pragma once

// The XML that the set-up windows hand over: the business contact and the import lists.

#include "platform/host/UtilitiesLib/TString.h"
#include "src/foundation/xml/XmlReader.h"

// Makes a document and loads the text into it. Below 0, with `document` empty, when the document cannot be made, the
// load fails, or the parser finds the text not well-formed (0x80004005). A text that loads to nothing succeeds with
// an empty document.
HRESULT LoadSetupXml(BSTR text, XmlDocument& document);

// The text of the node that the XPath selects under `node`, the empty text when nothing is selected. A failing
// selection throws _com_error.
Util::TString SelectNodeText(IXMLDOMNode* node, const wchar_t* path);

// Whether the node is an element of that name, compared exactly.
bool IsElementNamed(IXMLDOMNode* node, std::string_view name);

// The node that follows, or null.
XmlNode NextSiblingOf(const XmlNode& node);
XmlNode FirstChildOf(IXMLDOMNode* node);
