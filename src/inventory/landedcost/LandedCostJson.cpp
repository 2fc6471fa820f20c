#include "src/inventory/landedcost/LandedCostJson.h"

#include "src/foundation/Json.h"

namespace LandedCost {

std::string JsonText(const char* key, ptree content)
{
    ptree document;
    AppendChild(document, key, std::move(content));
    return WriteJson(document, false);
}

} // namespace LandedCost
