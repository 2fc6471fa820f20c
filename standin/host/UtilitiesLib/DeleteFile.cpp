#include "platform/host/UtilitiesLib/DeleteFile.h"

#include "platform/windows/Files.h"
#include "standin/control/Calls.h"

int Util::_MorvDeleteFile(const char* path, const char* sourceFile, int line)
{
    standin::Record("Util::_MorvDeleteFile", path, sourceFile, line);
    return DeleteFileA(path) ? 1 : 0;
}
