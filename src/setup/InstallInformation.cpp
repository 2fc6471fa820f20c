#include "platform/host/FeatureServicesLib/InstallDate.h"
#include "platform/host/FeatureServicesLib/LicenseUtility.h"
#include "platform/host/ToolsLib/DataIni.h"
#include "platform/host/UtilitiesLib/PrivateProfile.h"
#include "platform/windows/Files.h"
#include "src/foundation/Log.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/setup.h"

namespace {

constexpr char kMigratorSection[] = "InstallMigrator";
constexpr DWORD kEnvironmentSize = 20;

bool IsMigratorSwitchOn(const char* key, const char* iniFile)
{
    return GetPrivateProfileIntA(kMigratorSection, key, 0, iniFile) == 1;
}

} // namespace

char* GetMorvInstallDate()
{
    Util::TString date;
    GetInstallDate(date);
    return date.IsEmpty() ? nullptr : LocalCopy(date);
}

int GetMorvVersion()
{
    return static_cast<int>(LicenseUtility::GetVersion());
}

std::uint32_t GetSurveyStatus()
{
    const Util::TString path = GetMorvDataIniFilePath("MorvInfo.dat");
    char firstCharacter[2] = {};
    _UtilGetPrivateProfileString("SURVEY", "SURVEYISDONE", "0", firstCharacter, sizeof firstCharacter, path.c_str());
    return firstCharacter[0] == '1';
}

bool IsInstallMigratorWorkflow()
{
    return IsMigratorSwitchOn("MigrationFlowEnabled", GetMorvDataIniFileName());
}

bool IsInstallUpgraderWorkflow()
{
    const char* iniFile = GetMorvDataIniFileName();
    const bool upgrading = IsMigratorSwitchOn("Upgrader", iniFile);
    LogError("IsInstallUpgraderWorkflow: DataFileName: %s", iniFile);
    LogError("IsInstallUpgraderWorkflow: retValue = %s", upgrading ? "True" : "False");
    return upgrading;
}

char* ReadMigratorEnvConfigString()
{
    char environment[kEnvironmentSize] = {};
    const DWORD length = _UtilGetPrivateProfileString(kMigratorSection, "Environment", "Production", environment,
                                                      kEnvironmentSize, GetMorvDataIniFileName());
    return length == 0 ? nullptr : LocalCopy(environment);
}
