#include "platform/host/ToolsLib/Product.h"

#include "standin/control/Calls.h"
#include "standin/control/Configuration.h"

using namespace standin;

Util::TString UtilGetProdName(bool withBrand, bool withEdition, bool withYear)
{
    const auto& installation = The<Installation>();
    const std::pair<bool, std::string> words[] = {
        {withBrand, "Morvane"}, {withEdition, installation.edition}, {withYear, std::to_string(installation.year)}};
    std::string name;
    for (const auto& [wanted, word] : words)
        if (wanted)
            name += name.empty() ? word : ' ' + word;
    return Record("UtilGetProdName", withBrand, withEdition, withYear).Or(name);
}

void UtilGetReleaseStr(char* buffer, std::size_t size)
{
    const std::string release = Record("UtilGetReleaseStr").Or('R' + std::to_string(The<Installation>().release));
    std::snprintf(buffer, size, "%s", release.c_str());
}
