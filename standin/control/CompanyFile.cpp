/*
 * Turns JSON text into a tree of JsonNode and hands each top-level member to the reader registered
 * under its name. CompanySection objects fill the shared table of readers, so they must be
 * constructed before a company is loaded. Loading parses, converts the texts to the system code
 * page, checks the section names, then runs the readers by rising order. Problems found in a node
 * travel as CompanyFileError with the node's path, and Load puts the file's name in front.
 */
#include "standin/control/CompanyFile.h"

#include "platform/windows/CodePage.h"
#include "standin/control/Host.h"

#include <boost/property_tree/json_parser.hpp>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace standin {
namespace {

using boost::property_tree::ptree;

struct SectionReader
{
    std::string name;
    void (*read)(const JsonNode&);
};

// Readers with an equal order run in the order of registration, which across source files is not
// fixed; a section that needs another must have a higher order.
struct SectionReaders
{
    std::multimap<int, SectionReader> byOrder;
};

std::string MemberPath(const std::string& parent, std::string_view key)
{
    return parent + (parent.empty() ? "" : ".") + std::string(key);
}

// A tree without children becomes a text, and so do an empty array and an empty object. Array
// elements have no name and take their index: the third account's type has the path
// "accounts[2].type".
JsonNode ToNode(const ptree& tree, const std::string& where, const std::string& key)
{
    if (tree.empty())
        return {where, key, AnsiFromUtf8(tree.data())};
    std::vector<JsonNode> children;
    for (const auto& [utf8Name, child] : tree)
    {
        const std::string name = AnsiFromUtf8(utf8Name);
        const std::string index = '[' + std::to_string(children.size()) + ']';
        children.push_back(ToNode(child, name.empty() ? where + index : MemberPath(where, name), name));
    }
    return {where, key, std::nullopt, std::move(children)};
}

// A std::logic_error from a reader, such as std::out_of_range, is given the section's path.
// CompanyFileError is a runtime_error, so it passes through with the more exact path it already
// has.
void ReadSection(const SectionReader& reader, const JsonNode& section)
{
    try
    {
        reader.read(section);
    }
    catch (const std::logic_error& refusal)
    {
        section.Reject(refusal.what());
    }
}

void ReadSections(const JsonNode& company)
{
    // Names are checked before any reader runs, so an unknown section stops the load with the
    // state untouched.
    const auto& readers = The<SectionReaders>().byOrder;
    for (const JsonNode& section : company.Items())
        if (std::none_of(readers.begin(), readers.end(),
                         [&](auto& entry) { return entry.second.name == section.Key(); }))
            section.Reject("unknown section");
    for (const auto& [order, reader] : readers)
        if (company.Has(reader.name))
            ReadSection(reader, company[reader.name]);
}

void Load(std::istream& json, const std::string& fileName)
{
    try
    {
        ptree tree;
        read_json(json, tree);
        ReadSections(ToNode(tree, "", ""));
    }
    catch (const boost::property_tree::json_parser_error& error)
    {
        throw CompanyFileError(fileName + ':' + std::to_string(error.line()) + ": " + error.message());
    }
    catch (const CompanyFileError& error)
    {
        // The message holds texts in the system code page and is turned back to UTF-8. Line breaks
        // from quoted values become spaces to keep it on one line, as in "company: file.multiUser:
        // expected true or false".
        std::string problem = Utf8FromAnsi(error.what());
        std::replace(problem.begin(), problem.end(), '\n', ' ');
        throw CompanyFileError(fileName + ": " + problem);
    }
}

} // namespace

JsonNode::JsonNode(std::string where, std::string key, std::optional<std::string> text, std::vector<JsonNode> children)
    : m_where(std::move(where)), m_key(std::move(key)), m_text(std::move(text)), m_children(std::move(children))
{
}

const JsonNode& JsonNode::operator[](std::string_view key) const
{
    // The first of several members with the same name wins. Items() throws when this node is a
    // text that is not empty, so Has does too.
    for (const JsonNode& child : Items())
        if (child.m_key == key)
            return child;
    // Held by pointer, so a reference given out earlier stays valid when the vector grows.
    return *m_missed.emplace_back(std::make_shared<JsonNode>(MemberPath(m_where, key), std::string(key), std::nullopt));
}

const std::vector<JsonNode>& JsonNode::Items() const
{
    // The parser gives an empty array or object as an empty text.
    if (m_text && !m_text->empty())
        Reject("expected an array or an object");
    return m_children;
}

void JsonNode::Reject(const std::string& problem) const
{
    throw CompanyFileError(m_where.empty() ? problem : m_where + ": " + problem);
}

template <class T, class Parser>
T JsonNode::Read(const std::optional<T>& fallback, const char* kind, Parser parse) const
{
    // The fallback serves only an absent value; one that is present but of the wrong kind is still
    // refused.
    if (!IsPresent() && fallback)
        return *fallback;
    T value{};
    if (!m_text || !parse(*m_text, value))
        Reject((IsPresent() ? "expected " : "missing: expected ") + std::string(kind));
    return value;
}

std::string JsonNode::Text(std::optional<std::string> fallback) const
{
    return Read(fallback, "a text", [](const std::string& text, std::string& value) {
        value = text;
        return true;
    });
}

int JsonNode::Int(std::optional<int> fallback) const
{
    return Read(fallback, "a whole number", [](const std::string& text, int& value) {
        const char* const end = text.data() + text.size();
        const auto result = std::from_chars(text.data(), end, value);
        // The whole text must be used up: "12" passes, while "12a", "1.5" and a number too large
        // for an int are refused.
        return result.ec == std::errc() && result.ptr == end;
    });
}

bool JsonNode::Bool(std::optional<bool> fallback) const
{
    return Read(fallback, "true or false", [](const std::string& text, bool& value) {
        // The parser keeps true and "true" as the same text, so the quoted form is accepted as
        // well.
        value = text == "true";
        return value || text == "false";
    });
}

DateType32 JsonNode::Date(std::optional<DateType32> fallback) const
{
    return Read(fallback, "a date such as 2024-03-15", [](const std::string& text, DateType32& value) {
        return StringToDateFormat(text.c_str(), &value, kYearMonthDay);
    });
}

BalType JsonNode::Money(std::optional<BalType> fallback) const
{
    return Read(fallback, "an amount", [](const std::string& text, BalType& value) {
        value = DMBalType(text.c_str());
        return !(value.flags & BalType::kInvalid);
    });
}

CompanySection::CompanySection(const char* name, int order, void (*read)(const JsonNode&))
{
    The<SectionReaders>().byOrder.emplace(order, SectionReader{name, read});
}

void LoadCompany(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    file.peek(); // a directory opens, and fails only when it is read
    // An empty file only reaches its end here and does not fail, so it goes on to the parser,
    // which reports it.
    if (file.fail())
        throw CompanyFileError(path + ": cannot read the file");
    Load(file, path);
}

void LoadCompanyText(const std::string& json, const std::string& fileName)
{
    std::istringstream text(json);
    Load(text, fileName);
}

} // namespace standin
