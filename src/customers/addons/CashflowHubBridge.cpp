// The cash-flow hub's switch and its account ids, and the cash-flow optimiser's windows.

#include "platform/host/EditListLib/EdList.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/ToolsLib/KillSwitchHelper.h"
#include "platform/interop/CashflowOptimizer.h"
#include "src/foundation/Guard.h"
#include "tessara/customers.h"
#include "tessara/foundation.h"

// The hub knows only one currency.
TESSARA_EXPORT bool IsCashflowHubEnabled()
{
    // A failure answers false, so a caller sees the hub as switched off and not as an error.
    return Guarded(
        false, [] { LogError("Error in IsCashflowHubEnabled"); },
        [] {
            const PrefsTag* preferences = PrefGetPrefHandle();
            // The null test has to stay first, because the next condition reads through the
            // pointer. A file that uses several currencies gets false before the switch is looked
            // up.
            return preferences && !preferences->GetUseMultiCurrency() &&
                   KillSwitchHelper::getInstance()->IsFeatureEnabled("CASHFLOW_HUB", "ENABLED");
        });
}

// Searches the account list only. A failure caught here is logged and answers 0.
TESSARA_EXPORT int GetInternalRecNumFromListIDForCOA(const char* listId)
{
    return Guarded(
        0,
        [] {
            LogError("CashflowhubBridge::GetInternalRecNumFromListIDForCOA() Error in "
                     "GetInternalRecNumFromListIDForCOA");
        },
        [&] { return GetInternalRecNumFromListID(listId, GetAccntListPtr()); });
}

// The reverse lookup, in the same list. It gives null after a caught failure, so the caller has to
// test the pointer before reading the text.
TESSARA_EXPORT char* GetListIDFromInternalRecNumForCOA(int recNum)
{
    return Guarded(
        static_cast<char*>(nullptr),
        [] {
            LogError("CashflowhubBridge::GetListIDFromInternalRecNumForCOA() Error in "
                     "GetListIDFromInternalRecNumForCOA");
        },
        [&] { return GetListIDFromInternalRecNum(recNum, GetAccntListPtr()); });
}

// The flags are references handed straight on, so whatever the interop call writes into them
// reaches the caller.
TESSARA_EXPORT bool LaunchMorvCFOptimizerWindow(std::int64_t value1, std::int64_t value2, bool& flag1, bool& flag2)
{
    return MorvCFOptimizerInterop::LaunchMorvCFOptimizerWindow(value1, value2, flag1, flag2);
}

// Texts and numbers alternate, and the compiler cannot notice two swapped texts or two swapped
// numbers; keep the order the same here and in the interop call.
TESSARA_EXPORT void LaunchMorvCFOpimizerSuccessWindow(std::string text1, std::int64_t value1, std::string text2,
                                                      std::int64_t value2, std::string text3)
{
    MorvCFOptimizerInterop::LaunchMorvCFOpimizerSuccessWindow(text1, value1, text2, value2, text3);
}
