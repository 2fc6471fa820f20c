#pragma once

// The forms engine's records. The first extra value of a form's window points to the pointer to its FormWinTag.
// Every function here gives null for a null record.

#include "platform/windows/Windows.h"

struct FormWinTag;
struct FormMgrTag;

// One control of a form.
struct FormObjTag
{
    RECT rect{};              // in the client coordinates of the form's window
    HWND container = nullptr; // of a managed control
};

// The object that drives the form; its class depends on the kind of form.
void* FormWinGetRefCon(FormWinTag* form);
HWND FormWinGetWindow(FormWinTag* form);
FormMgrTag* FormWinGetMgrHandle(FormWinTag* form);
FormObjTag* FormWinGetObjHandle(FormWinTag* form, short controlId);

void FormWinGetSize(FormWinTag* form, LONG* width, LONG* height);

// Reports a manager that is not valid through the host's soft assertion, and then gives null.
HWND FormMgrGetWindow(FormMgrTag* manager);
// Ends the edit of the field that has the focus, keeping what was typed when `keep` is true.
void FormMgrExit(FormMgrTag* manager, bool keep);
// Posts a click of one of the host's buttons to the form, which handles it once the message loop runs.
void FormMgrPostBtnClick(FormMgrTag* manager, int first, int second, int button);
// Has the form manager's window repainted, and with `erase` cleared first.
void FormMgrInval(FormMgrTag* manager, bool erase);

HWND FOWPFGetContainerWindow(FormObjTag* control);
