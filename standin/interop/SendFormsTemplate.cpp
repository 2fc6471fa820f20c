#include "platform/interop/SendFormsTemplate.h"

#include "standin/control/Callbacks.h"
#include "standin/control/Mail.h"
#include "standin/control/Windows.h"

using namespace standin;

HWND SendFomsTemplateWindow::Launch(HWND parent, int x, int y, int width, int height)
{
    return LaunchWindow("SendFomsTemplateWindow::Launch", parent, x, y, width, height);
}

void SendFomsTemplateWindow::SetTemplateData(STemplateData data)
{
    Record("SendFomsTemplateWindow::SetTemplateData", data.name);
    The<Mail>().templateShown = std::move(data);
}

STemplateData SendFomsTemplateWindow::GetTemplateData()
{
    Record("SendFomsTemplateWindow::GetTemplateData");
    return The<Mail>().templateEdited;
}

void SendFomsTemplateWindow::RegisterMorvTempCmdCallback(void (*callback)(int command))
{
    RegisterCallback("SendFomsTemplateWindow::RegisterMorvTempCmdCallback", callback);
}
