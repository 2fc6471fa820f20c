#pragma once

// What the forms engine tells a form's procedure. Only the events that the bridge routes are named.
enum FormEventType : int
{
    kFormEventCreate = 0,
    kFormEventClose = 5,
    kFormEventDestroy = 29,
    kFormEventResize = 37,
    kFormEventEscape = 64,
    kFormEventHandledByProcedure = 107, // the procedure answers 1 for the form
    kFormEventMultiUserRefresh = 108,
    kFormEventAmIAWPF = 185,
};

// A form's answer to the engine's wish to close it.
enum FormCloseActionType : int
{
    kFormCloseAllowed = 0,
    kFormCloseRefused = 1,
};
