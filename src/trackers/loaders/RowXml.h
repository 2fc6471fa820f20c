#pragma once

// The one row writer of the trackers: a row becomes one aggregate whose elements a table names, in order.
//
//     constexpr RowElement<MyRow> kElements[] = {TextElement<&MyRow::date>("MorvTransactionDate"),
//                                                NumberElement<&MyRow::id>("TransactionId"),
//                                                FlagElement<&MyRow::noPost>("MorvNoPost")};
//     WriteRow(xml, "MorvAllTxnData", kElements, row);

#include "platform/host/UtilitiesLib/TString.h"
#include "platform/host/XmlToolsLib/CMorvXMLBuilder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

template <class Row>
struct RowElement
{
    const char* name;
    void (*write)(CMorvXMLBuilder& xml, const char* name, const Row& row);
};

namespace detail {

template <class Row, class Field>
Row ClassOf(Field Row::*);

template <auto Member>
using RowOf = decltype(ClassOf(Member));

} // namespace detail

// A text of the row, written as it stands; the builder escapes it.
template <auto Member>
constexpr RowElement<detail::RowOf<Member>> TextElement(const char* name)
{
    return {name, [](CMorvXMLBuilder& xml, const char* element, const detail::RowOf<Member>& row) {
                xml.AddStringElement(element, std::string_view(row.*Member));
            }};
}

// A number, as an integer element.
template <auto Member>
constexpr RowElement<detail::RowOf<Member>> NumberElement(const char* name)
{
    return {name, [](CMorvXMLBuilder& xml, const char* element, const detail::RowOf<Member>& row) {
                xml.AddIntElement(element, static_cast<LONG>(row.*Member));
            }};
}

inline const char* TrueOrFalse(bool flag)
{
    return flag ? "true" : "false";
}

// A flag, as "true" or "false".
template <auto Member>
constexpr RowElement<detail::RowOf<Member>> FlagElement(const char* name)
{
    return {name, [](CMorvXMLBuilder& xml, const char* element, const detail::RowOf<Member>& row) {
                xml.AddStringElement(element, TrueOrFalse(row.*Member));
            }};
}

template <class Row>
void WriteRow(CMorvXMLBuilder& xml, const char* aggregate, std::span<const RowElement<Row>> elements, const Row& row)
{
    xml.AddAggregate(aggregate);
    for (const RowElement<Row>& element : elements)
        element.write(xml, element.name, row);
    xml.EndAggregate(aggregate);
}

// What the builder holds; the empty text when it holds nothing.
Util::TString BufferText(const CMorvXMLBuilder& xml);

// One loader's page of rows as XML, handed on without a copy: either the builder that wrote the rows or a text.
// A long page is the bulk of the window's document, so it is read in place until it is converted for the window.
class RowsXml
{
public:
    RowsXml() = default;
    // A null builder is an empty page.
    explicit RowsXml(std::unique_ptr<CMorvXMLBuilder> xml) : m_xml(std::move(xml)) {}
    explicit RowsXml(Util::TString text) : m_text(std::move(text)) {}

    // The text, as BufferText gives it; good while the page lives.
    std::string_view View() const;
    Util::TString Text() const { return m_xml ? BufferText(*m_xml) : m_text; }

private:
    std::unique_ptr<CMorvXMLBuilder> m_xml;
    Util::TString m_text;
};

// Cuts each text to width - 1 characters, as a field of that width with its terminator would hold it.
template <std::size_t Count>
void CutToWidths(std::array<std::string_view, Count>& texts, const std::array<std::size_t, Count>& widths)
{
    for (std::size_t index = 0; index < Count; ++index)
        texts[index] = texts[index].substr(0, widths[index] - 1);
}

// The texts of a row, cut to their widths and kept end to end in one block, so that a row held between its fetch and
// its XML costs little more than its text.
template <std::size_t Count>
class PackedTexts
{
public:
    void Pack(std::array<std::string_view, Count> texts, const std::array<std::size_t, Count>& widths)
    {
        CutToWidths(texts, widths);
        std::size_t size = 0;
        for (const std::string_view text : texts)
            size += text.size();
        m_block = std::make_unique_for_overwrite<char[]>(size);
        std::size_t end = 0;
        for (std::size_t index = 0; index < Count; ++index)
        {
            std::copy(texts[index].begin(), texts[index].end(), m_block.get() + end);
            m_ends[index] = static_cast<std::uint32_t>(end += texts[index].size());
        }
    }

    std::string_view operator[](std::size_t index) const
    {
        const std::uint32_t start = index ? m_ends[index - 1] : 0;
        return {m_block.get() + start, m_ends[index] - start};
    }

private:
    std::unique_ptr<char[]> m_block;
    std::array<std::uint32_t, Count> m_ends{};
};

// The text of one of the row's `texts`, by its index.
template <class Row, auto Field>
constexpr RowElement<Row> PackedElement(const char* name)
{
    return {name, [](CMorvXMLBuilder& xml, const char* element, const Row& row) {
                xml.AddStringElement(element, row.texts[Field]);
            }};
}
