/*
 * Nests the given tree under one top-level key and writes the whole as a single JSON text.
 */
#include "src/inventory/landedcost/LandedCostJson.h"

#include "src/foundation/Json.h"
#include "src/foundation/ReturnedText.h"

namespace LandedCost {

char* LocalJson(const char* key, ptree content)
{
    ptree document;
    AppendChild(document, key, std::move(content));
    return LocalCopy(WriteJson(document, false));
}

} // namespace LandedCost
