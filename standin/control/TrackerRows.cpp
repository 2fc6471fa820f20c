#include "standin/control/TrackerRows.h"

#include "platform/windows/Bstr.h"
#include "platform/windows/CodePage.h"
#include "standin/control/Calls.h"

#include <algorithm>

namespace standin {

bool KeepDocument(std::string_view call, std::vector<std::string>& texts, BSTR xml)
{
    if (Fails(call))
        return false;
    // A document can be long: it is measured by the BSTR's own length and converted a piece at a time through a small
    // buffer, so that its copy is written once rather than zeroed first.
    std::wstring_view wide(xml, SysStringLen(xml));
    std::string& narrow = texts.emplace_back();
    narrow.reserve(wide.size());
    char piece[4096];
    while (!wide.empty())
    {
        const std::size_t length = std::min(wide.size(), sizeof piece);
        WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(length), piece, static_cast<int>(length), nullptr,
                            nullptr);
        narrow.append(piece, length);
        wide.remove_prefix(length);
    }
    return true;
}

} // namespace standin
