#pragma once

// The platform's XML document model, as far as the bridge reads it. Documents come from Util::MSXML_XML.
//
// Every object and BSTR that comes back belongs to the caller. Where there is nothing to give, the result is S_FALSE
// and the output null. The XML declaration is a child of the document, named "xml"; text that is only white space is
// not a node.

#include "platform/windows/Com.h"
#include "platform/windows/Variant.h"

struct IXMLDOMNode;

enum DOMNodeType : int
{
    NODE_INVALID = 0,
    NODE_ELEMENT = 1,
    NODE_ATTRIBUTE = 2,
    NODE_TEXT = 3,
    NODE_CDATA_SECTION = 4,
    NODE_PROCESSING_INSTRUCTION = 7,
    NODE_COMMENT = 8,
    NODE_DOCUMENT = 9,
};

struct IXMLDOMNodeList : IUnknown
{
    static constexpr IID kId{0x7E55A001, 0, 0, {}};

    virtual HRESULT get_length(LONG* length) = 0;
    virtual HRESULT get_item(LONG index, IXMLDOMNode** node) = 0;
};

struct IXMLDOMNode : IUnknown
{
    static constexpr IID kId{0x7E55A002, 0, 0, {}};

    virtual HRESULT get_nodeName(BSTR* name) = 0;
    virtual HRESULT get_nodeType(DOMNodeType* type) = 0;
    // The name without its prefix.
    virtual HRESULT get_baseName(BSTR* name) = 0;
    // The text of the node and of all that lies below it.
    virtual HRESULT get_text(BSTR* text) = 0;
    virtual HRESULT get_attributes(IXMLDOMNodeList** attributes) = 0;
    virtual HRESULT get_childNodes(IXMLDOMNodeList** children) = 0;
    virtual HRESULT get_firstChild(IXMLDOMNode** child) = 0;
    virtual HRESULT get_lastChild(IXMLDOMNode** child) = 0;
    virtual HRESULT get_nextSibling(IXMLDOMNode** sibling) = 0;
    // The first node that the XPath selects, starting from this one. A document compiles each path once.
    virtual HRESULT selectSingleNode(const wchar_t* path, IXMLDOMNode** node) = 0;
};

struct IXMLDOMParseError : IUnknown
{
    static constexpr IID kId{0x7E55A003, 0, 0, {}};

    // 0 when the last load succeeded.
    virtual HRESULT get_errorCode(LONG* code) = 0;
    virtual HRESULT get_reason(BSTR* reason) = 0;
};

struct IXMLDOMDocument2 : IXMLDOMNode
{
    static constexpr IID kId{0x7E55A004, 0, 0, {}};

    virtual HRESULT put_async(VARIANT_BOOL async) = 0;
    // A text that is not well-formed, or that has a DTD, gives S_FALSE and leaves the document empty.
    virtual HRESULT loadXML(BSTR text, VARIANT_BOOL* loaded) = 0;
    virtual HRESULT get_parseError(IXMLDOMParseError** error) = 0;
    virtual HRESULT get_documentElement(IXMLDOMNode** root) = 0;
    // The elements of that name at any depth, in document order.
    virtual HRESULT getElementsByTagName(const wchar_t* name, IXMLDOMNodeList** elements) = 0;
};
