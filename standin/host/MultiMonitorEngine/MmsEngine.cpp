#include "platform/host/MultiMonitorEngine/MmsEngine.h"

#include "standin/control/Calls.h"
#include "standin/control/MultiMonitor.h"

using namespace standin;

struct MmsEngineHost
{
    MmsEngine engine;
};

MmsEngine* MmsEngine::Instance()
{
    Record("MmsEngine::Instance");
    return The<MultiMonitor>().running ? &The<MmsEngineHost>().engine : nullptr;
}

bool MmsEngine::IsMultiMonitorEnabled() const
{
    return Ask("MmsEngine::IsMultiMonitorEnabled").Or(The<MultiMonitor>().enabled);
}

void MmsEngine::ShowError(const std::string& html)
{
    Record("MmsEngine::ShowError", html);
    The<MultiMonitor>().shownErrors.push_back(html);
}

bool MmsEngine::GetErrorString(int error, std::string& message) const
{
    if (Fails("MmsEngine::GetErrorString", error))
        return false;
    const auto& messages = The<MultiMonitor>().messages;
    const auto found = messages.find(error);
    if (found == messages.end())
        return false;
    message = found->second;
    return true;
}
