// The landed-cost account: made once, remembered as the company's preference, and pointed at by the charge items.

#include "platform/host/AppServicesLib/ListRights.h"
#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/EditListLib/Editing.h"
#include "platform/host/EditListLib/ListLock.h"
#include "platform/host/ListsLib/CAccnt.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/WriteLock.h"
#include "src/inventory/landedcost/LandedCostDataMgr.h"
#include "tessara/inventory.h"

#include <string>

using namespace LandedCost;

namespace {

using ListLock = Owner<EdListLock*, EdListReleaseLockList>;

// Shared by the readers below that go through ConfiguredAccount, so their failures are logged
// alike.
constexpr const char* kConfiguredFailure = "Unable to read the landed-cost account";

// The types that can carry landed cost.
bool CanCarryLandedCost(AccntTypeType type)
{
    return type == AccntTypeType::OtherCurrentAsset || type == AccntTypeType::CostOfGoodsSold;
}

// The configured account, when it is still there, active and of a type that can carry landed cost.
bool ConfiguredAccount(CAccnt& configured)
{
    const int recNum = LandedCostDataMgr::GetPreferredAccountRecNum();
    // Record numbers start at 1 here; anything lower means that no account has been chosen.
    if (recNum < 1)
        return false;
    const CAccnt account(recNum, FeatureType::Read);
    if (!account.IsValid() || account.GetDeleted() || account.GetIsHidden() || !CanCarryLandedCost(account.GetType()))
        return false;
    // Assigned only after all checks pass, so on false the caller's element is left as it was.
    configured = account;
    return true;
}

// Stores the record number as decimal text without looking at the account; ConfiguredAccount
// checks existence, state and type each time the preference is read.
bool SavePreferredAccount(int recNum)
{
    return DBPreferences::SetCompanyDBPreference(kPreferredAccountKey, std::to_string(recNum).c_str()).Succeeded();
}

} // namespace

namespace LandedCost {

// The new account is an element on the stack and its locks are owners, so that every way out gives them up.
int LandedCostDataMgr::CreateNewAccount(const char* name, int type, const wchar_t* description)
{
    // Answers 1 when the account is made and saved as the preference, 0 when the name is already
    // taken, and -1 for any other failure.
    CAccnt account(CAbstractEdListElement::kNewRecNum, FeatureType::Read);
    CAccnt existing;
    // Done before anything is set or locked, so a taken name leaves no trace and gets its own
    // answer.
    if (EdListFindDuplicate(account, existing, 0, name, nullptr))
        return 0;
    if (!account.SetType(static_cast<AccntTypeType>(type)))
        return -1;
    // Depends on the type set just above: with multi-currency on, an account whose type cannot
    // hold a foreign currency has its currency reset.
    if (const PrefsTag* prefs = GetPreferences();
        prefs && prefs->GetUseMultiCurrency() && !account.IsAccountTypeMultiCurrencyCapable())
        account.ResetCurrency();
    if (!account.SetName(name))
        return -1;
    // Cut after the conversion, so the width counts narrow characters; a null description becomes
    // an empty one.
    const std::string text = description ? ToNarrow(description).substr(0, CAccnt::kDescriptionWidth) : "";
    if (!account.SetDesc(text.c_str()))
    {
        LogError("Failed to create a new account [%s] , Account description issue", name);
        return -1;
    }
    if (!ListPermissionAvailable(EdListTypeType::Accounts, kWholeList, ListAction::Create, account, true, 0))
    {
        LogError("Failed to create a new account [%s] , ListPermissionAvailable Issue", name);
        return -1;
    }
    // The lock on the element is taken before the one on the list. As the owners are destroyed in
    // reverse order, the list is released first.
    LockReturnInfoType answer = kNoLock;
    const WriteLock<CAccnt> lock = TakeWriteLock(account, answer);
    if (!lock)
    {
        LogError("Failed to create a new account [%s] , AcquireWriteLock Failed.", name);
        return -1;
    }
    const ListLock listLock(EdListLockList(GetAccntListPtr(), &answer));
    // Holding a list lock is not enough: the status in the answer must also say that it was
    // granted.
    if (!listLock || answer.status != LockReturnInfoType::kGranted)
    {
        LogError("Failed to create a new account [%s] , EdListLockList Failed.", name);
        return -1;
    }
    // Written while both locks are held, and before the record number is read, because the element
    // began as kNewRecNum.
    if (!account.WriteToDisk(kWriteAndNotify))
    {
        LogError("CreateAccount Failed : WriteToDisk Failed");
        return -1;
    }
    // The account is already on disk here, so a -1 from this line means that only the preference
    // was not saved.
    return SavePreferredAccount(account.GetRecNum()) ? 1 : -1;
}

} // namespace LandedCost

// What the host throws is logged and answered as a failure: these are called straight from the window.

int CreateLandedCostAccount(const char* name, int type, const wchar_t* description)
{
    return Guarded(-1, "CreateLandedCostAccount: the account could not be made",
                   [&] { return LandedCostDataMgr::CreateNewAccount(name, type, description); });
}

bool SaveAccountToPrefAsPreferredLandedCost(int account)
{
    return Guarded(false, "SaveAccountToPrefAsPreferredLandedCost: the preference could not be written",
                   [&] { return SavePreferredAccount(account); });
}

// The -1 for a failed read is below 1, the same range that ConfiguredAccount treats as no account.
int getPreferredLandedCostAccountRecNum()
{
    return Guarded(-1, "getPreferredLandedCostAccountRecNum: the preference could not be read",
                   [] { return LandedCostDataMgr::GetPreferredAccountRecNum(); });
}

// A null account is allowed and turns the call into a plain yes or no, which is how
// IsLandedCostAccountConfigured uses it.
bool GetLandedCostAccountConfigured(CAccnt* account)
{
    return Guarded(false, kConfiguredFailure, [&] {
        CAccnt configured;
        if (!ConfiguredAccount(configured))
            return false;
        if (account)
            *account = configured;
        return true;
    });
}

bool IsLandedCostAccountConfigured()
{
    return GetLandedCostAccountConfigured(nullptr);
}

// Null stands both for no usable account and for a failed read. The name is copied because the
// element it comes from ends with the lambda.
char* GetLandedCostAccountName()
{
    return Guarded<char*>(nullptr, kConfiguredFailure, [] {
        CAccnt configured;
        return ConfiguredAccount(configured) ? LocalCopy(configured.GetName()) : nullptr;
    });
}

int GetLandedCostAccountType()
{
    // The fallback is itself a valid type, so the result alone does not show whether an account is
    // configured; IsLandedCostAccountConfigured answers that.
    constexpr int kNone = static_cast<int>(AccntTypeType::OtherCurrentAsset);
    return Guarded(kNone, kConfiguredFailure, [] {
        CAccnt configured;
        return ConfiguredAccount(configured) ? static_cast<int>(configured.GetType()) : kNone;
    });
}
