#include "platform/host/PermissionsEngine/Group.h"
#include "src/foundation/Json.h"
#include "standin/control/Company.h"
#include "standin/control/CustomFields.h"
#include "standin/control/DataPermissions.h"
#include "standin/control/Lists.h"
#include "standin/control/Tracking.h"
#include "standin/control/Users.h"
#include "tessara/company_controls.h"
#include "tests/support/FaultSweep.h"

#include <memory>

namespace {

using boost::property_tree::ptree;

using PermissionGroups = HostTest;
using PermissionGroupModel = HostTest;

constexpr int kCustomers = 1;
constexpr int kVendors = 2;
constexpr int kRegion = 4; // the custom field's position
constexpr int kRegionField = 201 + kRegion;

std::string GroupText(const std::string& name, int id = 0, const std::string& rules = "")
{
    return R"({"Id":")" + std::to_string(id) + R"(","Name":")" + name + R"(","Desc":"About )" + name +
           R"(","Rules":[)" + rules + "]}";
}

std::string RegionRule(const std::string& values, int comparison = 0)
{
    return R"({"Id":"1","Attribute":")" + std::to_string(kRegionField) + R"(","Operator":")" +
           std::to_string(comparison) + R"(","Values":[)" + values + "]}";
}

int Saved(const std::string& text, int kind = kCustomers)
{
    int id = 0;
    EXPECT_TRUE(SaveGroupToDB(text.c_str(), kind, &id)) << text;
    return id;
}

ptree Parsed(const std::string& text)
{
    return ReadJson(text);
}

std::vector<std::string> Names(const ptree& list, const char* child, const char* key)
{
    std::vector<std::string> names;
    for (const auto& [unused, item] : list.get_child(child))
        names.push_back(item.get<std::string>(key));
    return names;
}

// The region custom field, with customers in the north and the south.
struct Regions
{
    Regions()
    {
        The<CustomFields>().definitions[kRegion] = {
            .label = "Region", .customers = true, .typeId = 1, .choices = {"North", "South", "East"}};
        north = AddCustomer({.name = "Ada", .customFields = {{kRegion, "North"}}});
        south = AddCustomer({.name = "Bo", .customFields = {{kRegion, "South"}}});
        hidden = AddCustomer({.name = "Cy", .hidden = true, .customFields = {{kRegion, "North"}}});
        AddVendor({.name = "Northern Supplies", .customFields = {{kRegion, "North"}}});
    }

    int north = 0;
    int south = 0;
    int hidden = 0;
};

TEST_F(PermissionGroupModel, CopiesShareTheirRulesAndSelfAssignmentChangesNothing)
{
    const std::unique_ptr<Group> group(GroupFactory::create(kCustomers, GroupText("West")));
    ASSERT_TRUE(group);
    Rule first;
    first.SetAttribute(34);
    group->AddRule(&first);
    group->AddRule(nullptr);
    group->AddRule(&first);
    EXPECT_THAT(group->GetRules(), ElementsAre(&first, &first));

    const std::unique_ptr<Group> copy(group->Clone());
    Rule other;
    copy->SetRules({&other});
    *copy = *group;
    EXPECT_EQ(copy->GetGroupName(), "West");
    EXPECT_EQ(copy->GetRules(), group->GetRules());
    copy->GetRules().front()->AddValue("7");
    EXPECT_THAT(first.GetValues(), ElementsAre("7"));

    Group& same = *group;
    *group = same;
    EXPECT_EQ(group->GetGroupName(), "West");
    EXPECT_THAT(group->GetRules(), SizeIs(2));
}

TEST_F(PermissionGroupModel, AMovedRuleKeepsItsNumbersAndLosesItsValues)
{
    Rule rule;
    rule.SetId(3);
    rule.SetAttribute(34);
    rule.SetOperator(Rule::kIsNoneOf);
    rule.SetValues({"1", "2"});

    Rule& same = rule;
    rule = same;
    EXPECT_THAT(rule.GetValues(), ElementsAre("1", "2"));

    Rule taken(std::move(rule));
    EXPECT_THAT(taken.GetValues(), ElementsAre("1", "2"));
    EXPECT_THAT(rule.GetValues(), IsEmpty());
    EXPECT_EQ(std::tuple(rule.GetId(), rule.GetAttribute(), rule.GetOperator()), std::tuple(3, 34, 1));

    Rule assigned;
    assigned = std::move(taken);
    EXPECT_THAT(assigned.GetValues(), ElementsAre("1", "2"));
    EXPECT_THAT(taken.GetValues(), IsEmpty());
    EXPECT_EQ(taken.GetOperator(), Rule::kIsNoneOf);

    const GroupAction none;
    EXPECT_EQ(none.getGroup(), nullptr);
    EXPECT_EQ(none.getActiontype(), 0);
}

TEST_F(PermissionGroups, AGroupSavedIsReadBackUpdatedAndDeleted)
{
    const Regions regions;
    const int id = Saved(GroupText("North side", 0, RegionRule(R"("0")")));
    ASSERT_GT(id, 0);
    EXPECT_EQ(The<DataPermissions>().groupsAlive, 0);

    const ptree read = Parsed(TakeLocal(GetGroup(id)));
    EXPECT_EQ(read.get<std::string>("Name"), "North side");
    EXPECT_EQ(read.get<int>("Id"), id);
    EXPECT_THAT(Names(read.get_child("Rules").front().second, "Values", ""), ElementsAre("0"));

    // The window sends the group back changed, under its id.
    EXPECT_TRUE(UpdateGroupToDB(GroupText("North and east", id, RegionRule(R"("0","2")")).c_str(), kCustomers));
    const ptree listed = Parsed(TakeLocal(GetGroups(kCustomers)));
    EXPECT_THAT(Names(listed, "Groups", "Name"), ElementsAre("North and east"));
    EXPECT_EQ(StoredPermissionGroup(id)->rules.front().values, (std::vector<std::string>{"0", "2"}));
    EXPECT_EQ(TakeLocal(GetGroups(kVendors)), "{\"Groups\":\"\"}\n");

    EXPECT_EQ(DeleteGroupById(id), 1);
    EXPECT_EQ(DeleteGroupById(id), 0);
    EXPECT_EQ(TakeLocal(GetGroup(id)), "<null>");
    EXPECT_EQ(LoggedErrors().back(), "DLPDataMgr::GetGroup Failure while getting Group, errorcode:-2147023728");
    EXPECT_EQ(The<DataPermissions>().groupsAlive, 0);
}

TEST_F(PermissionGroups, AnAccentedNameSurvivesTheEngine)
{
    const std::string name = AnsiFromUtf8("Café Núñez");
    const int id = Saved(GroupText(name));
    EXPECT_EQ(StoredPermissionGroup(id)->name, name);
    EXPECT_EQ(ReadJson(TakeLocal(GetGroup(id))).get<std::string>("Name"), name);
}

TEST_F(PermissionGroups, RefusedGroupsLeaveTheIdAndTheTablesAlone)
{
    Saved(GroupText("West"));
    struct Case
    {
        const char* text;
        int kind;
    };
    for (const auto& [text, kind] : {Case{"not a group", kCustomers}, Case{R"({"Desc":"no name"})", kCustomers},
                                     Case{R"({"Name":"Elsewhere"})", 9}, Case{nullptr, kCustomers}})
    {
        int id = 77;
        EXPECT_FALSE(SaveGroupToDB(text, kind, &id)) << (text ? text : "<null>");
        EXPECT_EQ(id, 77);
        EXPECT_FALSE(UpdateGroupToDB(text, kind));
        EXPECT_EQ(TakeLocal(GetFilteredEntityList(text, kind, false)), "<null>");
    }
    // Saving a second group of a name, whatever its case; updating one that is not stored, or into another's name.
    int id = 77;
    EXPECT_FALSE(SaveGroupToDB(R"({"Name":"WEST"})", kCustomers, &id));
    EXPECT_EQ(id, 77);
    const int east = Saved(GroupText("East"));
    EXPECT_FALSE(UpdateGroupToDB(GroupText("North", 999).c_str(), kCustomers));
    EXPECT_FALSE(UpdateGroupToDB(GroupText("west", east).c_str(), kCustomers));
    EXPECT_THAT(StoredPermissionGroups(), SizeIs(2));
    EXPECT_EQ(StoredPermissionGroup(east)->name, "East");
    EXPECT_EQ(The<DataPermissions>().groupsAlive, 0);

    EXPECT_EQ(IsGroupNameExisting("wEsT"), 1);
    EXPECT_EQ(IsGroupNameExisting("North"), 0);
    EXPECT_EQ(IsGroupNameExisting(nullptr), 1);
}

TEST_F(PermissionGroups, TheFilteredListHoldsTheRecordsThatTheRulesSelect)
{
    const Regions regions;
    struct Case
    {
        std::string rules;
        bool inactive;
        std::vector<std::string> names;
    };
    for (const auto& [rules, inactive, names] :
         {Case{RegionRule(R"("0")"), false, {"Ada"}}, Case{RegionRule(R"("0")"), true, {"Ada", "Cy"}},
          Case{RegionRule(R"("0","1")"), false, {"Ada", "Bo"}}, Case{RegionRule(R"("0")", 1), false, {"Bo"}},
          Case{"", false, {"Ada", "Bo"}}})
    {
        const std::string list =
            TakeLocal(GetFilteredEntityList(GroupText("Any", 0, rules).c_str(), kCustomers, inactive));
        const ptree parsed = Parsed(list);
        if (names.empty())
            EXPECT_EQ(list, "{\"EntityList\":\"\"}\n");
        else
            EXPECT_EQ(Names(parsed, "EntityList", "Name"), names) << rules;
    }
    EXPECT_EQ(The<DataPermissions>().groupsAlive, 0);
}

TEST_F(PermissionGroups, ActionsTieGroupsAndMakeThemUsed)
{
    const int west = Saved(GroupText("West"));
    const int east = Saved(GroupText("East"));
    EXPECT_FALSE(IsGroupUsedByDLP(west));
    const std::string actions = R"({"GroupActions":[{"GroupId":")" + std::to_string(west) +
                                R"(","ActionType":"1"},{"GroupId":")" + std::to_string(west) +
                                R"(","ActionType":"2"}]})";
    EXPECT_TRUE(SaveGroupActionsToDB(actions.c_str()));
    EXPECT_TRUE(IsGroupUsedByDLP(west));
    EXPECT_FALSE(IsGroupUsedByDLP(east));
    EXPECT_THAT(Names(Parsed(TakeLocal(GetGroupsWithActions(kCustomers, 0))), "GroupActions", "ActionType"),
                ElementsAre("1", "2"));
    EXPECT_THAT(Names(Parsed(TakeLocal(GetGroupsWithActions(kCustomers, 2))), "GroupActions", "GroupName"),
                ElementsAre("West"));
    // A list that names a group that is not stored changes nothing.
    EXPECT_FALSE(SaveGroupActionsToDB(R"({"GroupActions":[{"GroupId":"999","ActionType":"1"}]})"));
    EXPECT_FALSE(SaveGroupActionsToDB("garbage"));
    EXPECT_FALSE(SaveGroupActionsToDB(nullptr));
    EXPECT_EQ(StoredPermissionGroup(west)->actions, (std::vector<int>{1, 2}));

    EXPECT_EQ(DeleteGroupById(west), 1);
    EXPECT_EQ(TakeLocal(GetGroupsWithActions(0, 0)), "{\"GroupActions\":\"\"}\n");
}

TEST_F(PermissionGroups, TheRightsAreTheUsersForEachKind)
{
    The<DataPermissions>().mayNotEdit.insert(kCustomers);
    The<DataPermissions>().mayNotCreate.insert(kVendors);
    EXPECT_TRUE(HasPermissionToCreateGroup(kCustomers));
    EXPECT_FALSE(HasPermissionToEditGroups(kCustomers));
    EXPECT_TRUE(HasPermissionToViewGroups(kCustomers));
    EXPECT_FALSE(HasPermissionToCreateGroup(kVendors));
    EXPECT_TRUE(HasPermissionToEditGroups(kVendors));
}

TEST_F(PermissionGroups, AFailedEngineReadGivesNullEvenWithAText)
{
    Saved(GroupText("West"));
    Fail("Group::GetGroups");
    EXPECT_EQ(TakeLocal(GetGroups(kCustomers)), "<null>");
    EXPECT_EQ(LoggedErrors().back(), "DLPDataMgr::GetGroups Failure while getting Groups, errorcode:-2147467259");
}

// The engine throws: the export answers neutrally, logs, and the group that the factory made is gone.
TEST_F(PermissionGroups, AnEngineExceptionEndsAtTheExportAndTheGroupIsDeleted)
{
    const Regions regions;
    const int id = Saved(GroupText("West"));
    const std::string text = GroupText("West", id);
    struct Case
    {
        const char* call;
        std::function<bool()> neutral;
    };
    for (const auto& [call, neutral] : std::vector<Case>{
             {"Group::SaveToDB",
              [] {
                  int given = 0;
                  return !SaveGroupToDB(GroupText("East").c_str(), kCustomers, &given) && given == 0;
              }},
             {"Group::UpdateGroup", [&] { return !UpdateGroupToDB(text.c_str(), kCustomers); }},
             {"Group::GetFilteredEntityListForThisGroup",
              [&] { return TakeLocal(GetFilteredEntityList(text.c_str(), kCustomers, true)) == "<null>"; }},
             {"Group::GetGroupById", [&] { return TakeLocal(GetGroup(id)) == "<null>"; }},
             {"Group::DeleteGroupById", [&] { return DeleteGroupById(id) == 0; }},
             {"Group::IsGroupNameExisting", [] { return IsGroupNameExisting("Other") == 1; }},
             {"Group::HasPermissionToViewGroups", [] { return !HasPermissionToViewGroups(kCustomers); }},
             {"GroupAction::GetGroupsWithActions", [] { return TakeLocal(GetGroupsWithActions(0, 0)) == "<null>"; }},
             {"GroupAction::SetGroupActionsList", [] { return !SaveGroupActionsToDB("{}"); }},
         })
    {
        ClearFaults();
        Fail(call, Fault::Exception);
        const std::size_t errors = LoggedErrors().size();
        EXPECT_TRUE(neutral()) << call;
        EXPECT_EQ(LoggedErrors().size(), errors + 1) << call;
        EXPECT_THAT(LoggedErrors().back(), HasSubstr("injected fault")) << call;
        EXPECT_EQ(The<DataPermissions>().groupsAlive, 0) << call;
    }
    ClearFaults();
    EXPECT_THAT(StoredPermissionGroups(), SizeIs(1));
}

TEST_F(PermissionGroups, TheUsageEventNamesTheTimeAndWhetherTheUserIsAnAdministrator)
{
    TrackDLPGroupRoleEvents("CREATE_GROUP");
    TrackDLPGroupRoleEvents("");
    TrackDLPGroupRoleEvents(nullptr);
    const std::vector<std::string> texts = UsageTexts(242);
    ASSERT_THAT(texts, SizeIs(3));
    EXPECT_THAT(texts[0],
                testing::MatchesRegex("TRACK=DLP TIME=[A-Z][a-z][a-z] [0-9][0-9],[0-9]+  [0-9][0-9] [0-9][0-9] [AP]M "
                                      "ISADMIN=false CREATE_GROUP"))
        << "nobody is signed in to a company";
    EXPECT_THAT(texts[1], testing::EndsWith("ISADMIN=false "));
    EXPECT_EQ(texts[1], texts[2]);

    OpenCompany();
    TrackDLPGroupRoleEvents("EDIT_GROUP");
    LogIn("Clerk");
    TrackDLPGroupRoleEvents("EDIT_GROUP");
    EXPECT_THAT(UsageTexts(242),
                ElementsAre(testing::_, testing::_, testing::_, testing::EndsWith("ISADMIN=true EDIT_GROUP"),
                            testing::EndsWith("ISADMIN=false EDIT_GROUP")));

    The<Tracking>().hasTracker = false;
    TrackDLPGroupRoleEvents("LOST");
    EXPECT_THAT(UsageTexts(242), SizeIs(5));
}

FAULT_SWEEP(PermissionGroups,
            {.name = "SaveReadUpdateDelete",
             .arrange = [] { SetPermissionGroups({{.name = "Kept"}}); },
             .act =
                 [] {
                     int id = 0;
                     SaveGroupToDB(GroupText("West").c_str(), kCustomers, &id);
                     TakeLocal(GetGroup(id));
                     TakeLocal(GetGroups(kCustomers));
                     UpdateGroupToDB(GroupText("West side", id).c_str(), kCustomers);
                     TakeLocal(GetFilteredEntityList(GroupText("Any").c_str(), kCustomers, false));
                     IsGroupNameExisting("West");
                     DeleteGroupById(id);
                 }},
            {.name = "ActionsAndRights",
             .arrange = [] { SetPermissionGroups({{.id = 3, .name = "Kept"}}); },
             .act =
                 [] {
                     SaveGroupActionsToDB(R"({"GroupActions":[{"GroupId":"3","ActionType":"1"}]})");
                     TakeLocal(GetGroupsWithActions(0, 0));
                     IsGroupUsedByDLP(3);
                     HasPermissionToCreateGroup(kCustomers);
                     HasPermissionToEditGroups(kCustomers);
                     HasPermissionToViewGroups(kCustomers);
                     TrackDLPGroupRoleEvents("OPEN");
                 }});

} // namespace
