#include "platform/host/UtilitiesLib/ReDirectFile.h"

#include "standin/control/Calls.h"
#include "standin/control/Configuration.h"

using namespace standin;

namespace Util {

ReDirectFile* ReDirectFile::GetReDirectFileInstance()
{
    return &The<ReDirectFile>();
}

TString ReDirectFile::GetDirectoryFromId(BaseDirectory id) const
{
    const auto& installation = The<Installation>();
    return Ask("ReDirectFile::GetDirectoryFromId", id)
        .Or(id == BaseDirectory::Program ? installation.programDirectory
            : id == BaseDirectory::Logs  ? installation.dataDirectory + "Logs\\"
                                         : installation.dataDirectory);
}

} // namespace Util
