#include "src/foundation/ComCall.h"
#include "src/foundation/xml/HostXml.h"
#include "src/foundation/xml/XMLBuilder.h"
#include "src/foundation/xml/XmlReader.h"
#include "tests/support/FaultSweep.h"

namespace {

using Xml = HostTest;

XmlDocument Load(const std::string& text)
{
    std::string error;
    return LoadXmlDocument(text, error);
}

Texts NamesAndTexts(const std::vector<XmlNode>& nodes)
{
    Texts texts;
    for (const XmlNode& node : nodes)
        texts.push_back(NameOf(node) + '=' + TextOf(node));
    return texts;
}

TEST_F(Xml, BuilderIndentsEscapesAndSkipsEmptyTexts)
{
    const std::string names[] = {"a", "b"};
    const std::string values[] = {"\"it's\"", ""};
    XMLBuilder builder;
    builder.OpenElement("Preferences");
    builder.AddTextElement("UserName", "<a&b> \xE9");
    builder.AddTextElement("Empty", "");
    builder.OpenElement("Lock", names, values, 2);
    builder.AddNumberElement("Zero", 0);
    builder.AddNumberElement("Least", INT32_MIN);
    builder.CloseElement("Lock");
    builder.CloseElement("Preferences");
    builder.CloseElement("Stray");
    EXPECT_EQ(builder.Text(), "<Preferences>\r\n"
                              "    <UserName>&lt;a&amp;b&gt; \xE9</UserName>\r\n"
                              "    <Lock a=\"&quot;it&apos;s&quot;\" b=\"\">\r\n"
                              "        <Zero>0</Zero>\r\n"
                              "        <Least>-2147483648</Least>\r\n"
                              "    </Lock>\r\n"
                              "</Preferences>\r\n"
                              "</Stray>\r\n");
}

TEST_F(Xml, EscapingCopiesAPlainTextAndAppendsAnEscapedOne)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"", "plain", "plain"},           {"", "", ""}, {"", "a'b\"c", "a&apos;b&quot;c"}, {"old ", "plain", "plain"},
        {"old ", "<b>", "old &lt;b&gt;"},
    };
    for (const auto& [before, input, expected] : cases)
    {
        std::string output = before;
        XMLBuilder::EscapeText(input, output);
        EXPECT_EQ(output, expected) << before << input;
    }
}

TEST_F(Xml, HostBuilderOutputReadsBackHoweverItGrows)
{
    const std::string quotes(5000, '"');
    CMorvXMLBuilder builder;
    EXPECT_STREQ(TextOf(builder).data(), "");
    WriteAggregate(builder, "Row", [&] {
        builder.AddStringElement("Name", "Caf\xE9 <&> \x80");
        builder.AddStringElement("Quotes", quotes);
        builder.AddStringElement("Null", nullptr);
        builder.AddIntElement("Id", INT32_MIN);
    });
    const XmlNode root = Fetch(Load(TextOf(builder).data()), &IXMLDOMDocument2::get_documentElement);
    EXPECT_THAT(NamesAndTexts(ChildrenOf(root)),
                ElementsAre("Name=Caf\xE9 <&> \x80", "Quotes=" + quotes, "Null=", "Id=-2147483648"));
}

TEST_F(Xml, DocumentShowsItsDeclarationAndNoBlankText)
{
    const XmlDocument document =
        Load("<?xml version='1.0' encoding='utf-16'?>\r\n<a>\r\n  <b>\xE9</b> <c> <b>2</b>\t</c>\r\n</a>");
    EXPECT_THAT(NamesAndTexts(NodesOf(Fetch(document, &IXMLDOMNode::get_childNodes))),
                ElementsAre("xml=version='1.0' encoding='utf-16'", "a=\xE9"
                                                                   "2"));
    EXPECT_THAT(NamesAndTexts(ElementsNamed(document, L"b")), ElementsAre("b=\xE9", "b=2"));
    EXPECT_EQ(NameOf(Fetch(Load("<?xml-stylesheet x?><a/>"), &IXMLDOMNode::get_firstChild)), "xml-stylesheet");

    const XmlNode inner = Fetch(document, &IXMLDOMNode::selectSingleNode, L"/a/c");
    EXPECT_EQ(TextOf(Fetch(inner, &IXMLDOMNode::selectSingleNode, L"b")), "2");
    EXPECT_FALSE(Fetch(inner, &IXMLDOMNode::selectSingleNode, L"missing"));
    EXPECT_THROW(Fetch(inner, &IXMLDOMNode::selectSingleNode, L"b["), _com_error);
}

// An attribute asked for by name is found as XPath would find it: no namespace, entities expanded, not on the text.
TEST_F(Xml, AttributeByNameIsFoundAsXPathFindsIt)
{
    const XmlDocument document = Load("<a xmlns:p='urn:p' p:name='prefixed' name='Caf\xE9 &amp; Sons' other=''>t</a>");
    const XmlNode root = Fetch(document, &IXMLDOMDocument2::get_documentElement);
    EXPECT_EQ(TextOf(Fetch(root, &IXMLDOMNode::selectSingleNode, L"@name")), "Caf\xE9 & Sons");
    EXPECT_EQ(TextOf(Fetch(root, &IXMLDOMNode::selectSingleNode, L"@other")), "");
    EXPECT_FALSE(Fetch(root, &IXMLDOMNode::selectSingleNode, L"@missing"));
    EXPECT_FALSE(Fetch(Fetch(root, &IXMLDOMNode::get_firstChild), &IXMLDOMNode::selectSingleNode, L"@name"));
    EXPECT_THROW(Fetch(root, &IXMLDOMNode::selectSingleNode, L"@1name"), _com_error);
}

TEST_F(Xml, LoadSaysWhyItFailed)
{
    std::string error;
    for (const char* text : {"", "<a>", "<a/><b/>", "<p:a/>", "<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>"})
    {
        error.clear();
        EXPECT_FALSE(LoadXmlDocument(text, error)) << text;
        EXPECT_THAT(error, testing::ContainsRegex("^Load failed because .")) << text;
    }
    Fail("Util::MSXML_XML::CreateDOMDocument");
    EXPECT_FALSE(LoadXmlDocument("<a/>", error));
    EXPECT_EQ(error, "Instantiate MSXML DOM OBJ failed");
}

TEST_F(Xml, NodeTextIsWrittenOnlyOnSuccess)
{
    XmlDocument document = Load("<a>new</a>");
    XmlNode root = Fetch(document, &IXMLDOMDocument2::get_documentElement);
    std::string text = "old";
    EXPECT_EQ(GetXmlNodeText(nullptr, text), S_OK);
    Fail("IXMLDOMNode::get_text");
    EXPECT_EQ(GetXmlNodeText(root.Get(), text), E_FAIL);
    EXPECT_EQ(text, "old");
    ClearFaults();
    EXPECT_EQ(GetXmlNodeText(root.Get(), text), S_OK);
    EXPECT_EQ(text, "new");

    ReleaseXmlDomPointers(&document, &root);
    EXPECT_THAT(Audit(), IsEmpty());
}

void ReadGoodAndBadText()
{
    Load("<a>");
    NamesAndTexts(ElementsNamed(Load("<a><b>1</b></a>"), L"b"));
}

FAULT_SWEEP(Xml, {.name = "Read", .act = [] { RunsWithoutComError(ReadGoodAndBadText); }, .mayThrow = true});

} // namespace
