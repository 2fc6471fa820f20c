/*
 * Writes the install date as text, so 20240315 becomes 03/15/2024; a zero date or a failing call
 * leaves the caller's string unchanged.
 */
#include "platform/host/FeatureServicesLib/InstallDate.h"

#include "standin/control/Application.h"
#include "standin/control/Calls.h"

using namespace standin;

void GetInstallDate(Util::TString& date)
{
    const int installed = The<Application>().installDate;
    if (!Fails("GetInstallDate") && installed != 0)
        date.Format("%02d/%02d/%d", installed / 100 % 100, installed % 100, installed / 10000);
}
