#pragma once

// The one row writer of the trackers: a row becomes one aggregate whose elements a table names, in order.
//
//     constexpr RowElement<MyRow> kElements[] = {TextElement<&MyRow::date>("MorvTransactionDate"),
//                                                NumberElement<&MyRow::id>("TransactionId"),
//                                                FlagElement<&MyRow::noPost>("MorvNoPost")};
//     WriteRow(xml, "MorvAllTxnData", kElements, row);

#include "platform/host/UtilitiesLib/TString.h"
#include "platform/host/XmlToolsLib/CMorvXMLBuilder.h"

#include <span>
#include <string>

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

// Keeps at most width - 1 characters of the text, as a field of that many characters with its terminator would.
void FitText(std::string& field, std::string_view text, std::size_t width);
