#pragma once

// The host's online backup of the company file.
namespace OLBU {

// The host's code for how far the backup has got; 0 before it is set up.
int GetBackupState();
bool IsUserSignedUp();
bool IsBackupSetupForFile();

} // namespace OLBU
