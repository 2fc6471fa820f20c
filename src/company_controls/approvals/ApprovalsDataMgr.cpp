// The approvals screens keep their workflows in the approvals engine and read the trail of a transaction from it; the
// bridge passes both through. It also works out who may approve.

#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/RoleRightsLib/PermissionManager.h"
#include "platform/host/SignoffEngine/ApprovalsDataLayerAdapter.h"
#include "platform/host/UserRegistryLib/UserManager.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Json.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/company_controls.h"
#include "tessara/identity.h"

#include <map>
#include <memory>

namespace {

using boost::property_tree::ptree;
using PersonaMap = std::map<std::string, std::string>;

// The permission area of approvals, and the six access bits of an approver in it.
constexpr int kApprovalsArea = 20;
constexpr ULONG kApproverAccess = 0x3F;

const char* OrEmpty(const char* text)
{
    return text ? text : "";
}

// The identity-service user of each persona of type "USER" in the realm. False when the service cannot say. Throws
// when its text is not JSON or a persona lacks one of its three keys.
bool LoadRealmUserPersonas(PersonaMap& personas)
{
    Bstr text;
    if (!GetPersonasOfRealm(text.Put()))
        return false;
    const ptree tree = ReadJson(ToNarrow(text.Get()));
    for (const auto& [key, persona] : tree.get_child("persona"))
        if (persona.get<std::string>("personaType") == "USER")
            personas[persona.get<std::string>("personaId")] = persona.get<std::string>("userId");
    return true;
}

std::string UserPreference(const Util::TString& userName, const char* key)
{
    Util::TString value;
    return DBPreferences::GetDBPreferenceForUser(userName.c_str(), key, value).Succeeded() ? value.c_str() : "";
}

// A user's identity-service id: the persona's for an ordinary user, else the one kept for the user.
std::string IdentityOf(const UM::UserDef& user, const PersonaMap& personas)
{
    std::string identity;
    if (!user.isAdministrator)
        if (const std::string persona = UserPreference(user.name, "USER_PERSONA"); !persona.empty())
            if (const auto found = personas.find(persona); found != personas.end())
                identity = found->second;
    return identity.empty() ? UserPreference(user.name, "ORBIX_USER_AUTHID") : identity;
}

// A role with every access bit in the approvals area.
bool MayApprove(const UM::UserDef& user)
{
    const std::unique_ptr<std::vector<int>> roles(PM::PermissionManager::GetUserRoleIds(user.id));
    if (!roles)
        return false;
    for (const int role : *roles)
    {
        ULONG mask = 0;
        if (PM::PermissionManager::GetRoleActionAssociation(role, kApprovalsArea, mask) &&
            (mask & kApproverAccess) == kApproverAccess)
            return true;
    }
    return false;
}

ptree Approvers(const PersonaMap& personas)
{
    ptree list;
    for (const UM::UserDef& user : UM::UserManager::GetCurrentUsers())
    {
        const std::string identity = IdentityOf(user, personas);
        if (identity.empty() || !MayApprove(user))
            continue;
        LogInfo("Approvals Adding user:%s id:%u to approversList", user.name, static_cast<ULONG>(user.id));
        ptree& approver = AppendChild(list);
        AppendText(approver, "UserID", std::to_string(user.id));
        AppendText(approver, "UserName", user.name.c_str());
        AppendText(approver, "AuthID", identity);
    }
    return list;
}

} // namespace

int SaveWorkflowMetadata(const char* metadata)
{
    LogInfo("Approvals %s metadataJSON:%s", "SaveWorkflowMetadata", OrEmpty(metadata));
    return ApprovalsDataLayerAdapter::AddWorkflowMetadata(metadata);
}

int EditWorkflowMetadata(const char* metadata)
{
    LogInfo("Approvals %s metadataJSON:%s", "EditWorkflowMetadata", OrEmpty(metadata));
    return ApprovalsDataLayerAdapter::EditWorkflowMetadata(metadata);
}

int SetWorkflowsEnablement(const char* metadata)
{
    LogInfo("Approvals %s metadataJSON:%s", "SetWorkflowsEnablement", OrEmpty(metadata));
    return ApprovalsDataLayerAdapter::SetWorkflowsEnablement(metadata);
}

int DeleteWorkflowMetadata(const char* workflowId)
{
    LogInfo("Approvals %s workflowid:%s", "DeleteWorkflowMetadata", OrEmpty(workflowId));
    return ApprovalsDataLayerAdapter::DeleteWorkflowMetadata(workflowId);
}

int DoesWorkflowHasPendingApprovals(const char* workflowId)
{
    const bool pending = ApprovalsDataLayerAdapter::DoesWorkflowHasPendingApprovals(workflowId);
    LogInfo("Approvals %s workflowid:%s hasPendingApprovals:%s", "DoesWorkflowHasPendingApprovals", OrEmpty(workflowId),
            pending ? "True" : "False");
    return pending ? 1 : 0;
}

char* GetApprovalData(LONG txnId)
{
    char* events = nullptr;
    const Util::Status status = ApprovalsDataLayerAdapter::FetchApprovalTrailEvents(&events, static_cast<ULONG>(txnId));
    if (status.Succeeded())
        return events;
    LogError("ApprovalsDataMgr::FetchApprovalTrailEvents Failure while fetching the ApprovalTrailEvents, errorcode:%d",
             status.Code());
    return nullptr;
}

char* GetApproversList()
{
    constexpr const char* kFunction = "GetApproversList";
    LogInfo("Approvals Entering %s", kFunction);
    // Personas that cannot be read count as a persona service that cannot be reached: nobody may approve.
    ptree list;
    Guarded(Complaint("Approvals GetApproversList: the approvers cannot be read: %s",
                      "Approvals GetApproversList: the approvers cannot be read"),
            [&] {
                PersonaMap personas;
                if (LoadRealmUserPersonas(personas) && !personas.empty())
                    list = Approvers(personas);
            });
    ptree root;
    AppendChild(root, "UserList", std::move(list));
    char* text = LocalCopy(WriteJson(root, false));
    LogInfo("Approvals Exiting %s", kFunction);
    return text;
}
