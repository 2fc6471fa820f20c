#include "src/inventory/receiving/ReceiveRequest.h"

#include "src/foundation/Json.h"

#include <cstdlib>

ReceiveRequest ReadReceiveRequest(TextView json)
{
    ReceiveRequest lines;
    for (const auto& [name, line] : ReadJson(json))
    {
        // strtol, unlike atol, has a defined answer for a number out of range; the id is the host's 32 bits of it.
        const auto id = static_cast<std::int32_t>(std::strtol(name.c_str(), nullptr, 10));
        ReceiveLineEntry entry{.SerialNum = line.get<std::string>("SerialNum"),
                               .Bin = line.get<int>("Bin"),
                               .Qty = line.get<std::string>("Qty")};
        lines.try_emplace(id, std::move(entry));
    }
    return lines;
}
