#include "platform/host/AppServicesLib/System.h"

#include "platform/host/AppServicesLib/CurrentDataFile.h"
#include "platform/host/AppServicesLib/OnlineServicesStartup.h"
#include "standin/control/Application.h"
#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"

using namespace standin;

bool SystemIsOpen()
{
    return Record("SystemIsOpen").Or(The<CompanyState>().open);
}

bool SystemIsClosing()
{
    return Record("SystemIsClosing").Or(The<Application>().closing);
}

bool MultiUserMode()
{
    return Record("MultiUserMode").Or(The<CompanyState>().multiUser);
}

bool IsServerMode(int test)
{
    return Record("IsServerMode", test).Or(The<CompanyState>().serverMode);
}

bool AnySDKApps()
{
    return Record("AnySDKApps").Or(The<CompanyState>().sdkAppConnected);
}

bool IsSDKClient()
{
    return Record("IsSDKClient").Or(The<CompanyState>().servingSdkClient);
}

bool OnlineServicesStartup::IsInternetConnected()
{
    return Ask("OnlineServicesStartup::IsInternetConnected").Or(The<Installation>().online);
}

Util::TString GetMorvCurDataFSSpec()
{
    const CompanyState& company = The<CompanyState>();
    return Record("GetMorvCurDataFSSpec").Or<Util::TString>(company.open ? company.path.c_str() : "");
}
