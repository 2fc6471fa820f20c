/*
 * Converts the request's members one by one into a map; one bad line throws, and nothing is
 * returned.
 */
#include "src/inventory/receiving/ReceiveRequest.h"

#include "src/foundation/Json.h"
#include "src/foundation/LeadingNumber.h"

ReceiveRequest ReadReceiveRequest(TextView json)
{
    ReceiveRequest lines;
    for (const auto& [name, line] : ReadJson(json))
    {
        // The id is the host's 32 bits of the number.
        const auto id = static_cast<std::int32_t>(LeadingNumber(name).value_or(0));
        ReceiveLineEntry entry{.SerialNum = line.get<std::string>("SerialNum"),
                               .Bin = line.get<int>("Bin"),
                               .Qty = line.get<std::string>("Qty")};
        // With "abc" and then "0", both are id 0, and the first stays.
        lines.try_emplace(id, std::move(entry));
    }
    return lines;
}
