#include "platform/host/UtilitiesLib/MsXml.h"
#include "platform/windows/Bstr.h"
#include "standin/control/Calls.h"
#include "standin/control/ComObject.h"

#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace standin {
namespace {

using Nodes = std::vector<xmlNode*>;

// Lets a map keyed by wide strings be searched with a view, so that a lookup copies nothing.
struct WideHash
{
    using is_transparent = void;
    std::size_t operator()(std::wstring_view text) const { return std::hash<std::wstring_view>()(text); }
};

template <class T, auto Free>
using Held = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

// One parsed document with what its readers reuse: one XPath context, each path compiled once, and each node's list
// of children or attributes made once. Nothing can change the tree, so none of these goes stale. Shared by the
// document and all nodes handed out, so that they may be released in any order.
struct Parsed
{
    explicit Parsed(xmlDoc* document) : document(document) {}

    xmlXPathContext* Context()
    {
        if (!context)
        {
            context.reset(xmlXPathNewContext(document.get()));
            context->error = [](void*, xmlError*) {};
        }
        return context.get();
    }

    // A path, compiled; an attribute of the context node ("@name") is also known by its name, and found without the
    // XPath machinery. Null for a path that does not compile.
    struct Path
    {
        Held<xmlXPathCompExpr, xmlXPathFreeCompExpr> compiled;
        std::string attribute;
        // The attribute's name as the document's dictionary holds it, looked up or added there when the document
        // has one: a parsed document's names are all there, so that one name is one address.
        const xmlChar* interned = nullptr;
    };
    const Path* Compiled(const wchar_t* path);

    // Shared, so that a list handed out outlives nothing it needs.
    template <class Sibling>
    const std::shared_ptr<const Nodes>& ListOf(const void* owner, Sibling* first)
    {
        std::shared_ptr<const Nodes>& list = lists[owner];
        if (!list)
        {
            auto nodes = std::make_shared<Nodes>();
            for (; first; first = first->next)
                nodes->push_back(reinterpret_cast<xmlNode*>(first));
            list = std::move(nodes);
        }
        return list;
    }

    Held<xmlDoc, xmlFreeDoc> document;
    // Declared after the document, so that they go first.
    Held<xmlXPathContext, xmlXPathFreeContext> context;
    std::unordered_map<std::wstring, Path, WideHash, std::equal_to<>> paths;
    // A reader mostly passes the same texts each time: by their address a path is found without hashing it. The
    // text is still compared, as another may lie at that address later.
    std::unordered_map<const wchar_t*, const std::pair<const std::wstring, Path>*> pathsByAddress;
    std::unordered_map<const void*, std::shared_ptr<const Nodes>> lists;
};

using Tree = std::shared_ptr<Parsed>;

void FreeText(xmlChar* text)
{
    xmlFree(text);
}

const xmlChar* AsXml(const char* text)
{
    return reinterpret_cast<const xmlChar*>(text);
}

// A value that is no character becomes one that the parser refuses.
std::string Utf8FromWide(std::wstring_view text)
{
    std::string utf8(text.size(), '\0');
    std::size_t at = 0;
    for (const wchar_t character : text)
    {
        const char32_t code = std::min<char32_t>(static_cast<char32_t>(character), 0x110000);
        if (code < 0x80)
        {
            utf8[at++] = static_cast<char>(code);
            continue;
        }
        const int trailing = 1 + (code >= 0x800) + (code >= 0x10000);
        utf8.resize(utf8.size() + static_cast<std::size_t>(trailing));
        constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
        utf8[at++] = static_cast<char>(kLead[trailing] | code >> 6 * trailing);
        for (int index = trailing; index-- > 0;)
            utf8[at++] = static_cast<char>(0x80 | (code >> 6 * index & 0x3F));
    }
    return utf8;
}

std::wstring WideFromUtf8(const xmlChar* text)
{
    const int length = xmlStrlen(text);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    std::size_t written = 0;
    for (int at = 0; at < length;)
    {
        if (text[at] < 0x80)
        {
            wide[written++] = static_cast<wchar_t>(text[at++]);
            continue;
        }
        int size = length - at;
        const int code = xmlGetUTF8Char(text + at, &size);
        if (code < 0)
            break;
        wide[written++] = static_cast<wchar_t>(code);
        at += size;
    }
    wide.resize(written);
    return wide;
}

bool HasNamespaceField(const xmlNode* node)
{
    return node->type == XML_ELEMENT_NODE || node->type == XML_ATTRIBUTE_NODE;
}

std::wstring BaseNameOf(const xmlNode* node)
{
    return HasNamespaceField(node) || node->type == XML_PI_NODE ? WideFromUtf8(node->name) : L"";
}

std::wstring NameOf(const xmlNode* node)
{
    switch (node->type)
    {
    case XML_DOCUMENT_NODE:
        return L"#document";
    case XML_TEXT_NODE:
        return L"#text";
    case XML_CDATA_SECTION_NODE:
        return L"#cdata-section";
    case XML_COMMENT_NODE:
        return L"#comment";
    default:
        const bool prefixed = HasNamespaceField(node) && node->ns && node->ns->prefix;
        return prefixed ? WideFromUtf8(node->ns->prefix) + L':' + BaseNameOf(node) : BaseNameOf(node);
    }
}

void CollectElements(const xmlNode* parent, std::wstring_view name, Nodes& found)
{
    for (xmlNode* child = parent->children; child; child = child->next)
    {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        if (name == L"*" || NameOf(child) == name)
            found.push_back(child);
        CollectElements(child, name, found);
    }
}

DOMNodeType TypeOf(const xmlNode* node)
{
    switch (node->type)
    {
    case XML_ELEMENT_NODE:
        return NODE_ELEMENT;
    case XML_ATTRIBUTE_NODE:
        return NODE_ATTRIBUTE;
    case XML_TEXT_NODE:
        return NODE_TEXT;
    case XML_CDATA_SECTION_NODE:
        return NODE_CDATA_SECTION;
    case XML_PI_NODE:
        return NODE_PROCESSING_INSTRUCTION;
    case XML_COMMENT_NODE:
        return NODE_COMMENT;
    case XML_DOCUMENT_NODE:
        return NODE_DOCUMENT;
    default:
        return NODE_INVALID;
    }
}

void DropBlankText(xmlNode* parent)
{
    for (xmlNode* next = parent->children; next;)
    {
        xmlNode* const child = std::exchange(next, next->next);
        if (child->type == XML_ELEMENT_NODE)
            DropBlankText(child);
        else if (child->type == XML_TEXT_NODE && xmlIsBlankNode(child))
        {
            xmlUnlinkNode(child);
            xmlFreeNode(child);
        }
    }
}

// libxml2 keeps the declaration as properties of the document; the platform makes it the first child.
void ShowDeclaration(xmlDoc* document, std::string_view text)
{
    constexpr std::string_view kOpening = "<?xml";
    constexpr int kNoDeclaration = -1;
    if (document->standalone == kNoDeclaration)
        return;
    const std::size_t start = text.find(kOpening) + kOpening.size() + 1;
    const std::string content(text.substr(start, text.find("?>") - start));
    xmlAddPrevSibling(document->children, xmlNewDocPI(document, AsXml("xml"), AsXml(content.c_str())));
}

void KeepFirstError(void* parser, xmlError* error)
{
    auto& reason = *static_cast<std::wstring*>(static_cast<xmlParserCtxt*>(parser)->_private);
    if (reason.empty() && error->level >= XML_ERR_ERROR)
        reason = WideFromUtf8(AsXml(error->message));
}

// Hands out a text of the tree. Most are ASCII, which is widened straight into the text handed out.
HRESULT HandOutUtf8(const xmlChar* text, BSTR* out)
{
    std::size_t length = 0;
    xmlChar bits = 0;
    for (; text && text[length]; ++length)
        bits |= text[length];
    if (bits >= 0x80)
        return HandOut(WideFromUtf8(text), out);
    *out = SysAllocStringLen(nullptr, static_cast<UINT>(length));
    if (!*out)
        return E_OUTOFMEMORY;
    std::copy(text, text + length, *out);
    return S_OK;
}

// Without a DTD there is no entity to expand and nothing to fetch.
void RefuseDtd(void* parser, const xmlChar*, const xmlChar*, const xmlChar*)
{
    auto* context = static_cast<xmlParserCtxt*>(parser);
    *static_cast<std::wstring*>(context->_private) = L"DTD is prohibited.";
    xmlStopParser(context);
}

// Null, with a reason, when the text is refused.
Tree Parse(std::wstring_view wideText, std::wstring& reason)
{
    const std::string text = Utf8FromWide(wideText);
    const Held<xmlParserCtxt, xmlFreeParserCtxt> parser(xmlNewParserCtxt());
    reason.clear();
    parser->_private = &reason;
    parser->sax->serror = KeepFirstError;
    parser->sax->internalSubset = RefuseDtd;
    // The text is decoded already, whatever encoding it declares. Short texts are kept inside their nodes, which
    // allows no change to the tree but the blank texts dropped below and the declaration shown.
    const auto tree = std::make_shared<Parsed>(
        xmlCtxtReadMemory(parser.get(), text.data(), static_cast<int>(text.size()), nullptr, "UTF-8",
                          XML_PARSE_NONET | XML_PARSE_IGNORE_ENC | XML_PARSE_COMPACT));
    if (!tree->document && reason.empty())
        reason = L"XML document must have a top level element.";
    if (!reason.empty())
        return nullptr;
    DropBlankText(xmlDocGetRootElement(tree->document.get()));
    ShowDeclaration(tree->document.get(), text);
    return tree;
}

bool IsPlainName(std::string_view name)
{
    return !name.empty() && std::ranges::all_of(name, [](char character) {
        return std::isalnum(static_cast<unsigned char>(character)) || character == '_' || character == '-';
    });
}

const Parsed::Path* Parsed::Compiled(const wchar_t* path)
{
    const auto known = pathsByAddress.find(path);
    if (known != pathsByAddress.end() && known->second->first == path)
        return known->second->second.compiled ? &known->second->second : nullptr;
    auto found = paths.find(std::wstring_view(path));
    if (found == paths.end())
    {
        found = paths.emplace(path, Path()).first;
        Path& entry = found->second;
        const std::string utf8 = Utf8FromWide(path);
        entry.compiled.reset(xmlXPathCtxtCompile(Context(), AsXml(utf8.c_str())));
        if (utf8.starts_with('@') && IsPlainName(std::string_view(utf8).substr(1)))
        {
            entry.attribute = utf8.substr(1);
            if (document->dict)
                entry.interned = xmlDictLookup(document->dict, AsXml(entry.attribute.c_str()), -1);
        }
    }
    pathsByAddress.insert_or_assign(path, &*found);
    return found->second.compiled ? &found->second : nullptr;
}

HRESULT HandOutNode(const Tree& tree, xmlNode* node, IXMLDOMNode** out);

// Clears the output, then lets `answer` fill it unless the call is to fail.
template <class Output, class Answer>
HRESULT Serve(std::string_view call, Output* out, Answer answer)
{
    *out = {};
    return Fails(call) ? E_FAIL : answer();
}

class NodeList : public ComObject<IXMLDOMNodeList>
{
public:
    NodeList(Tree tree, std::shared_ptr<const Nodes> nodes) : m_tree(std::move(tree)), m_nodes(std::move(nodes)) {}

    HRESULT get_length(LONG* length) override
    {
        return Serve("IXMLDOMNodeList::get_length", length, [&] {
            *length = static_cast<LONG>(m_nodes->size());
            return S_OK;
        });
    }

    HRESULT get_item(LONG index, IXMLDOMNode** node) override
    {
        return Serve("IXMLDOMNodeList::get_item", node, [&] {
            const auto position = static_cast<std::size_t>(index);
            return HandOutNode(m_tree, position < m_nodes->size() ? (*m_nodes)[position] : nullptr, node);
        });
    }

private:
    Tree m_tree;
    std::shared_ptr<const Nodes> m_nodes;
};

template <class... Interfaces>
class NodeOf : public ComObject<Interfaces...>
{
public:
    NodeOf(Tree tree, xmlNode* node) : m_tree(std::move(tree)), m_node(node) {}

    HRESULT get_nodeName(BSTR* name) override
    {
        return Serve("IXMLDOMNode::get_nodeName", name, [&] { return HandOut(NameOf(m_node), name); });
    }

    HRESULT get_nodeType(DOMNodeType* type) override
    {
        return Serve("IXMLDOMNode::get_nodeType", type, [&] {
            *type = TypeOf(m_node);
            return S_OK;
        });
    }

    HRESULT get_baseName(BSTR* name) override
    {
        return Serve("IXMLDOMNode::get_baseName", name, [&] { return HandOut(BaseNameOf(m_node), name); });
    }

    HRESULT get_text(BSTR* text) override
    {
        return Serve("IXMLDOMNode::get_text", text, [&] {
            // An attribute's value is mostly one text node, read where it lies.
            const xmlNode* const only = m_node->type == XML_ATTRIBUTE_NODE ? m_node->children : nullptr;
            if (only && !only->next && only->type == XML_TEXT_NODE)
                return HandOutUtf8(only->content, text);
            const Held<xmlChar, FreeText> content(xmlNodeGetContent(m_node));
            return HandOutUtf8(content.get(), text);
        });
    }

    HRESULT get_attributes(IXMLDOMNodeList** attributes) override
    {
        return Serve("IXMLDOMNode::get_attributes", attributes, [&] {
            return m_node->type == XML_ELEMENT_NODE ? HandOutSiblings(m_node->properties, attributes) : S_FALSE;
        });
    }

    HRESULT get_childNodes(IXMLDOMNodeList** children) override
    {
        return Serve("IXMLDOMNode::get_childNodes", children,
                     [&] { return HandOutSiblings(m_node->children, children); });
    }

    HRESULT get_firstChild(IXMLDOMNode** child) override
    {
        return Serve("IXMLDOMNode::get_firstChild", child,
                     [&] { return HandOutNode(m_tree, m_node->children, child); });
    }

    HRESULT get_lastChild(IXMLDOMNode** child) override
    {
        return Serve("IXMLDOMNode::get_lastChild", child, [&] { return HandOutNode(m_tree, m_node->last, child); });
    }

    HRESULT get_nextSibling(IXMLDOMNode** sibling) override
    {
        return Serve("IXMLDOMNode::get_nextSibling", sibling, [&] {
            const bool hasSiblings = m_node->type != XML_DOCUMENT_NODE && m_node->type != XML_ATTRIBUTE_NODE;
            return HandOutNode(m_tree, hasSiblings ? m_node->next : nullptr, sibling);
        });
    }

    HRESULT selectSingleNode(const wchar_t* path, IXMLDOMNode** node) override
    {
        return Serve("IXMLDOMNode::selectSingleNode", node, [&] { return path ? Select(path, node) : E_INVALIDARG; });
    }

protected:
    Tree m_tree;
    xmlNode* m_node;

private:
    // A list is known by the field that holds its first node, which tells a node's attributes from its children.
    template <class Sibling>
    HRESULT HandOutSiblings(Sibling* const& first, IXMLDOMNodeList** list) const
    {
        *list = new NodeList(m_tree, m_tree->ListOf(&first, first));
        return S_OK;
    }

    HRESULT Select(const wchar_t* path, IXMLDOMNode** node) const
    {
        const Parsed::Path* const compiled = m_tree->Compiled(path);
        if (!compiled)
            return E_FAIL;
        if (!compiled->attribute.empty())
        {
            xmlAttr* attribute = m_node->type == XML_ELEMENT_NODE ? m_node->properties : nullptr;
            const auto named = [&](const xmlAttr* candidate) {
                return compiled->interned ? candidate->name == compiled->interned
                                          : xmlStrEqual(candidate->name, AsXml(compiled->attribute.c_str()));
            };
            while (attribute && (attribute->ns || !named(attribute)))
                attribute = attribute->next;
            return HandOutNode(m_tree, reinterpret_cast<xmlNode*>(attribute), node);
        }
        xmlXPathContext* const context = m_tree->Context();
        context->node = m_node;
        const Held<xmlXPathObject, xmlXPathFreeObject> result(xmlXPathCompiledEval(compiled->compiled.get(), context));
        if (!result || result->type != XPATH_NODESET)
            return E_FAIL;
        xmlNode* const first = xmlXPathNodeSetItem(result->nodesetval, 0);
        // A namespace node would die with the result.
        return HandOutNode(m_tree, first && first->type != XML_NAMESPACE_DECL ? first : nullptr, node);
    }
};

HRESULT HandOutNode(const Tree& tree, xmlNode* node, IXMLDOMNode** out)
{
    *out = node ? new NodeOf<IXMLDOMNode>(tree, node) : nullptr;
    return node ? S_OK : S_FALSE;
}

class ParseError : public ComObject<IXMLDOMParseError>
{
public:
    explicit ParseError(std::wstring reason) : m_reason(std::move(reason)) {}

    HRESULT get_errorCode(LONG* code) override
    {
        // The platform's code for a text that is not well-formed.
        constexpr auto kNotWellFormed = static_cast<LONG>(0xC00CE558);
        return Serve("IXMLDOMParseError::get_errorCode", code, [&] {
            *code = m_reason.empty() ? 0 : kNotWellFormed;
            return S_OK;
        });
    }

    HRESULT get_reason(BSTR* reason) override
    {
        return Serve("IXMLDOMParseError::get_reason", reason, [&] { return HandOut(m_reason, reason); });
    }

private:
    std::wstring m_reason;
};

class Document : public NodeOf<IXMLDOMDocument2, IXMLDOMNode>
{
public:
    Document() : NodeOf(nullptr, nullptr) { Show(nullptr); }

    HRESULT put_async(VARIANT_BOOL async) override
    {
        return Fails("IXMLDOMDocument2::put_async", async) ? E_FAIL : S_OK;
    }

    HRESULT loadXML(BSTR text, VARIANT_BOOL* loaded) override
    {
        return Serve("IXMLDOMDocument2::loadXML", loaded, [&] {
            const Tree tree = Parse({text, SysStringLen(text)}, m_reason);
            Show(tree);
            *loaded = tree ? VARIANT_TRUE : VARIANT_FALSE;
            return tree ? S_OK : S_FALSE;
        });
    }

    HRESULT get_parseError(IXMLDOMParseError** error) override
    {
        return Serve("IXMLDOMDocument2::get_parseError", error, [&] {
            *error = new ParseError(m_reason);
            return S_OK;
        });
    }

    HRESULT get_documentElement(IXMLDOMNode** root) override
    {
        return Serve("IXMLDOMDocument2::get_documentElement", root,
                     [&] { return HandOutNode(m_tree, xmlDocGetRootElement(m_tree->document.get()), root); });
    }

    HRESULT getElementsByTagName(const wchar_t* name, IXMLDOMNodeList** elements) override
    {
        return Serve("IXMLDOMDocument2::getElementsByTagName", elements, [&] {
            if (!name)
                return E_INVALIDARG;
            auto found = std::make_shared<Nodes>();
            CollectElements(m_node, name, *found);
            *elements = new NodeList(m_tree, std::move(found));
            return S_OK;
        });
    }

private:
    void Show(const Tree& tree)
    {
        m_tree = tree ? tree : std::make_shared<Parsed>(xmlNewDoc(nullptr));
        m_node = reinterpret_cast<xmlNode*>(m_tree->document.get());
    }

    std::wstring m_reason;
};

} // namespace
} // namespace standin

HRESULT Util::MSXML_XML::CreateDOMDocument(IXMLDOMDocument2** document)
{
    return standin::Serve("Util::MSXML_XML::CreateDOMDocument", document, [&] {
        *document = new standin::Document;
        return S_OK;
    });
}

IXMLDOMDocument2* Util::MSXML_XML::CreateDOMDocumentPtr()
{
    return standin::Fails("Util::MSXML_XML::CreateDOMDocumentPtr") ? nullptr : new standin::Document;
}
