#include "platform/host/UtilitiesLib/MorvURLBundle.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/foundation.h"

#include <cstring>

TESSARA_EXPORT void GetHelpUrl(const char* key, char* buffer, int size, const char* extra)
{
    std::string url;
    FileSystem::MorvURLBundle::GetHelpUrl(std::string(TextView(key)), url, std::string(TextView(extra)));
    if (url.empty() || !buffer || size <= 0)
        return;
    std::memset(buffer, 0, static_cast<std::size_t>(size));
    CopyToBuffer(url, buffer, static_cast<std::size_t>(size));
}
