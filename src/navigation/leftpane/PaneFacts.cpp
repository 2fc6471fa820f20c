// What the pane shows of the company and of the host.

#include "platform/host/AppServicesLib/ApplicationCDS.h"
#include "platform/host/AppServicesLib/OnlineBackup.h"
#include "platform/host/AppServicesLib/ProfileManager.h"
#include "platform/host/AppServicesLib/SignInChoices.h"
#include "platform/host/AppServicesLib/System.h"
#include "platform/host/ConfigEngineLib/CGlobalValueCache.h"
#include "platform/host/ConfigEngineLib/IConditionEvaluator.h"
#include "platform/host/DatabaseLib/DBManager.h"
#include "platform/host/EditListLib/EdList.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/SettingsLib/TEJPrefs.h"
#include "platform/windows/Com.h"
#include "platform/windows/Heaps.h"
#include "src/foundation/OwnedVariant.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/navigation.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using DBMgr::StoredValueId;

constexpr std::size_t kStoredValueSize = 8192;
constexpr std::size_t kIndustrySize = 1024;

// Nothing when the cache has no such number. A value that does not convert raises a COM error.
std::optional<int> CachedNumber(const char* key)
{
    const CGlobalValueCache* cache = CGlobalValueCache::GetCache();
    OwnedVariant value;
    if (!cache || cache->GetValue(key, &value) < 0)
        return std::nullopt;
    if (value.vt != VT_INT)
    {
        if (const HRESULT result = VariantChangeType(&value, &value, 0, VT_INT); FAILED(result))
            throw _com_error(result);
    }
    return value.intVal;
}

void CopyCachedNumber(const char* key, int* count)
{
    if (const auto number = CachedNumber(key); number && count)
        *count = *number;
}

// Without a company there are no preferences to read.
const PrefsTag* OpenPreferences()
{
    return SystemIsOpen() ? PrefGetPrefHandle() : nullptr;
}

bool IsSampleFile()
{
    const PrefsTag* preferences = OpenPreferences();
    return preferences && preferences->GetCurrentFileIsSample();
}

char* SampleFileDate(StoredValueId part)
{
    DBMgr::IDBFileMgr* file = IsSampleFile() ? DBMgr::DBManager::GetActiveFileMgr() : nullptr;
    if (!file)
        return nullptr;
    std::vector<char> text(kStoredValueSize, '\0');
    if (!file->GetStoredValue(part, text.data(), text.size()).Succeeded())
        return nullptr;
    return LocalCopy(text.data());
}

} // namespace

void GetNumberOfCustomers(int* count)
{
    CopyCachedNumber("marketingdata.numberofcustomers", count);
}

void GetNumberOfEmployees(int* count)
{
    CopyCachedNumber("marketingdata.numberOfemployees", count);
}

void GetNumberOfVendors(int* count)
{
    CopyCachedNumber("marketingdata.numberofvendors", count);
}

int GetACEVariableNum(const char* key)
{
    return CachedNumber(key).value_or(0);
}

int EvaluateAceExpression(const char* expression)
{
    const Util::TString text(expression);
    AppFW::IConditionEvaluator* evaluator = AppFW::IConditionEvaluator::Find();
    if (!evaluator)
        return 0;
    bool holds = false;
    static_cast<void>(evaluator->Evaluate(text, holds));
    return holds ? 1 : 0;
}

char* GetSampleFileDateDay()
{
    return SampleFileDate(StoredValueId::SampleDateDay);
}

char* GetSampleFileDateMonth()
{
    return SampleFileDate(StoredValueId::SampleDateMonth);
}

char* GetSampleFileDateYear()
{
    return SampleFileDate(StoredValueId::SampleDateYear);
}

char* GetUserIndustry()
{
    OwnedVariant value;
    if (CProfileManager::Create()->GetValue("Company.Industry", &value) < 0)
        return nullptr;
    auto* block = static_cast<char*>(LocalAlloc(LMEM_ZEROINIT, kIndustrySize));
    if (block && value.vt == VT_BSTR && value.bstrVal)
    {
        const std::string text = ToNarrow(value.bstrVal);
        std::copy_n(text.begin(), std::min(text.size(), kIndustrySize - 1), block);
    }
    return block;
}

void GetCustVendEmp(int* customers, int* vendors, int* employees)
{
    EdListTag* names = SystemIsOpen() ? EdListTypeToList(EdListTypeType::Names) : nullptr;
    if (!names)
        return;
    for (const auto& [count, view] :
         {std::pair(customers, kCustomersView), {vendors, kVendorsView}, {employees, kEmployeesView}})
    {
        const int total = EdListGetTot(names, view);
        if (count)
            *count = total;
    }
}

void GetAppInstallDate(int* date)
{
    const int installed = ApplicationCDS::GetInstance()->GetAppInstallDate();
    if (date)
        *date = installed;
}

int GetBackupState()
{
    return OLBU::GetBackupState();
}

bool IsVaultryEnabled()
{
    return OLBU::IsUserSignedUp() || OLBU::IsBackupSetupForFile();
}

bool IsSampleCoFile()
{
    return IsSampleFile();
}

bool GetIsInventoryEnabled()
{
    const PrefsTag* preferences = OpenPreferences();
    return preferences && preferences->GetInventory() != 0;
}

bool IsSecondaryAccountToBeUsed()
{
    return CanUseSecondaryAccount(0) != 0;
}

bool IsGuestUserWorkflowDisabledFromDCE()
{
    return IsGuestUserWorkflowDisabled() != 0;
}

int GetIsEstimatingEnabled()
{
    const TEJPrefsType* preferences = PrefGetTejPrefHandle();
    return preferences && (preferences->flags & TEJPrefsType::kEstimating) ? 1 : 0;
}
