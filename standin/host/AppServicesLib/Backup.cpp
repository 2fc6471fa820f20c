#include "platform/host/AppServicesLib/Backup.h"

#include "standin/control/Calls.h"
#include "standin/control/Company.h"

// The stand-in writes no copy: a backup succeeds while a company file is open, unless a test says otherwise.
bool DoBackup(int mode, unsigned char* done, int prompt, const char* folder, int helpId, int format, int verify,
              bool quiet, const char* name, bool keepOpen, bool schedule, int accessPoint)
{
    const bool open = standin::The<standin::CompanyState>().open;
    const bool backedUp = standin::Ask("DoBackup", mode, prompt, folder, helpId, format, verify, quiet, name, keepOpen,
                                       schedule, accessPoint)
                              .Or(open, false);
    if (done)
        *done = backedUp ? 1 : 0;
    return backedUp;
}
