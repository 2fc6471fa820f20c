#include "platform/host/CommandsUiLib/MorvMmsApp.h"

#include "standin/control/Calls.h"
#include "standin/control/MultiMonitor.h"

using namespace standin;

void MorvMmsApp::LogMsg(MmsLogLevel level, const char* sourceFile, int line, const std::string& message)
{
    Record("MorvMmsApp::LogMsg", static_cast<int>(level), sourceFile, line, message);
    The<MultiMonitor>().log.push_back({level, sourceFile ? sourceFile : "", message});
}

bool MorvMmsApp::GetCenteredRectForActiveMDIChildWindow(short width, short height, RECT* rect)
{
    const auto& child = The<MultiMonitor>().activeChild;
    if (Fails("MorvMmsApp::GetCenteredRectForActiveMDIChildWindow", width, height) || !child || !rect)
        return false;
    const LONG left = child->left + (child->Width() - width) / 2;
    const LONG top = child->top + (child->Height() - height) / 2;
    *rect = {left, top, left + width, top + height};
    return true;
}
