#include "platform/host/ToolsLib/FileDialogs.h"

#include "standin/control/Calls.h"

#include <string>

using namespace standin;

// The user takes the proposed name, to which the dialog adds the extension, unless the script says otherwise: the
// result and the chosen path. A path of the file-spec's size is cut to fit.
bool DoFileSaveDlg(HINSTANCE instance, HWND parent, const char* title, const char* filter, const char* extension,
                   GlueFSSpecTag* file, int flags, const char* helpId, void* dialogExtension)
{
    const std::string proposed = file->path;
    const Reply reply =
        Record("DoFileSaveDlg", instance, parent, title, filter, extension, proposed, flags, helpId, dialogExtension);
    if (!reply.Or(true))
        return false;
    const std::string chosen = reply.Output<std::string>(1, proposed + "." + (extension ? extension : ""));
    chosen.copy(file->path, GlueFSSpecTag::kPathSize - 1);
    file->path[std::min(chosen.size(), GlueFSSpecTag::kPathSize - 1)] = '\0';
    return true;
}
