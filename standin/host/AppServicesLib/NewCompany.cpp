#include "platform/host/AppServicesLib/NewCompany.h"

#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/ListStore.h"
#include "standin/control/Preferences.h"
#include "standin/control/SetUpTasks.h"

#include <cstring>

using namespace standin;

LONG CloseSystem(int saveWindows, int notify, int askToBackUp, int quitting)
{
    if (Fails("CloseSystem", saveWindows, notify, askToBackUp, quitting))
        return -1;
    CloseCompany();
    return 0;
}

// A new file starts with empty lists and the preferences' defaults.
LONG NewSystemWithPath(const char* source, const char* path, const char* name, HWND owner, int flags)
{
    if (Fails("NewSystemWithPath", source, path, name, owner, flags) || !path || !*path)
        return -1;
    CloseCompany();
    ClearLists();
    The<PrefsValues>() = PrefsValues();
    The<CompanyTexts>() = CompanyTexts();
    The<CompanyState>().path = path;
    SetPref("CompanyName", name ? name : "");
    OpenCompany();
    return 0;
}

GlueFSSpecTag NewSystemFSSpec(const char* name)
{
    Record("NewSystemFSSpec", name);
    GlueFSSpecTag spec;
    const std::string path = The<QuickSetup>().companiesFolder + "\\" + (name ? name : "");
    std::strncpy(spec.path, path.c_str(), GlueFSSpecTag::kPathSize - 1);
    return spec;
}
