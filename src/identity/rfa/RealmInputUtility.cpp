// What the request-for-access workflow needs of the company file: the roles that the current user would carry, the
// invitation kept in his preferences, and the realm identity of the file's administrator.

#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/RoleRightsLib/PermissionManager.h"
#include "platform/host/SettingsLib/CUser.h"
#include "platform/host/UserRegistryLib/UserManager.h"
#include "platform/interop/RealmManagement.h"
#include "src/foundation/Json.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Settings.h"
#include "src/identity/shared/StandardFailures.h"
#include "tessara/identity.h"

#include <memory>
#include <set>

namespace {

constexpr int kHighestLowRoleId = 15;

// The current company-file user's role ids, in the host's order; empty without a user.
std::vector<int> CurrentUserRoleIds()
{
    const CUser* user = GetCurrentUser();
    if (!user)
        return {};
    const UM::UserDef definition = UM::UserManager::LookupUser(user->GetName());
    const std::unique_ptr<std::vector<int>> roleIds(PM::PermissionManager::GetUserRoleIds(definition.id));
    return roleIds ? *roleIds : std::vector<int>();
}

// Each name followed by a comma, in byte order.
Bstr RoleNameList(const std::set<std::string>& names)
{
    std::string list;
    for (const std::string& name : names)
        list += name + ",";
    return ToSystemBstr(list);
}

} // namespace

bool LaunchRFAWorkflowOnCFOpen()
{
    return RealmMgmtManagedCPP::LaunchRFAWorkflowOnCFOpen();
}

void CheckEligibilityOfNonAdminUserForRFA(char* mappingJson, wchar_t*& kivraRoles, wchar_t*& sybaseRoles)
{
    CatchingStandard(0, Util::kLogError,
                     "CheckEligibilityOfNonAdminUserForRFA: Error while evaluating non-admin roles for RFA Error = %s",
                     [&] {
                         const boost::property_tree::ptree mapping = ReadJson(mappingJson);
                         std::set<std::string> kivraNames, sybaseNames;
                         for (const int roleId : CurrentUserRoleIds())
                             for (const auto& [unused, entry] : mapping.get_child("SybaseKivraRoleMappingForRFA"))
                                 if (std::stoi(entry.get<std::string>("SybaseRoleID")) == roleId)
                                 {
                                     kivraNames.insert(entry.get<std::string>("KivraRoleName"));
                                     sybaseNames.insert(entry.get<std::string>("SybaseRoleName"));
                                     break;
                                 }
                         Bstr kivra = RoleNameList(kivraNames);
                         Bstr sybase = RoleNameList(sybaseNames);
                         kivraRoles = kivra.Detach();
                         sybaseRoles = sybase.Detach();
                         return 0;
                     });
}

void CheckTheTypeOfRoleAssignedToNonAdminUser(int& lowRoleFound, int& highRoleFound)
{
    for (const int roleId : CurrentUserRoleIds())
    {
        if (roleId > kHighestLowRoleId)
            highRoleFound = 1;
        else if (roleId >= 1)
            lowRoleFound = 1;
    }
}

int HasInviteBeenSentForCurrentSybaseUser()
{
    return CatchingStandard(0, Util::kLogInformation,
                            "HasInviteBeenSentForCurrentSybaseUser : encountered exception %s", [] {
                                const auto persona = FindUserPreference("USER_PERSONA");
                                if (!persona)
                                {
                                    LogInfo("HasInviteBeenSentForCurrentSybaseUser : Failed to get USER_PERSONA from "
                                            "Company File");
                                    return 0;
                                }
                                return persona->IsEmpty() ? 0 : 1;
                            });
}

char* GetUserEmailForWhichInviteWasSent()
{
    return CatchingStandard<char*>(
        nullptr, Util::kLogInformation, "GetUserEmailForWhichInviteWasSent : encountered exception %s", [] {
            const auto email = FindUserPreference("USER_EMAIL");
            if (!email)
                LogInfo("GetUserEmailForWhichInviteWasSent : Failed to USER_EMAIL from Company File");
            return LocalCopy(email.value_or(""));
        });
}

char* GetMMAUserIdOfRealmInSybaseNonAdminMode()
{
    return CatchingStandard<char*>(
        nullptr, Util::kLogInformation, "GetMMAUserIdOfRealmInSybaseNonAdminMode : encountered exception %s", [] {
            Util::TString identity;
            for (const UM::UserDef& user : UM::UserManager::GetCurrentUsers())
                if (user.isAdministrator)
                {
                    if (!DBPreferences::GetDBPreferenceForUser(user.name.c_str(), "ORBIX_USER_IDENTITY", identity)
                             .Succeeded())
                        LogInfo("GetMMAUserIdOfRealmInSybaseNonAdminMode : Failed to Primary Admin email from Company "
                                "File");
                    break;
                }
            return LocalCopy(identity);
        });
}
