#include "platform/host/FormsLib/WPFContainerFormShared.h"

#include "platform/windows/Modules.h"
#include "standin/control/Forms.h"
#include "standin/control/Windows.h"

#include <memory>

using namespace standin;

namespace {

using Launcher = HWND (*)(HWND parent, int x, int y, int width, int height);

// What the form's hosted window is: what its launcher gives, or null.
HWND LaunchInside(HWND form, const char* moduleName, const char* launcherName, int width, int height)
{
    const std::unique_ptr<std::remove_pointer_t<HMODULE>, BOOL (*)(HMODULE)> module(LoadLibraryA(moduleName),
                                                                                    FreeLibrary);
    if (!module)
        return nullptr;
    const auto launch = reinterpret_cast<Launcher>(GetProcAddress(module.get(), launcherName));
    return launch ? launch(form, 0, 0, width, height) : nullptr;
}

} // namespace

WPFContainerFormShared::WPFContainerFormShared(const char* moduleName, const char* launcherName, int formId,
                                               const char* title, int width, int height, bool option)
{
    if (Fails("WPFContainerFormShared", moduleName, launcherName, formId, title, width, height, option))
        return;
    FormWinTag& form = OpenForm(nullptr, {100, 50, 100 + width, 50 + height});
    FindWindow(form.window)->title = title ? title : "";
    LaunchInside(form.window, moduleName, launcherName, width, height);
}

WPFContainerFormShared::~WPFContainerFormShared()
{
    Note("WPFContainerFormShared::~WPFContainerFormShared");
}
