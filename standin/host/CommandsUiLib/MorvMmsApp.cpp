#include "platform/host/CommandsUiLib/MorvMmsApp.h"

#include "standin/control/Calls.h"
#include "standin/control/MultiMonitor.h"

using namespace standin;

void MorvMmsApp::LogMsg(MmsLogLevel level, const char* sourceFile, int line, const std::string& message)
{
    Record("MorvMmsApp::LogMsg", static_cast<int>(level), sourceFile, line, message);
    The<MultiMonitor>().log.push_back({level, sourceFile ? sourceFile : "", message});
}

bool MorvMmsApp::GetMorvHomeClientRect(const RECT& client, RECT& home)
{
    const auto& area = The<MultiMonitor>().homeClient;
    if (Fails("MorvMmsApp::GetMorvHomeClientRect", client.left, client.top, client.right, client.bottom) || !area)
        return false;
    home = *area;
    return true;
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
