#include "platform/host/AppServicesLib/OnlineBackup.h"

#include "standin/control/Calls.h"
#include "standin/control/HostFacts.h"

using standin::The;

int OLBU::GetBackupState()
{
    return standin::Ask("OLBU::GetBackupState").Or(The<standin::OnlineBackup>().state);
}

bool OLBU::IsUserSignedUp()
{
    return standin::Ask("OLBU::IsUserSignedUp").Or(The<standin::OnlineBackup>().userSignedUp);
}

bool OLBU::IsBackupSetupForFile()
{
    return standin::Ask("OLBU::IsBackupSetupForFile").Or(The<standin::OnlineBackup>().setUpForFile);
}

Util::TString OLBU::GetLastBackupTime(int readControl)
{
    return standin::Ask("OLBU::GetLastBackupTime", readControl).Or(The<standin::OnlineBackup>().lastBackupTime).c_str();
}
