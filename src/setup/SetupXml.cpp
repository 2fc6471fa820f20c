/*
 * Loads XML text into an MSXML document and gives the small steps for reading it: text by path, a
 * test of an element's name, and moves to a child or sibling. Loading reports failure as an
 * HRESULT, a failed path query throws, and the moves return an empty node at the end or for a null
 * start.
 */
#include "src/setup/SetupXml.h"

#include "src/foundation/Text.h"

HRESULT LoadSetupXml(BSTR text, XmlDocument& document)
{
    XmlDocument made;
    if (const HRESULT created = Util::MSXML_XML::CreateDOMDocument(made.Put()); FAILED(created) || !made)
        return FAILED(created) ? created : E_FAIL;
    VARIANT_BOOL loaded = VARIANT_FALSE;
    const HRESULT load = made->loadXML(text, &loaded);
    if (FAILED(load))
        return load;
    // A false `loaded` is still accepted when the parser reports error code 0; any other code, or
    // none to be had, is E_FAIL.
    if (!loaded)
    {
        ComPtr<IXMLDOMParseError> error;
        LONG code = 0;
        if (FAILED(made->get_parseError(error.Put())) || !error || FAILED(error->get_errorCode(&code)) || code != 0)
            return E_FAIL;
    }
    // The caller's document is replaced only here, so a failed load leaves it untouched.
    document = std::move(made);
    return load;
}

Util::TString SelectNodeText(IXMLDOMNode* node, const wchar_t* path)
{
    XmlNode selected;
    if (const HRESULT result = node->selectSingleNode(path, selected.Put()); FAILED(result))
        throw _com_error(result);
    Util::TString text;
    // A path that matches nothing gives an empty text, not an exception.
    if (selected)
    {
        Bstr wide;
        if (SUCCEEDED(selected->get_text(wide.Put())))
            AssignTStringFromBstr(text, wide.Get());
    }
    return text;
}

bool IsElementNamed(IXMLDOMNode* node, std::string_view name)
{
    DOMNodeType type = NODE_INVALID;
    Bstr nodeName;
    return node && SUCCEEDED(node->get_nodeType(&type)) && type == NODE_ELEMENT &&
           SUCCEEDED(node->get_nodeName(nodeName.Put())) && ToNarrow(nodeName.Get()) == name;
}

XmlNode NextSiblingOf(const XmlNode& node)
{
    XmlNode next;
    if (node)
        node->get_nextSibling(next.Put());
    return next;
}

XmlNode FirstChildOf(IXMLDOMNode* node)
{
    XmlNode child;
    if (node)
        node->get_firstChild(child.Put());
    return child;
}
