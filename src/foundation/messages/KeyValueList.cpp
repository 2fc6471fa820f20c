#include "src/foundation/messages/KeyValueList.h"

#include "src/foundation/ComCall.h"
#include "src/foundation/xml/XmlReader.h"

#include <algorithm>
#include <cwctype>

namespace {

XmlNode LoadRoot(BSTR xml)
{
    const XmlDocument document(Util::MSXML_XML::CreateDOMDocumentPtr());
    if (!document)
        return {};
    ThrowIfFailed(document->put_async(VARIANT_FALSE));
    if (!xml || !Fetch(document, &IXMLDOMDocument2::loadXML, xml))
        return {};
    return Fetch(document, &IXMLDOMDocument2::get_documentElement);
}

void AppendAttributes(KeyValueList& list, const XmlNode& element)
{
    const XmlNodeList attributes = Fetch(element, &IXMLDOMNode::get_attributes);
    const LONG count = attributes ? Fetch(attributes, &IXMLDOMNodeList::get_length) : 0;
    for (LONG index = 0; index < count; ++index)
    {
        const XmlNode attribute = Fetch(attributes, &IXMLDOMNodeList::get_item, index);
        Bstr key = Fetch(attribute, &IXMLDOMNode::get_baseName);
        Bstr value = Fetch(attribute, &IXMLDOMNode::get_text);
        list.push_back({std::move(key), std::move(value)});
    }
}

bool SameKey(const Bstr& left, const Bstr& right, bool ignoreCase)
{
    const auto sameLetter = [ignoreCase](wchar_t a, wchar_t b) {
        return a == b || (ignoreCase && std::towlower(a) == std::towlower(b));
    };
    return std::equal(left.Get(), left.Get() + SysStringLen(left.Get()), right.Get(),
                      right.Get() + SysStringLen(right.Get()), sameLetter);
}

} // namespace

bool ParseKeyValueXml(KeyValueList& list, BSTR xml)
{
    list.clear();
    XmlNode root;
    const bool completed = RunsWithoutComError([&] {
        root = LoadRoot(xml);
        if (root)
            AppendAttributes(list, root);
    });
    return completed && root;
}

const char* FindBstrKeyedEntry(const KeyValueList& list, const char* key, bool ignoreCase)
{
    const Bstr wanted = ToSystemBstr(key);
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const KeyValuePair& pair) { return SameKey(pair.key, wanted, ignoreCase); });
    if (found == list.end() || !found->value)
        return nullptr;
    if (!found->narrowValue)
        found->narrowValue = ToNarrow(found->value.Get());
    return found->narrowValue->c_str();
}
