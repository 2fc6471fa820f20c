// The capture features that the company uses, the add-documents switch, who may see every document, the bills rights
// warning, and scripts for the capture window's page.

#include "platform/host/AppServicesLib/System.h"
#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/FormsLib/MessageBoxes.h"
#include "platform/host/RoleRightsLib/PermissionManager.h"
#include "platform/host/SettingsLib/CUser.h"
#include "platform/host/SettingsLib/Permissions.h"
#include "platform/host/ShellWindowLib/Instance.h"
#include "platform/host/ToolsLib/KillSwitchHelper.h"
#include "platform/host/UserRegistryLib/UserManager.h"
#include "platform/interop/SNSNativeInterop.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "tessara/capture.h"

#include <memory>

namespace {

// These texts are stored in the company's preferences. Changing this one would make every feature
// already switched on read as not in use, because IsActive compares exactly.
constexpr const char* kActive = "ACTIVE";
constexpr const char* kInactive = "IN_ACTIVE";

// The company preference of each feature; "all three" is SNS_ALL_FEATURES, which walks them in this order.
struct FeatureKey
{
    SNSFeatures feature;
    const char* key;
};

// SNS_ALL_FEATURES has no row here, so both exports have to handle it before they ask KeyOf.
constexpr FeatureKey kFeatureKeys[] = {
    {SNS_RECEIPTS, "RECEIPT_MANAGEMENT_FLAG"},
    {SNS_BILLS, "BILL_MANAGEMENT_FLAG"},
    {SNS_DOCUMENTS, "DOCUMENT_MANAGEMENT_FLAG"},
};

// Null for a feature without a row; callers test for it before they read or write, and answer 0.
const char* KeyOf(SNSFeatures feature)
{
    for (const FeatureKey& each : kFeatureKeys)
        if (each.feature == feature)
            return each.key;
    return nullptr;
}

// A missing or empty value is not in use.
bool IsActive(const char* key)
{
    Util::TString value;
    // The order matters: the value is looked at only once the read has succeeded.
    return DBPreferences::GetCompanyDBPreference(key, value).Succeeded() && !value.IsEmpty() &&
           EqualsExactly(value, kActive);
}

bool Write(const char* key, bool active)
{
    return DBPreferences::SetCompanyDBPreference(key, active ? kActive : kInactive).Succeeded();
}

constexpr int kAccountantRole = 1;

// Looks the current user up by name to get an id, then that id's roles. No user or no role list
// gives false, and one fitting role is enough.
bool IsAccountantOrFullAccessRole()
{
    const CUser* user = GetCurrentUser();
    if (!user)
    {
        LogError("SNSNativeBridge::%s : Error in fetching current User", __func__);
        return false;
    }
    const UM::UserDef found = UM::UserManager::LookupUser(user->GetName());
    // Takes ownership of the vector that the call returns, so it is freed on each way out, the
    // early return inside the loop included.
    const std::unique_ptr<std::vector<int>> roles(PM::PermissionManager::GetUserRoleIds(found.id));
    if (!roles)
        return false;
    for (const int role : *roles)
        if (PM::PermissionManager::GetIfFullAccessIsAllowed(nullptr, role) || role == kAccountantRole)
            return true;
    return false;
}

// The answer of the add-documents switch, read once in the life of the process.
struct AddDocumentsSwitch
{
    // Kept apart from enabled so that an answer of false is remembered too and not looked up
    // again.
    bool computed = false;
    bool enabled = false;
};

AddDocumentsSwitch g_addDocuments;

} // namespace

// Answers 1 or 0. An unknown feature, a preference that cannot be read and an exception all give
// 0, so 0 does not prove that the feature was switched off.
TESSARA_EXPORT int IsSNSFeatureUsed(SNSFeatures feature)
{
    return Guarded(0, Complaint("SNSNativeBridge::IsSNSFeatureUsed : Error in checking if SNSFeature is used"), [&] {
        if (feature != SNS_ALL_FEATURES)
        {
            const char* key = KeyOf(feature);
            return key && IsActive(key) ? 1 : 0;
        }
        // One active feature is enough, and the search stops at the first.
        for (const FeatureKey& each : kFeatureKeys)
            if (IsActive(each.key))
                return 1;
        return 0;
    });
}

// Answers 1 only when everything asked for was written. Switching on works for one feature at a
// time.
TESSARA_EXPORT int SetSNSFeatureFlagToDB(bool active, SNSFeatures feature)
{
    return Guarded(0, Complaint("SNSNativeBridge::SetSNSFeatureFlagToDB : Error in setting SNSFeature flag"), [&] {
        if (feature != SNS_ALL_FEATURES)
        {
            const char* key = KeyOf(feature);
            return key && Write(key, active) ? 1 : 0;
        }
        // All three can only be switched off together; the first write that fails stops the rest.
        if (active)
            return 0;
        // Nothing is undone: if receipts is written and bills fails, receipts stays off, documents
        // is not touched and the answer is 0.
        for (const FeatureKey& each : kFeatureKeys)
            if (!Write(each.key, false))
                return 0;
        return 1;
    });
}

TESSARA_EXPORT bool IsAddDocFeatureEnabled()
{
    if (!g_addDocuments.computed)
    {
        // If the lookup throws, enabled keeps its initial false.
        Guarded(Complaint("SNSNativeBridge::IsAddDocFeatureEnabled: %s"), [] {
            g_addDocuments.enabled = KillSwitchHelper::getInstance()->IsFeatureEnabled("ADD_DOCS", "FeatureEnabled");
        });
        // Set after the guard and not inside it, so a failed lookup counts as an answer: the
        // feature then stays off until the process ends, with no second try.
        g_addDocuments.computed = true;
    }
    return g_addDocuments.enabled;
}

TESSARA_EXPORT bool IsInMultiUserMode()
{
    return Guarded(false, Complaint("SNSNativeBridge::IsInMultiUserMode: %s"), [] { return MultiUserMode(); });
}

// The roles are looked up only for a user who is not an administrator. An exception gives false,
// so a failed check does not show every document.
TESSARA_EXPORT bool ShowAllDocuments()
{
    return Guarded(false, Complaint("SNSNativeBridge::ShowAllDocuments: %s"),
                   [] { return CurrentUserIsAdminUser() || IsAccountantOrFullAccessRole(); });
}

// Shows the warning itself and answers whether it did; an exception gives false.
TESSARA_EXPORT bool ShowBillsPermissionWarningMessage()
{
    constexpr WORD kWarningGroup = 2003;
    constexpr WORD kWarningEntry = 2973;
    return Guarded(false, Complaint("SNSNativeBridge::ShowBillsPermissionWarningMessage: %s"), [] {
        if (CurrentUserIsAdminUser())
            return false;
        // Both rights are needed to go without a warning. The first one missing shows the message
        // and returns, so a user who lacks both sees it once.
        for (const UserAction action : {UserAction::Create, UserAction::Modify})
            if (!FeaturePermissionAvailable(ProgramFeature::Bills, action, false))
            {
                Util::TString text;
                text.LoadStringA(GetMorvWinInstance(), kWarningGroup, kWarningEntry);
                MorvWarnMsgO(0, Util::SourceContext(), text.c_str(), true);
                return true;
            }
        return false;
    });
}

// The caller gets no result: a failure is only logged.
TESSARA_EXPORT void ExecuteJS(std::string script)
{
    // The converted string is a temporary that lives until the call returns, so the pointer from
    // Get must not be kept beyond it.
    Guarded(Complaint("AppshellV2: SNSNativeInterop: Error during Invoking of JavaScript"),
            [&] { SNSNativeInterop::ExecuteJS(ToBstr(script).Get()); });
}
