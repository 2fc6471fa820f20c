#include "platform/host/CommandsUiLib/WindowManager.h"

#include "standin/control/Forms.h"
#include "standin/control/Windows.h"

using namespace standin;

HWND WMFrontWindow()
{
    return Ask("WMFrontWindow").Or(The<Desktop>().front);
}

HWND GetCurrentWindow()
{
    return Ask("GetCurrentWindow").Or(The<Desktop>().front);
}

bool WMGetTitle(HWND handle, Util::TString& title)
{
    const Window* window = Fails("WMGetTitle", handle) ? nullptr : FindWindow(handle);
    if (window)
        title = window->title.c_str();
    return window != nullptr;
}

bool LeftNavBarClicked(bool fromKeyboard, short key)
{
    return Ask("LeftNavBarClicked", fromKeyboard, key).Or(true);
}

void TViewToForm(TViewType type, short& formId, short& instance)
{
    // A form's id is its transaction type, as the stand-in opens them; the host has one instance of each.
    formId = static_cast<short>(type);
    instance = 0;
}

HWND FindOurWindow(short kind, short formId, short instance)
{
    if (Fails("FindOurWindow", kind, formId, instance) || kind != kFormWindows)
        return nullptr;
    for (const FormState& form : The<Forms>().transactionForms)
        if (form.id == formId && form.record->object)
            return form.record->window;
    return nullptr;
}
