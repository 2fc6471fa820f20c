// Any text as a permission group from the group windows: the engine stores it whole or refuses it, leaving the
// caller's id alone, and whatever the text, the group built from it is gone when the export returns.

#include "fuzz/Require.h"
#include "platform/windows/Heaps.h"
#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/CustomFields.h"
#include "standin/control/DataPermissions.h"
#include "standin/control/Ledger.h"
#include "standin/control/Lists.h"
#include "standin/control/Log.h"
#include "tessara/company_controls.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr int kCustomers = 1;
constexpr int kUntouched = -7;

// A company with customers in two regions of a pick-list custom field.
struct Company
{
    Company()
    {
        standin::StopJournalling();
        standin::OpenCompany();
        standin::The<standin::CustomFields>().definitions[4] = {
            .label = "Region", .customers = true, .typeId = 1, .choices = {"North", "South"}};
        standin::AddCustomer({.name = "Ada", .customFields = {{4, "North"}}});
        standin::AddCustomer({.name = "Bo", .hidden = true, .customFields = {{4, "South"}}});
    }
};

void Freed(char* text)
{
    LocalFree(text);
    Require(standin::The<standin::DataPermissions>().groupsAlive == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Company company;
    const std::string text = TerminatedTextOf(data, size);
    // Each text meets an engine that keeps one group.
    const int kept = standin::SetPermissionGroups({{.name = "Kept"}}).front();

    int id = kUntouched;
    if (SaveGroupToDB(text.c_str(), kCustomers, &id))
    {
        Require(id > 0 && id != kept && standin::StoredPermissionGroup(id).has_value());
        Require(standin::StoredPermissionGroups(kCustomers).size() == 2);
        char* read = GetGroup(id);
        Require(read != nullptr);
        Freed(read);
    }
    else
    {
        Require(id == kUntouched);
        Require(standin::StoredPermissionGroups().size() == 1);
    }
    Require(standin::The<standin::DataPermissions>().groupsAlive == 0);

    UpdateGroupToDB(text.c_str(), kCustomers);
    Require(standin::StoredPermissionGroup(kept).has_value());
    Freed(GetFilteredEntityList(text.c_str(), kCustomers, true));
    SaveGroupActionsToDB(text.c_str());
    Freed(GetGroups(kCustomers));

    Require(standin::Audit().empty());
    standin::The<standin::Log>() = {};
    return 0;
}
