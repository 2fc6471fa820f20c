/*
 * Turns JSON texts into quantities keyed by line id, with AddLines doing the work for both
 * readers. One reader passes it the whole text as a single order's lines, the other passes it the
 * Item2 member of each order. Each order is built in a local map and added only when complete, so
 * an error leaves no half-read order.
 */
#include "src/inventory/printing/FulfilmentQuantities.h"

#include "src/foundation/Guard.h"
#include "src/foundation/Json.h"
#include "src/foundation/LeadingNumber.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using boost::property_tree::ptree;

namespace {

void AddLines(const ptree& lines, SOFW::LineQuantities& out)
{
    for (const auto& [name, quantity] : lines)
        out.emplace(LeadingNumberOrZero(name), std::strtod(quantity.data().c_str(), nullptr));
}

} // namespace

void ParseFulfilQtyJson(TextView json, SOFW::LineQuantities& out)
{
    Guarded(Complaint("ParseFulfilQtyJson: Error while parsing the JSON string"),
            [&] { AddLines(ReadJson(json), out); });
}

void ParseSoVsItemVsFulfillQtyJson(TextView json, SOFW::OrderLineQuantities& out)
{
    Guarded(Complaint("ParseSoVsItemVsFulfillQtyJson: Error while parsing the JSON string"), [&] {
        for (const auto& [name, entry] : ReadJson(json))
        {
            const auto order = entry.get<std::int32_t>("Item1");
            SOFW::LineQuantities lines;
            AddLines(entry.get_child("Item2"), lines);
            out.emplace(order, std::move(lines));
        }
    });
}
