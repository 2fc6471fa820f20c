#include "platform/host/UtilitiesLib/MorvURLBundle.h"

#include "standin/control/Calls.h"
#include "standin/control/HelpUrls.h"

void FileSystem::MorvURLBundle::GetHelpUrl(const std::string& key, std::string& url, const std::string& extra)
{
    standin::Record("FileSystem::MorvURLBundle::GetHelpUrl", key, extra);
    const auto& urls = standin::The<standin::HelpUrls>().byKey;
    const auto found = urls.find(key);
    url = found != urls.end() ? found->second : "";
    constexpr std::string_view kPlace = "{extra}";
    if (const std::size_t place = url.find(kPlace); place != std::string::npos)
        url.replace(place, kPlace.size(), extra);
}
