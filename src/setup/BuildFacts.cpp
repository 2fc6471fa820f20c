// Fixed facts of this build, the network placement of the open company file and the current user's number.

#include "platform/host/AppServicesLib/BuildNo.h"
#include "platform/host/DatabaseLib/DBManager.h"
#include "platform/host/SettingsLib/CUser.h"
#include "platform/host/UtilitiesLib/FilePath.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Text.h"
#include "tessara/setup.h"

namespace {

constexpr const char* kMajorVersion = "34";
constexpr const char* kMinorVersion = "0";
constexpr const char* kVersion = "34.0";
constexpr const char* kBuildNumber = "4018";
constexpr const char* kRelease = "R18";
constexpr const char* kBuildLabel = "R18_45";
constexpr const char* kProjectName = "FennelR18";
constexpr const char* kCountry = "US";

} // namespace

char* GetMajorVersion()
{
    return LocalCopy(kMajorVersion);
}

char* GetMinorVersion()
{
    return LocalCopy(kMinorVersion);
}

char* GetVersionString()
{
    return LocalCopy(kVersion);
}

char* GetBuildNumber()
{
    return LocalCopy(kBuildNumber);
}

char* GetReleaseString()
{
    return LocalCopy(kRelease);
}

char* GetMorvBuildLabel()
{
    return LocalCopy(kBuildLabel);
}

char* GetProjectName()
{
    return LocalCopy(kProjectName);
}

char* GetCountry()
{
    return LocalCopy(kCountry);
}

char* GetMorvBuildNo()
{
    return LocalCopy(GetBuildNo());
}

std::uint16_t GetUserID()
{
    const CUser* const user = GetCurrentUser();
    return user ? static_cast<std::uint16_t>(user->GetUserID()) : 0;
}

Util::TString GetFileIPAddress()
{
    const DBMgr::IDBFileMgr* const file = DBMgr::DBManager::GetActiveFileMgr();
    if (!file)
        return "NA";
    return FileSystem::FilePath(file->GetFilePath()).GetMachineIPAddress();
}

bool IsNonRecommendedMode()
{
    return !EqualsExactly(GetFileIPAddress(), DBMgr::DBManager::GetServerIpAddress().c_str());
}
