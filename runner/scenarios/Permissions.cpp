// The data-level permission windows: the administrator builds a customer group with a rule over the Region custom
// field, from the field list and the field's values; the group is saved, read back, changed and deleted through the
// permissions engine.

#include "platform/windows/CodePage.h"
#include "runner/JsonReply.h"
#include "runner/Scenario.h"
#include "standin/control/CustomFields.h"
#include "standin/control/DataPermissions.h"
#include "standin/control/Lists.h"
#include "tessara/company_controls.h"

using namespace runner;
using namespace standin;
using boost::property_tree::ptree;

namespace {

constexpr int kCustomers = 1;
constexpr int kRegion = 4;
constexpr int kRegionField = 201 + kRegion;

std::vector<Texts> Rows(const ptree& tree, const char* list, const std::vector<const char*>& keys)
{
    std::vector<Texts> rows;
    for (const auto& [unused, item] : tree.get_child(list))
    {
        Texts row;
        for (const char* key : keys)
            row.push_back(item.get<std::string>(key));
        rows.push_back(row);
    }
    return rows;
}

std::string GroupText(int id, const std::string& name, const std::string& values)
{
    return R"({"Id":")" + std::to_string(id) + R"(","Name":")" + name +
           R"(","Desc":"Customers that the northern office serves","Rules":[{"Id":"1","Attribute":")" +
           std::to_string(kRegionField) + R"(","Operator":"0","Values":[)" + values + "]}]}";
}

void AddTheRegions()
{
    The<CustomFields>().definitions[kRegion] = {
        .label = "Region", .customers = true, .typeId = 1, .choices = {"North", "South", "East"}};
    AddCustomer({.name = "Fjord Outfitters", .customFields = {{kRegion, "North"}}});
    AddCustomer({.name = AnsiFromUtf8("Brûlerie du Sud"), .customFields = {{kRegion, "South"}}});
    AddCustomer({.name = "Eastgate Books", .customFields = {{kRegion, "East"}}});
    AddCustomer({.name = "Polar Freight", .hidden = true, .customFields = {{kRegion, "North"}}});
}

// The window offers the fields that a rule may use, and then the values of the one picked.
void ChooseTheField()
{
    Say("The group window lists the customer fields that a rule may use:");
    PrintTable({"Field", "Id"}, Rows(JsonReply(BRIDGE(GetCustomerFieldList)()), "FieldList", {"Name", "Id"}));
    Say("The administrator picks Region; its values are:");
    PrintTable({"Value", "Id"},
               Rows(JsonReply(BRIDGE(GetCustomerValueList)(kRegionField)), "FieldList", {"Name", "Id"}));
}

void ShowTheGroups(const std::string& when)
{
    const ptree groups = JsonReply(BRIDGE(GetGroups)(kCustomers));
    Say(when);
    PrintTable({"Id", "Group", "Description"}, Rows(groups, "Groups", {"Id", "Name", "Desc"}));
}

void PlayPermissions()
{
    AddTheRegions();
    Require(BRIDGE(HasPermissionToCreateGroup)(kCustomers), "the right to create customer groups");
    ChooseTheField();

    const std::string north = GroupText(0, "Northern customers", R"("0")");
    Require(BRIDGE(IsGroupNameExisting)("Northern customers") == 0, "a free name");
    int id = 0;
    Require(BRIDGE(SaveGroupToDB)(north.c_str(), kCustomers, &id) && id > 0, "the group saved");
    Say("The group \"Northern customers\" (Region is North) is saved as group " + std::to_string(id) + ".");
    Say("It selects these customers, inactive ones too:");
    PrintTable({"Record", "Customer"}, Rows(JsonReply(BRIDGE(GetFilteredEntityList)(north.c_str(), kCustomers, true)),
                                            "EntityList", {"RecNum", "Name"}));

    const ptree read = JsonReply(BRIDGE(GetGroup)(id));
    Require(read.get<std::string>("Name") == "Northern customers", "the group read back");
    ShowTheGroups("The engine reads the customer groups back:");

    const std::string both = GroupText(id, "Northern and eastern customers", R"("0","2")");
    Require(BRIDGE(UpdateGroupToDB)(both.c_str(), kCustomers), "the group updated");
    Require(StoredPermissionGroup(id)->rules.front().values == std::vector<std::string>{"0", "2"},
            "the engine to keep both values");
    ShowTheGroups("The administrator adds East and renames the group:");
    PrintTable({"Record", "Customer"}, Rows(JsonReply(BRIDGE(GetFilteredEntityList)(both.c_str(), kCustomers, false)),
                                            "EntityList", {"RecNum", "Name"}));
    BRIDGE(TrackDLPGroupRoleEvents)("ACTION=UpdateGroup");

    Require(BRIDGE(DeleteGroupById)(id) == 1, "the group deleted");
    Require(BRIDGE(GetGroup)(id) == nullptr, "no group under the old id");
    Require(StoredPermissionGroups(kCustomers).empty(), "no customer group left");
    Say("The group is deleted; the engine has no customer group left.");
}

const Scenario kPermissions("permissions", PlayPermissions);

} // namespace
