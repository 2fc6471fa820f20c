#include "platform/host/FormsLib/WaitCursor.h"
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

FormObjTag* FormWinGetObjHandle(FormWinTag* form, short controlId)
{
    if (Fails("FormWinGetObjHandle", form, controlId) || !form)
        return nullptr;
    const auto control = form->controls.find(controlId);
    return control != form->controls.end() ? &control->second : nullptr;
}

HWND FormMgrGetWindow(FormMgrTag* manager)
{
    return manager ? manager->window : nullptr;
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
