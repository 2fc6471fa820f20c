#include "platform/interop/DuziVadu.h"

#include "standin/control/ServicesCentre.h"
#include "standin/control/Windows.h"

using namespace standin;

HWND DuziVaduWindow::Launch(HWND parent, int x, int y, int width, int height)
{
    The<ServicesCentre>().servicesLoaded = true;
    return LaunchWindow("DuziVaduWindow::Launch", parent, x, y, width, height);
}

void DuziVaduWindow::LaunchService(std::string first, std::string second, std::string third)
{
    Record("DuziVaduWindow::LaunchService", first, second, third);
}

void DuziVaduWindow::RefreshDuziVadu(const std::string& text)
{
    Record("DuziVaduWindow::RefreshDuziVadu", text);
    The<ServicesCentre>().notifications.push_back(text);
}

void DuziVaduWindow::SetCompanyData(const std::string& data)
{
    Record("DuziVaduWindow::SetCompanyData", data);
    The<ServicesCentre>().companyData = data;
}

void DuziVaduWindow::GetFtuRect(int index, CRect* rect)
{
    Record("DuziVaduWindow::GetFtuRect", index);
    const auto& rects = The<ServicesCentre>().ftuRects;
    if (const auto found = rects.find(index); found != rects.end() && rect)
        *rect = found->second;
}

void DuziVaduWindow::RefreshMyCompany()
{
    Record("DuziVaduWindow::RefreshMyCompany");
}

void DuziVaduWindow::RefreshSignInName()
{
    Record("DuziVaduWindow::RefreshSignInName");
}

void DuziVaduWindow::CloseDuzivadu()
{
    Record("DuziVaduWindow::CloseDuzivadu");
}

void DuziVaduWindow::UnloadServices()
{
    Record("DuziVaduWindow::UnloadServices");
    ServicesCentre& centre = The<ServicesCentre>();
    centre.servicesLoaded = false;
    ++centre.unloads;
}
