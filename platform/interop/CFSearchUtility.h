#pragma once

#include "platform/windows/Types.h"

// The managed utility that finds and describes company files.
class CFSearchUtility
{
public:
    // Notes of the open company file that its data has moved to the online edition.
    static void SetCompanyFileMigrationStatus(bool migrated);

    static bool AreMorvFilesPresentInSystem();
    // Lets the user find a company file. Gives the chosen file, which the utility keeps (null when none was chosen),
    // and writes its own figure about the choice to `details`. With the flag the accountant's files are offered too.
    static const wchar_t* GetFileNameFromSearchWizard(HWND parent, int x, int y, int width, int height, int* details,
                                                      bool accountantFiles);
    static void LaunchStandaloneToolSearchWizard(HWND parent);
};
