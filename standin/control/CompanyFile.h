#pragma once

// A company as a UTF-8 JSON file: one object, whose members are sections. Each subject reads its own section, and says
// so beside its state:
//
//     const CompanySection kTrips("trips", kTransactionsOrder, [](const JsonNode& trips) {
//         for (const JsonNode& trip : trips.Items())
//             AddTrip({.date = trip["date"].Date(), .miles = trip["miles"].Money(), .notes = trip["notes"].Text("")});
//     });

#include "platform/host/ToolsLib/Date.h"
#include "platform/host/UtilitiesLib/Money.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

// Its text is one line that names the file and the place in it.
struct CompanyFileError : std::runtime_error
{
    using runtime_error::runtime_error;
};

// A value in the file, with its texts in the system code page. A getter throws CompanyFileError when the value is of
// another kind, or is absent and has no fallback.
class JsonNode
{
public:
    // `where` is the node's path, as in "accounts[3].type". A value has a text; an object or array has children.
    JsonNode(std::string where, std::string key, std::optional<std::string> text, std::vector<JsonNode> children = {});

    bool IsPresent() const { return m_text || !m_children.empty(); }
    bool HasItems() const { return !m_children.empty(); }
    bool Has(std::string_view key) const { return (*this)[key].IsPresent(); }
    // An absent node when there is no such member.
    const JsonNode& operator[](std::string_view key) const;
    // An array's elements or an object's members, in the file's order. None when absent.
    const std::vector<JsonNode>& Items() const;
    // The name of a member.
    const std::string& Key() const { return m_key; }

    std::string Text(std::optional<std::string> fallback = {}) const;
    int Int(std::optional<int> fallback = {}) const;
    bool Bool(std::optional<bool> fallback = {}) const;
    // Written "2024-03-15".
    DateType32 Date(std::optional<DateType32> fallback = {}) const;
    // Written as a number or as a text; read exactly either way.
    BalType Money(std::optional<BalType> fallback = {}) const;

    // The value that a table of (word, value) pairs gives this node's text.
    template <class Table>
    auto OneOf(const Table& table) const
    {
        const std::string text = Text();
        for (const auto& [word, value] : table)
            if (text == word)
                return value;
        Reject("unknown value \"" + text + '"');
    }

    [[noreturn]] void Reject(const std::string& problem) const;

private:
    template <class T, class Parser>
    T Read(const std::optional<T>& fallback, const char* kind, Parser parse) const;

    std::string m_where;
    std::string m_key;
    std::optional<std::string> m_text;
    std::vector<JsonNode> m_children;
    // Absent members that were asked for, so that each can say where it was missed.
    mutable std::vector<std::shared_ptr<const JsonNode>> m_missed;
};

// Sections are read in rising order, so that each may refer to those before it. Add to these for a finer order.
inline constexpr int kSettingsOrder = 100;
inline constexpr int kListsOrder = 200;
inline constexpr int kTransactionsOrder = 300;
inline constexpr int kFeaturesOrder = 400;

// Define one at namespace scope.
struct CompanySection
{
    CompanySection(const char* name, int order, void (*read)(const JsonNode& section));
};

// Both add the company to the stand-in's state without opening it, and throw CompanyFileError.
void LoadCompany(const std::string& path);
void LoadCompanyText(const std::string& json, const std::string& fileName = "company");

} // namespace standin
