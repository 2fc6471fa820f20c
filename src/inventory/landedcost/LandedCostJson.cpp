#include "src/inventory/landedcost/LandedCostJson.h"

#include "src/foundation/Json.h"
#include "src/foundation/ReturnedText.h"

#include <cstdio>

namespace LandedCost {

void PutNumber(ptree& object, const char* key, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    Put(object, key, text);
}

char* LocalJson(const char* key, ptree content)
{
    ptree document;
    document.push_back({key, std::move(content)});
    return LocalCopy(WriteJson(document, false));
}

} // namespace LandedCost
