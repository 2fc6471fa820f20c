#include "platform/interop/CFSearchUtility.h"

#include "standin/control/Calls.h"
#include "standin/control/Company.h"

using namespace standin;

void CFSearchUtility::SetCompanyFileMigrationStatus(bool migrated)
{
    Record("CFSearchUtility::SetCompanyFileMigrationStatus", migrated);
}

bool CFSearchUtility::AreMorvFilesPresentInSystem()
{
    const CompanyFilesOnMachine& files = The<CompanyFilesOnMachine>();
    return Ask("CFSearchUtility::AreMorvFilesPresentInSystem").Or(!files.byPath.empty());
}

const wchar_t* CFSearchUtility::GetFileNameFromSearchWizard(HWND parent, int x, int y, int width, int height,
                                                            int* details, bool accountantFiles)
{
    Record("CFSearchUtility::GetFileNameFromSearchWizard", parent, x, y, width, height, accountantFiles);
    const CompanyFilesOnMachine& files = The<CompanyFilesOnMachine>();
    *details = files.wizardDetails;
    return files.wizardChoice ? files.wizardChoice->c_str() : nullptr;
}

void CFSearchUtility::LaunchStandaloneToolSearchWizard(HWND parent)
{
    Record("CFSearchUtility::LaunchStandaloneToolSearchWizard", parent);
}
