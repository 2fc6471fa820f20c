#include "platform/host/FormsLib/WaitCursor.h"
#include "platform/host/UtilitiesLib/Ops.h"
#include "standin/control/Calls.h"
#include "standin/control/Forms.h"
#include "standin/control/Ledger.h"
#include "standin/control/Windows.h"

using namespace standin;

namespace {

constexpr const char* kWaitCursors = "wait cursor";

} // namespace

void* FormWinGetRefCon(FormWinTag* form)
{
    return Fails("FormWinGetRefCon", form) || !form ? nullptr : form->object;
}

HWND FormWinGetWindow(FormWinTag* form)
{
    return form ? form->window : nullptr;
}

FormMgrTag* FormWinGetMgrHandle(FormWinTag* form)
{
    return form && form->hasManager ? &form->manager : nullptr;
}

void FormMgrPostBtnClick(FormMgrTag* manager, int first, int second, int button)
{
    Record("FormMgrPostBtnClick", manager != nullptr, first, second, button);
}

FormObjTag* FormWinGetObjHandle(FormWinTag* form, short controlId)
{
    if (Fails("FormWinGetObjHandle", form, controlId) || !form)
        return nullptr;
    const auto control = form->controls.find(controlId);
    return control != form->controls.end() ? &control->second : nullptr;
}

void FormWinGetSize(FormWinTag* form, LONG* width, LONG* height)
{
    const Window* window = form ? FindWindow(form->window) : nullptr;
    *width = window ? window->rect.Width() : 0;
    *height = window ? window->rect.Height() : 0;
}

HWND FormMgrGetWindow(FormMgrTag* manager)
{
    return Util::GetOps().Verify(manager != nullptr, "GlueValidHandle(mgr)") ? manager->window : nullptr;
}

void FormMgrExit(FormMgrTag* manager, bool keep)
{
    Record("FormMgrExit", manager != nullptr, keep);
}

void FormMgrInval(FormMgrTag* manager, bool erase)
{
    Record("FormMgrInval", manager ? manager->window : nullptr, erase);
}

LONG FormMgrDoMessage(FormMgrTag* manager, short message, LONG first, LONG second, LONG third, LONG fourth)
{
    if (Fails("FormMgrDoMessage", message, first, second, third, fourth) || !manager)
        return E_FAIL;
    // The form takes the size that its manager is told.
    for (const FormWinTag& form : The<Forms>().open)
    {
        Window* window = &form.manager == manager ? FindWindow(form.window) : nullptr;
        if (window && message == kFormMgrResize)
            window->rect = {window->rect.left, window->rect.top, window->rect.left + third, window->rect.top + fourth};
    }
    return S_OK;
}

HWND FOWPFGetContainerWindow(FormObjTag* control)
{
    return control ? control->container : nullptr;
}

WaitCursor::WaitCursor()
{
    Note("WaitCursor::WaitCursor");
    AccountOf(kWaitCursors).Lend();
}

WaitCursor::~WaitCursor()
{
    Note("WaitCursor::~WaitCursor");
    AccountOf(kWaitCursors).TakeBack();
}

bool standin::IsWaitCursorShown()
{
    return AccountOf(kWaitCursors).Balance() > 0;
}

FormWinTag& standin::OpenForm(void* object, const RECT& rect)
{
    FormWinTag& form = The<Forms>().open.emplace_back();
    form.object = object;
    form.window = AddWindow({.name = "form", .parent = MainWindow(), .rect = rect, .record = &form});
    form.manager.window = AddWindow({.name = "form manager", .parent = form.window, .rect = rect});
    The<Desktop>().front = form.window;
    return form;
}
