#pragma once

// The managed app shell's own window and what it tells of the signed-in user.

#include "platform/windows/Types.h"

class NativeShellWindow
{
public:
    static HWND NativeShellPlaygroundLaunch(HWND parent, int x, int y, int width, int height);
    static bool NativeShellPlaygroundLaunchModal(HWND parent);
    // What the options mean is the shell's.
    static void SetNativeShellOptions(int option1, int option2, int option3, int option4, char* text1, int option5,
                                      char* text2, char* text3, int option6, int option7, int option8, int option9,
                                      int option10, char* text4);
    // How the app shell signs its plug-ins in to the company file's core or payments realm; 0 for no way.
    static int GetAuthTypeForTovra(bool flag1, bool flag2);
    static int GetAuthTypeForPayments(bool flag);
};
