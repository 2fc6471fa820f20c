#pragma once

#include "platform/host/UtilitiesLib/TString.h"

// The host's online backup of the company file.
namespace OLBU {

// The host's code for how far the backup has got; 0 before it is set up.
int GetBackupState();
bool IsUserSignedUp();
bool IsBackupSetupForFile();
// The moment of the last backup as the host writes it; empty before the first. The read control is the host's.
Util::TString GetLastBackupTime(int readControl);

} // namespace OLBU
