#include "platform/interop/NativeShellWindow.h"

#include "standin/control/Calls.h"
#include "standin/control/Windows.h"

using namespace standin;

HWND NativeShellWindow::NativeShellPlaygroundLaunch(HWND parent, int x, int y, int width, int height)
{
    return LaunchWindow("NativeShellWindow::NativeShellPlaygroundLaunch", parent, x, y, width, height);
}

bool NativeShellWindow::NativeShellPlaygroundLaunchModal(HWND parent)
{
    return Ask("NativeShellWindow::NativeShellPlaygroundLaunchModal", parent).Or(true, false);
}

void NativeShellWindow::SetNativeShellOptions(int option1, int option2, int option3, int option4, char* text1,
                                              int option5, char* text2, char* text3, int option6, int option7,
                                              int option8, int option9, int option10, char* text4)
{
    Record("NativeShellWindow::SetNativeShellOptions", option1, option2, option3, option4, text1, option5, text2, text3,
           option6, option7, option8, option9, option10, text4);
}

// The shell signs in to the core realm with its own scheme unless a test says otherwise.
int NativeShellWindow::GetAuthTypeForTovra(bool flag1, bool flag2)
{
    return Ask("NativeShellWindow::GetAuthTypeForTovra", flag1, flag2).Or(1, 0);
}

int NativeShellWindow::GetAuthTypeForPayments(bool flag)
{
    return Ask("NativeShellWindow::GetAuthTypeForPayments", flag).Or(3, 0);
}
