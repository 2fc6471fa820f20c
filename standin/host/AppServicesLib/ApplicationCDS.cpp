#include "platform/host/AppServicesLib/ApplicationCDS.h"

#include "standin/control/Application.h"
#include "standin/control/Windows.h"

using namespace standin;

ApplicationCDS* ApplicationCDS::GetInstance()
{
    return &The<ApplicationCDS>();
}

Util::TString ApplicationCDS::GetCountry() const
{
    return Record("ApplicationCDS::GetCountry").Or<Util::TString>(The<Application>().country);
}

int ApplicationCDS::GetAppInstallDate() const
{
    return Record("ApplicationCDS::GetAppInstallDate").Or(The<Application>().installDate);
}

HWND GetMorvClientWind()
{
    return Ask("GetMorvClientWind").Or(MainWindow());
}
