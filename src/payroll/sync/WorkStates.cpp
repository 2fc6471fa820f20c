// The states that the company's active employees work in, for the payroll banner: each once, in the order of the
// first employee there, joined by commas.

#include "platform/host/EditListLib/ViewIter.h"
#include "platform/host/PayrollModelLib/CPayrollEmployee.h"
#include "platform/host/ToolsLib/StateNames.h"
#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/payroll.h"

#include <set>
#include <string>

namespace {

// A state is compared whole, so that "Virginia" still counts after "West Virginia".
std::string ActiveEmployeeStates()
{
    std::string list;
    std::set<std::string, std::less<>> listed;
    CPayrollEmployee employee(FeatureType::Read);
    EdListViewIter walk(EdListTypeToList(EdListTypeType::Names), kEmployeesView, HideType::SkipHidden);
    for (walk.First(employee); employee.IsValid(); walk.Next(employee))
    {
        const Util::TString state = StateNameFromStateType(static_cast<short>(employee.GetStateWorked()));
        if (state.IsEmpty() || !listed.emplace(state.c_str()).second)
            continue;
        if (!list.empty())
            list += ',';
        list += state.c_str();
    }
    return list;
}

} // namespace

TESSARA_EXPORT char* getActiveEmpWorkStateList()
{
    return Guarded<char*>(nullptr, "getActiveEmpWorkStateList::Unable to fetch work state list for active employees",
                          [] {
                              const std::string list = ActiveEmployeeStates();
                              return list.empty() ? nullptr : LocalCopy(list);
                          });
}
