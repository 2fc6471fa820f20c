// What the signed-in user may do with the inter-company feature, computed afresh from the host at each call.

#include "platform/host/InterCompanyLib/MultiEntityDriver.h"
#include "platform/host/SettingsLib/CUser.h"
#include "src/company_controls/intercompany/CompanyRealm.h"
#include "src/company_controls/intercompany/ExportFrame.h"
#include "src/foundation/Json.h"
#include "tessara/company_controls.h"
#include "tessara/identity.h"

#include <algorithm>
#include <memory>

using boost::property_tree::ptree;

namespace {

// The role id of the company file's accountants.
constexpr int kAccountantRole = 1;
// The highest relations persona, which ends the search.
constexpr int kTopRelationsPersona = 3;

// The host hands over a vector that the smart pointer frees here. A null answer becomes an empty
// list, so callers loop over the result without a test.
std::vector<int> SignedInUsersRoles()
{
    const std::unique_ptr<std::vector<int>> roles(GetSybaseRoleIdsForUser());
    return roles ? *roles : std::vector<int>();
}

bool Permitted(int permissionType, int programFeature)
{
    return MultiEntityDriver::HasMEPermission(permissionType, programFeature);
}

void PutFlag(ptree& document, const char* key, bool flag)
{
    AppendText(document, key, flag ? "1" : "0");
}

} // namespace

char* GetLoggedInProperties()
{
    return MultiEntityText("GetLoggedInProperties", nullptr, [] {
        const bool owner = CurrentUserIsOwner();
        bool masterAdmin = false;
        bool member = false;
        // Without a realm id the host is not asked, and both realm flags stay false.
        if (const std::string realmId = CompanyRealmId(); !realmId.empty())
        {
            // This wrapper must outlive both calls below, because they are given the raw string
            // that it holds.
            const Bstr realm = ToSystemBstr(realmId);
            BSTR asked = realm.Get();
            masterAdmin = IsUserMasterAdminOfRealm(asked);
            member = IsUserPartOfRealm(asked);
        }
        ptree document;
        PutFlag(document, "IsSybaseAdmin", owner);
        PutFlag(document, "IsUserMMA", masterAdmin);
        PutFlag(document, "IsUserPartOfRealm", member);
        // Both conditions are needed: a realm member who is not the owner gets "0", and so does an
        // owner outside the realm.
        PutFlag(document, "IsGuestUser", member && owner);
        char* text = LocalCopy(MultiEntityJson(document));
        if (!text)
            LogError("MULTIENTITY_ERROR::GetLoggedInProperties : Error occurred while allocating memory");
        return text;
    });
}

bool HasMEPermission(int permissionType, int programFeature)
{
    return Guarded(false, MultiEntityComplaint("HasMEPermission", MECatch::Standard),
                   [&] { return Permitted(permissionType, programFeature); });
}

int IsFeatureEnabled()
{
    return Guarded(0, MultiEntityComplaint("IsFeatureEnabled", MECatch::Any), [] {
        return MultiEntityDriver::IsFeatureEnabled(kMESupportCheckFeature, kMEKillSwitchFeature) ? 1 : 0;
    });
}

bool IsPlugInUserPermission()
{
    // The six transaction tests run only when the relations persona is 0, since the first true
    // operand settles the answer.
    return SybaseRelationsPersonaForUser() != 0 || SybaseTransactionsPersonaForUser() != 0;
}

bool IsSybaseAccountant()
{
    return std::ranges::count(SignedInUsersRoles(), kAccountantRole) > 0;
}

// Takes the highest persona among the user's roles. Roles that answer 1, 2 and 1 give 2, a role
// that answers 3 ends the loop at once, and other answers count as 0, which is also the result for
// a user without roles.
int SybaseRelationsPersonaForUser()
{
    int best = 0;
    for (const int role : SignedInUsersRoles())
    {
        const int persona = MultiEntityDriver::SybaseRelationsUserPersonaForRole(role);
        if (persona == kTopRelationsPersona)
            return persona;
        if (persona == 1 || persona == 2)
            best = std::max(best, persona);
    }
    return best;
}

int SybaseTransactionsPersonaForUser()
{
    // Every test is asked, in this order, whatever the earlier ones answered.
    const bool a = Permitted(4, 20);
    const bool b = Permitted(4, 16);
    const bool c = Permitted(3, 20);
    const bool d = Permitted(3, 16);
    const bool e = Permitted(4, 19);
    const bool f = Permitted(2, 19);
    // By C, F and D as the bits of the index; with none of them the others decide.
    constexpr int kPersonas[] = {0, 4, 2, 7, 3, 5, 6, 8};
    // C weighs 4, F 2 and D 1. With C and D granted the index is 5 and the persona 5; with D alone
    // the index is 1 and the persona 4; with all three the index is 7 and the persona 8.
    const int index = (c ? 4 : 0) | (f ? 2 : 0) | (d ? 1 : 0);
    // Index 0 never reads the table: A, B or E then gives 1, and no grant at all gives 0.
    return index ? kPersonas[index] : (a || b || e ? 1 : 0);
}
