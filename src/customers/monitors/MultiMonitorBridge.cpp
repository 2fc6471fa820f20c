// The host's multi-monitor engine, its selection and blind-spot windows and the centring of modal windows, reached
// through thin calls. The bridge keeps no state of its own.

#include "platform/host/CommandsUiLib/MorvMmsApp.h"
#include "platform/interop/MultiMonitor.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/customers.h"

namespace {

// The engine's own log, with this file and the line of the call.
void LogToEngine(MmsLogLevel level, const std::string& message, int line = __builtin_LINE())
{
    MorvMmsApp::LogMsg(level, "MultiMonitorBridge", line, message);
}

} // namespace

IMmsApp::IMmsApp() = default;
IMmsApp::IMmsApp(const IMmsApp&) = default;
IMmsApp::~IMmsApp() = default;

MmsEngine::MmsEngine(const MmsEngine&) = default;
MmsEngine& MmsEngine::operator=(const MmsEngine&) = default;

// Without an engine there is nothing to place over several monitors.
TESSARA_EXPORT bool IsMultiMonitorEnabled()
{
    const MmsEngine* engine = MmsEngine::Instance();
    return engine && engine->IsMultiMonitorEnabled();
}

TESSARA_EXPORT bool LaunchMultiMonitorSelectionWindow(const char* monitors)
{
    return MultiMonitorWindow::LaunchMultiMonitorSelectionWindow(monitors);
}

TESSARA_EXPORT char* GetSelectedMonitors()
{
    return MultiMonitorWindow::GetSelectedMonitors();
}

TESSARA_EXPORT int GetCanvasSize()
{
    return MultiMonitorWindow::GetCanvasSize();
}

TESSARA_EXPORT bool ShowBlindSpotWindow()
{
    return MultiMonitorWindow::ShowBlindSpotWindow();
}

TESSARA_EXPORT bool InstallWpfHook()
{
    return MultiMonitorWindow::InstallWpfHook();
}

TESSARA_EXPORT void ErrorMsgHTML(const char* html)
{
    if (MmsEngine* engine = MmsEngine::Instance())
        engine->ShowError(html ? html : "");
    else
        LogToEngine(MmsLogLevel::Error, "GetMultiMonitorErrorString:: engine instance is null");
}

TESSARA_EXPORT char* GetMultiMonitorErrorString(int error)
{
    const MmsEngine* engine = MmsEngine::Instance();
    if (!engine)
    {
        LogToEngine(MmsLogLevel::Error, "GetMultiMonitorErrorString:: engine instance is null");
        return LocalCopy("");
    }
    std::string message;
    engine->GetErrorString(error, message);
    char* copy = LocalCopy(message);
    if (!copy)
        LogToEngine(MmsLogLevel::Error, "GetMultiMonitorErrorString:: message is null");
    return copy;
}

TESSARA_EXPORT bool GetCenterWindowCRect(short width, short height, RECT* rect)
{
    SetRectEmpty(rect);
    if (MorvMmsApp::GetCenteredRectForActiveMDIChildWindow(width, height, rect))
        return true;
    LogToEngine(MmsLogLevel::Error, "GetCenterWindowCRect :: failed to calculate center position for Modal dlg");
    SetRectEmpty(rect);
    return false;
}

TESSARA_EXPORT RECT GetMmsCenterWindowCRect(short width, short height)
{
    RECT rect{};
    if (MorvMmsApp::GetCenteredRectForActiveMDIChildWindow(width, height, &rect))
        return rect;
    LogToEngine(MmsLogLevel::Error, "GetMmsCenterWindowCRect :: failed to calculate center position for Modal dlg");
    return RECT{};
}

TESSARA_EXPORT void MmsLogErrorMessage(std::string message)
{
    LogToEngine(MmsLogLevel::Error, message);
}

TESSARA_EXPORT void MmsLogWarningMessage(std::string message)
{
    LogToEngine(MmsLogLevel::Warning, message);
}

TESSARA_EXPORT void MmsLogInfoMessage(std::string message)
{
    LogToEngine(MmsLogLevel::Information, message);
}
