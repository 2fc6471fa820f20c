// Small questions of the set-up and sign-in windows about the open company file, the signed-in identity user, the
// installation and the machine. Texts are handed back as LocalAlloc copies, null when memory runs out, unless a
// comment says otherwise.

#include "platform/host/AppServicesLib/CurrentDataFile.h"
#include "platform/host/AppServicesLib/ListRights.h"
#include "platform/host/AppServicesLib/SystemVersion.h"
#include "platform/host/BrowserLib/IEVersion.h"
#include "platform/host/DatabaseLib/DBManager.h"
#include "platform/host/FeatureServicesLib/XSellTestPolicy.h"
#include "platform/host/InstallLib/InstallLib.h"
#include "platform/host/ListsLib/CAccnt.h"
#include "platform/host/MerchantLib/CreditCardPayment.h"
#include "platform/host/ShellWindowLib/MainWindow.h"
#include "platform/host/ToolsLib/DataIni.h"
#include "platform/host/UtilitiesLib/MachineFacts.h"
#include "platform/host/UtilitiesLib/PrivateProfile.h"
#include "platform/host/UtilitiesLib/ReDirectFile.h"
#include "platform/interop/IdentityManager.h"
#include "src/foundation/Log.h"
#include "src/foundation/ReturnedText.h"
#include "src/setup/FileProperty.h"
#include "tessara/setup.h"

#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kPropertySize = 256;
constexpr const char* kInfoFileName = "MorvInfo.dat";
// The info file's values are read into a buffer of this size, terminator included.
constexpr DWORD kInfoValueSize = 100;

CMorvSysVersion RunningVersion()
{
    CMorvSysVersion version;
    GetCurrentSystemVersion(version);
    return version;
}

} // namespace

std::string ReadFileProperty(DBMgr::StoredValueId id, std::size_t size)
{
    const DBMgr::IDBFileMgr* file = DBMgr::DBManager::GetActiveFileMgr();
    if (!file)
        return {};
    std::vector<char> buffer(size, '\0');
    if (file->GetStoredValue(id, buffer.data(), buffer.size()).Failed())
        return {};
    return std::string(buffer.data(), strnlen(buffer.data(), buffer.size()));
}

TESSARA_EXPORT char* GetCompanyFilePath()
{
    return LocalCopy(GetMorvCurDataFSSpec().c_str());
}

TESSARA_EXPORT char* GetCompanyFileName()
{
    const DBMgr::IDBFileMgr* file = DBMgr::DBManager::GetActiveFileMgr();
    return LocalCopy(file ? std::string(file->GetFilePath().c_str()) : std::string());
}

TESSARA_EXPORT char* GetCompanyFileNameOnly()
{
    return LocalCopy(ReadFileProperty(DBMgr::StoredValueId::FileNameOnly, kPropertySize));
}

TESSARA_EXPORT char* GetSyncRealmId()
{
    return LocalCopy(ReadFileProperty(DBMgr::StoredValueId::SyncRealmId, kPropertySize));
}

TESSARA_EXPORT char* GetRealmIdBeUsedforSetUpbackup()
{
    return LocalCopy(ReadFileProperty(DBMgr::StoredValueId::BackupRealmId, kPropertySize));
}

// The administrator's name is asked only when the file has no sync user.
TESSARA_EXPORT char* GetSyncPreFillUserName()
{
    const DBMgr::IDBFileMgr* file = DBMgr::DBManager::GetActiveFileMgr();
    if (!file)
        return LocalCopy("");
    Util::TString name = file->GetSyncUserName();
    if (name.IsEmpty())
        name = file->GetAdminUserName();
    return LocalCopy(name.c_str());
}

TESSARA_EXPORT bool IsDataSyncSetupComplete()
{
    const DBMgr::IDBFileMgr* file = DBMgr::DBManager::GetActiveFileMgr();
    return file && file->IsDataSyncSetupComplete();
}

TESSARA_EXPORT char* GetIAMUserFirstName()
{
    return LocalCopy(MorvIdentityManagerCPPWrapper().GetFirstName());
}

TESSARA_EXPORT char* GetIAMUserLastName()
{
    return LocalCopy(MorvIdentityManagerCPPWrapper().GetLastName());
}

TESSARA_EXPORT void RemoveUserIdentityInformation()
{
    MorvIdentityManagerCPPWrapper().RemoveUserIdentityInformation();
}

TESSARA_EXPORT int CanSyncDoneFromMorvane()
{
    return MorvIdentityManagerCPPWrapper().CanSyncDoneFromMorv() ? 1 : 0;
}

TESSARA_EXPORT int StartCompanyFileSyncFromMorvane()
{
    return MorvIdentityManagerCPPWrapper().StartCompanyFileSyncFromMorv() ? 1 : 0;
}

TESSARA_EXPORT int GetMorvDataPrivateProfileInt(const char* section, const char* key)
{
    return static_cast<int>(_UtilGetPrivateProfileInt(section, key, 0, GetMorvDataIniFileName()));
}

TESSARA_EXPORT void GetMorvInfoPrivateProfileString(const char* section, const char* key, char** out)
{
    if (!out)
        return;
    FreeStoreText value(new char[kInfoValueSize + 1]());
    const Util::TString path = GetMorvDataIniFilePath(kInfoFileName);
    _UtilGetPrivateProfileString(section, key, "", value.Get(), kInfoValueSize, path.c_str());
    *out = value.Detach();
}

// The licence number is never logged. `out` is null whenever the answer is 0.
TESSARA_EXPORT int GetMorvInstalledEmailId(const char* licenceNumber, char*& out)
{
    const Util::TString folder =
        Util::ReDirectFile::GetReDirectFileInstance()->GetDirectoryFromId(Util::BaseDirectory::Data);
    LogInfo("Oauth file path: %s", folder.c_str());
    out = nullptr;
    if (InstallLib::Initialize(folder.c_str()) == 0)
        return 0;
    // Held until it is handed over, so that a failing library leaves nothing behind.
    FreeStoreText emailId(new char[InstallLib::kEmailIdSize]());
    if (InstallLib::GetInstalledEmailId(licenceNumber, emailId.Get()))
    {
        LogInfo("Email id in oauth file: %s", emailId.Get());
        out = emailId.Detach();
        return 1;
    }
    LogError("GetInstalledEmailId failed");
    return 0;
}

TESSARA_EXPORT int GetMorvMajorVersion()
{
    return RunningVersion().majorVersion;
}

TESSARA_EXPORT int GetReleaseNumber()
{
    return RunningVersion().release;
}

TESSARA_EXPORT int GetUserNumber()
{
    return XSellTestPolicy::GetUserNumber();
}

TESSARA_EXPORT bool UserHasMAS()
{
    return CreditCardPayment::UserHasMAS() == 1;
}

TESSARA_EXPORT bool UserHasCheckScanService()
{
    return CreditCardPayment::UserHasCheckScanService() == 1;
}

TESSARA_EXPORT bool UserHasKeyEnterCheckService()
{
    return CreditCardPayment::UserHasKeyEnterCheckService() == 1;
}

TESSARA_EXPORT bool IsUserHavingCOAViewPermission()
{
    const CAccnt account(CAbstractEdListElement::kNewRecNum, FeatureType::Read);
    return account.IsValid() && PasswordShowBalances(account);
}

TESSARA_EXPORT char* GetMachineBit()
{
    return LocalCopy(Util::Is64BitMachine() == 1 ? "64" : "32");
}

TESSARA_EXPORT void GetOSVersion(int& major, int& minor, int& build, int& servicePack, char* text)
{
    Util::GetOSVerWithBuildNum(major, minor, build, servicePack, text);
}

TESSARA_EXPORT short GetInternetExplorerVersion()
{
    return static_cast<short>(GetIEVersion(0));
}

TESSARA_EXPORT HWND GetMorvMainWindow()
{
    return GetMorvFrameWind();
}
