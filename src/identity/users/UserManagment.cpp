// What the user-management windows see of the company file's users and of the realm's, and the realm operations
// that keep the two in step. The realm's user management does the work; the bridge gathers the host's data for it.

#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/RoleRightsLib/PermissionManager.h"
#include "platform/host/UserRegistryLib/UserManager.h"
#include "platform/interop/RealmManagement.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Json.h"
#include "src/foundation/ReturnedText.h"
#include "src/identity/shared/StandardFailures.h"
#include "tessara/identity.h"

#include <memory>

namespace {

// One entitlement as the realm receives it: the first id in the low half, the second in the high half.
std::uint64_t PackEntitlement(const PM::EntitlementDef& entitlement)
{
    // Each id goes through 32 bits unsigned before widening, because a negative first id would
    // otherwise sign-extend and overwrite the second id's half. With ids 5 and 2 the result is 2 *
    // 4294967296 + 5 = 8589934597.
    return static_cast<std::uint32_t>(entitlement.FirstId()) |
           static_cast<std::uint64_t>(static_cast<std::uint32_t>(entitlement.SecondId())) << 32;
}

// Each role with the entitlements of it that grant any action, in the host's order.
std::vector<SybaseRole> DescribeRoles(const std::vector<PM::RoleDef*>& roles)
{
    // The role pointers are only read here and stay the caller's, whereas the entitlements fetched
    // for them are freed here.
    std::vector<SybaseRole> described;
    for (const PM::RoleDef* role : roles)
    {
        SybaseRole entry{role->roleId, {}};
        // Both the vector and the entitlements it points to belong to this function: this pointer
        // frees the vector, and the next line wraps each element, so a role's entitlements are
        // gone before the next role is read, even if something throws.
        const std::unique_ptr<std::vector<PM::EntitlementDef*>> given(
            PM::PermissionManager::GetEntitlements(role->roleId, -1, false));
        const std::vector<std::unique_ptr<PM::EntitlementDef>> entitlements(given->begin(), given->end());
        for (const auto& entitlement : entitlements)
            if (entitlement->IsActionAny())
                entry.entitlements.push_back(PackEntitlement(*entitlement));
        // A role whose entitlements grant no action is still added, with an empty list, so the
        // result has one entry for each role passed in.
        described.push_back(std::move(entry));
    }
    return described;
}

} // namespace

// Gives the users as JSON text of the form {"UserList": [{"UserID": "7", "UserName": "Ann"}]},
// with the id written as text.
char* GetUserList()
{
    boost::property_tree::ptree users;
    for (const UM::UserDef& user : UM::UserManager::GetCurrentUsers())
    {
        boost::property_tree::ptree entry;
        entry.put("UserID", std::to_string(user.id));
        entry.put("UserName", std::string(user.name.c_str()));
        // The empty key is how a Boost property tree represents an array element; a named key
        // would turn the list into an object.
        users.push_back({"", entry});
    }
    boost::property_tree::ptree root;
    root.add_child("UserList", users);
    return LocalCopy(WriteJson(root, false));
}

// The three texts are filled by the realm call alone. False covers both a refusal by the realm and
// a standard exception, and only the log tells the two apart, so the texts are meaningful only
// after true.
bool GetMasterAdminInfo(wchar_t*& first, wchar_t*& second, wchar_t*& third)
{
    LogInfo("UserManagment.GetMasterAdminInfo : Inside method, calling RealmMgmtManagedCPP to get master admin "
            "details");
    return CatchingStandard(false, Util::kLogError,
                            "UserManagment.GetMasterAdminInfo : encountered exception while fetching master admin "
                            "details, exception=%s",
                            [&] {
                                if (RealmMgmtManagedCPP::GetMasterAdminInfo(first, second, third))
                                    return true;
                                // A plain false raises no exception, so the handler around this
                                // block would log nothing for it; it is logged here instead.
                                LogError("UserManagment.GetMasterAdminInfo : Error occurred while fetching master "
                                         "admin details, bRetVal=false");
                                return false;
                            });
}

// Adds or edits a user with two separate sets of roles. The vectors are copied but the roles
// behind them are not, so these must stay alive during the call. The text and number are set by
// the realm call alone, and a failure before it leaves them as the caller had them.
unsigned char addSybaseUserToCurrentRealm(const std::string& firstText, std::vector<PM::RoleDef*> firstRoles,
                                          std::vector<PM::RoleDef*> secondRoles, const std::string& secondText,
                                          std::string& text, int& number)
{
    LogInfo("addSybaseUserToCurrentRealm:: adds/edits an user in the current realm");
    return CatchingStandard(false, Util::kLogError, "addSybaseUserToCurrentRealm - Failed to execute : %s", [&] {
        // The roles are described inside the guarded block, so an exception while reading
        // entitlements is logged and gives false before the realm is called.
        SybaseUser user{firstText, secondText, DescribeRoles(firstRoles), DescribeRoles(secondRoles)};
        return RealmMgmtManagedCPP().addUserToCurrentRealm(user, text, number);
    });
}

unsigned char deleteUserFromCurrentRealm(const std::string& user)
{
    LogInfo("deleteUserFromCurrentRealm:: deletes an user from the current realm");
    // A standard exception is logged and comes back as false, so the caller need not catch it.
    return CatchingStandard(false, Util::kLogError, "deleteUserFromCurrentRealm - Failed to execute : %s",
                            [&] { return RealmMgmtManagedCPP().deleteUserFromCurrentRealm(user); });
}

unsigned char isEmailFormatValid(std::string& address)
{
    LogInfo("isEmailFormatValid:: checks if an email format is valid");
    // A check that fails with a standard exception counts as an invalid address.
    return CatchingStandard(false, Util::kLogError, "isEmailFormatValid - Failed to execute : %s",
                            [&] { return RealmMgmtManagedCPP::IsMailAddressValid(address); });
}

bool ShowUserMgtInviteSuccessForm(HWND parent, std::string first, std::string second, std::vector<std::string> names,
                                  int number)
{
    // The log line consists of the exception's text alone, since the format adds no words of its
    // own.
    return CatchingStandard(false, Util::kLogError, "%s", [&] {
        return RealmMgmtManagedCPP::LaunchUserMgtInviteSuccessForm(parent, first, second, names, number);
    });
}

void getConnectedUserOfferingRolesFromRealm(std::vector<realmUserOfferingRole>& users)
{
    // Nothing is caught here. getRealmUserCountInRoles calls this inside its own guard and turns a
    // failure into -1.
    RealmMgmtManagedCPP().getConnectedUserOfferingRolesFromRealm(users);
}

void SendDelinkingEmailReminder(Util::TString first, Util::TString second)
{
    // With no result to return, a failure shows only in the log. The conversions sit inside the
    // guard too, and both strings are named objects so that the raw pointers stay valid for the
    // whole realm call.
    Guarded(Complaint("UserManangement :: SendDelinkingEmailReminder - Failed to execute."), [&] {
        const Bstr firstText(Util::AllocBSTRFromString(first.c_str()));
        const Bstr secondText(Util::AllocBSTRFromString(second.c_str()));
        RealmMgmtManagedCPP().SendDelinkingEmailRemindertoMMA(firstText.Get(), secondText.Get());
    });
}

void GetWebTovraURL(std::string& address)
{
    RealmMgmtManagedCPP::GetMorvEnvWebTovraDashbaordURL(address);
}

void SendRealmDatatoUMS()
{
    RealmMgmtManagedCPP().SendRealmDatatoUMS();
}

void TriggerRealmCleanUp()
{
    RealmMgmtManagedCPP().TriggerRealmCleanUpWorkflow();
}

void UpdateUserMgmtFacts()
{
    RealmMgmtManagedCPP().UpdateUserMgmtFacts();
}

// Empties the stored persona of each current user, looked up by user name rather than by id.
// Nothing is removed: the preference stays, with an empty text.
void clearTovraPersonaIDforallSybaseUsers()
{
    for (const UM::UserDef& user : UM::UserManager::GetCurrentUsers())
    {
        // Declared inside the loop so that each user starts with an empty text and one user's
        // persona cannot be mistaken for the next one's.
        Util::TString persona;
        DBPreferences::GetDBPreferenceForUser(user.name.c_str(), "USER_PERSONA", persona);
        // Users without a persona are skipped, which saves a write for each of them.
        if (!persona.IsEmpty())
            DBPreferences::SetDBPreferenceForUser(user.name.c_str(), "USER_PERSONA", "");
    }
    // Reached once the loop has ended, even when no user had a persona to clear.
    LogInfo("TovraUserManagement::clearPersonaDetailsforallSybaseUsers:: clears persona ID for all sybase users");
}
