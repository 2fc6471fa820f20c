#include "platform/host/InstallLib/InstallLib.h"

#include "standin/control/Calls.h"
#include "standin/control/Configuration.h"

#include <algorithm>
#include <cstring>

using namespace standin;

namespace InstallLib {

int Initialize(const char* dataFolder)
{
    const Installation& installation = The<Installation>();
    if (Fails("InstallLib::Initialize", dataFolder) || !dataFolder || !installation.installFilesReadable)
        return 0;
    return Util::CompareStrings(dataFolder, installation.dataDirectory.c_str(), Util::CaseInsensitive) == 0 ? 1 : 0;
}

bool GetInstalledEmailId(const char* licenceNumber, char* emailId)
{
    // The licence number is a secret of the installation: the journal keeps only whether there was one.
    if (Fails("InstallLib::GetInstalledEmailId", licenceNumber != nullptr))
        return false;
    const std::string* found = FindNoCase(The<Installation>().emailIdByLicence, licenceNumber);
    if (!found)
        return false;
    const std::size_t used = std::min(found->size(), static_cast<std::size_t>(kEmailIdSize - 1));
    std::memcpy(emailId, found->data(), used);
    emailId[used] = '\0';
    return true;
}

} // namespace InstallLib
