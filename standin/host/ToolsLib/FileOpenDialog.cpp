/*
 * Answers the open dialog from the scripted reply, 0 by default, and changes the caller's path
 * only when the answer is not 0.
 */
#include "platform/host/ToolsLib/FileDialogs.h"

#include "standin/control/Calls.h"

#include <cstring>

// The user's answer and chosen path are a test's script: Script("DoFileOpenDlg", 1, {"C:\\Companies\\A.MORVW"}).
int DoFileOpenDlg(HINSTANCE instance, HWND parent, const char* title, const char* filter, const char* extension,
                  GlueFSSpecTag* file, int flags, const char* helpId, void* dialogExtension)
{
    const standin::Reply reply =
        standin::Record("DoFileOpenDlg", instance, parent, title, filter, extension, flags, helpId, dialogExtension);
    const int answer = reply.Or(0);
    if (answer != 0)
    {
        const std::string chosen = reply.Output<std::string>(1);
        std::strncpy(file->path, chosen.c_str(), GlueFSSpecTag::kPathSize - 1);
        // strncpy writes no terminator when the path fills the space it is given.
        file->path[GlueFSSpecTag::kPathSize - 1] = '\0';
    }
    return answer;
}
