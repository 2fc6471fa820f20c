#include "tests/trackers/TrackerRows.h"

#include "src/foundation/xml/XmlReader.h"

namespace {

std::vector<XmlNode> Aggregates(std::string_view xml, const wchar_t* aggregate)
{
    std::string error;
    const XmlDocument document = LoadXmlDocument("<Rows>" + std::string(xml) + "</Rows>", error);
    EXPECT_TRUE(document) << error << "\n" << xml;
    return document ? ElementsNamed(document, aggregate) : std::vector<XmlNode>();
}

} // namespace

std::vector<XmlRow> RowsOf(std::string_view xml, const wchar_t* aggregate)
{
    std::vector<XmlRow> rows;
    for (const XmlNode& node : Aggregates(xml, aggregate))
    {
        XmlRow& row = rows.emplace_back();
        for (const XmlNode& element : ChildrenOf(node))
            row[NameOf(element)] = TextOf(element);
    }
    return rows;
}

Texts ElementNamesOf(std::string_view xml, const wchar_t* aggregate)
{
    Texts names;
    const auto aggregates = Aggregates(xml, aggregate);
    if (!aggregates.empty())
        for (const XmlNode& element : ChildrenOf(aggregates.front()))
            names.push_back(NameOf(element));
    return names;
}

XmlRow NarrowFields(const std::map<std::string, std::wstring>& fields)
{
    XmlRow narrow;
    for (const auto& [name, text] : fields)
        narrow[name] = AnsiFromWide(text);
    return narrow;
}

void ExpectFields(const XmlRow& fields, const XmlRow& shown)
{
    for (const auto& [name, text] : shown)
        if (text == "-")
            EXPECT_FALSE(fields.contains(name)) << name;
        else
            EXPECT_EQ(fields.count(name) ? fields.at(name) : "<unset>", text) << name;
}

BalType Sum(int cents)
{
    return BalType::FromCents(cents);
}

NameRecord EscapedContact()
{
    return {.name = kEscapedName, .phone = "555-0100", .email = "z@example.com"};
}

std::string GuardRailLine(const char* sentence)
{
    return std::string("\x95 ") + sentence;
}
