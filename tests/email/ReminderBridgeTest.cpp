#include "platform/host/DunningEngine/TxnReminderEngine.h"
#include "src/foundation/Json.h"
#include "standin/control/Company.h"
#include "standin/control/DataPermissions.h"
#include "standin/control/Lists.h"
#include "standin/control/MessageLoop.h"
#include "standin/control/ReminderEngine.h"
#include "standin/control/Tracking.h"
#include "tessara/email.h"
#include "tests/support/FaultSweep.h"

namespace {

using boost::property_tree::ptree;

constexpr int kDone = 1;
constexpr const char* kGentle = R"({"name": "Gentle", "rules": [{"days": "5", "after": "true"}, {"days": "15"}]})";

// The text that the export hands out, freed; "<null>" when there is none.
template <class Export, class... Arguments>
std::pair<int, std::string> Take(Export call, Arguments... arguments)
{
    char* text = nullptr;
    const int status = call(arguments..., &text);
    return {status, TakeLocal(text)};
}

ptree Parsed(const std::string& text)
{
    return ReadJson(text);
}

std::vector<std::string> Fields(const ptree& list, const char* key)
{
    std::vector<std::string> values;
    for (const auto& [name, child] : list)
        values.push_back(child.get<std::string>(key));
    return values;
}

class Reminders : public HostTest
{
protected:
    Reminders()
    {
        OpenCompany();
        m_ada = AddCustomer({.name = "Ada", .email = "ada@example.com"});
        m_bo = AddCustomer({.name = "Bo", .email = "bo@example.com"});
    }

    int m_ada = 0;
    int m_bo = 0;
};

TEST_F(Reminders, OnlyTheTwoExactKindWordsNameAForm)
{
    struct Case
    {
        const char* word;
        int formViewType;
        bool error;
    };
    for (const auto& [word, formViewType, error] :
         {Case{"Invoice", 4, false}, Case{"Statement", 101, false}, Case{"invoice", 32767, true},
          Case{"STATEMENT", 32767, true}, Case{"", 32767, true}, Case{nullptr, 32767, true}})
    {
        ClearJournal();
        const std::size_t errors = LoggedErrors().size();
        EXPECT_EQ(HasSendReminderPermission(word), !error);
        EXPECT_THAT(LastCallTo("TxnReminderEngine::HasSendReminderPermission"),
                    ElementsAre(std::to_string(formViewType), "0"));
        EXPECT_EQ(LoggedErrors().size(), errors + error) << formViewType;
    }
    EXPECT_THAT(LoggedErrors(),
                Contains("TxnReminder:Tessara:GetTxnViewType : Unexpected transaction or non-transaction "
                         "type "));
    EXPECT_THAT(The<Log>().lines.back().file, HasSubstr("TxnReminderBridge"));
    The<ReminderEngine>().maySend = false;
    EXPECT_FALSE(HasSendReminderPermission("Invoice"));
}

TEST_F(Reminders, ASetAddedIsReadBackWithTheIdsThatTheEngineGave)
{
    EXPECT_EQ(Take(GetAllReminderSets, "Invoice"), std::pair(kDone, std::string("{\n    \"reminderSets\": \"\"\n}\n")));

    EXPECT_EQ(Take(AddOrUpdateReminderSet, "Invoice", kGentle), std::pair(kDone, std::string("1")));
    EXPECT_EQ(Take(AddOrUpdateReminderSet, "Statement", R"({"name": "Monthly"})"), std::pair(kDone, std::string("4")));

    auto [status, text] = Take(GetAllReminderSets, "Invoice");
    EXPECT_EQ(status, kDone);
    const ptree sets = Parsed(text).get_child("reminderSets");
    ASSERT_THAT(sets, SizeIs(1));
    EXPECT_EQ(sets.front().second.get<std::string>("name"), "Gentle");
    EXPECT_THAT(Fields(sets.front().second.get_child("rules"), "id"), ElementsAre("2", "3"));
    EXPECT_THAT(Fields(Parsed(Take(GetAllReminderSets, "Statement").second).get_child("reminderSets"), "name"),
                ElementsAre("Monthly"));

    // Sent back with its id, the set replaces itself; a rule without an id is new.
    const char* changed = R"({"setId": "1", "name": "Firm", "rules": [{"id": "3"}, {"days": "30"}]})";
    EXPECT_EQ(Take(AddOrUpdateReminderSet, "Invoice", changed), std::pair(kDone, std::string("1")));
    const ptree after = Parsed(Take(GetAllReminderSets, "Invoice").second).get_child("reminderSets");
    EXPECT_THAT(Fields(after, "name"), ElementsAre("Firm"));
    EXPECT_THAT(Fields(after.front().second.get_child("rules"), "id"), ElementsAre("3", "5"));
}

TEST_F(Reminders, TextThatIsNotASetNeverReachesTheEngine)
{
    for (const char* json :
         {"not json", "", R"({"name": "x", "setId": "one"})", R"({"rules": []})",
          R"({"name": "x", "setId": [{"id": "1"}]})", R"({"name": "x", "rules": [{"id": {"n": "1"}}]})"})
    {
        char kept[] = "kept";
        char* id = kept;
        EXPECT_EQ(AddOrUpdateReminderSet("Invoice", json, &id), 0) << json;
        EXPECT_EQ(id, kept);
    }
    char* id = nullptr;
    EXPECT_EQ(AddOrUpdateReminderSet("Invoice", nullptr, &id), 0);
    EXPECT_EQ(CallCount("TxnReminderEngine::TxnReminderEngine"), 0u);
    EXPECT_THAT(LoggedErrors(), SizeIs(7));
    EXPECT_THAT(LoggedErrors(), Contains("TxnReminder:Tessara:AddOrUpdateReminderSet : Exception in json parsing"));
}

TEST_F(Reminders, TheEngineRefusalsAreHandedBackAsItsStatus)
{
    Take(AddOrUpdateReminderSet, "Invoice", kGentle);
    char* id = nullptr;
    EXPECT_EQ(AddOrUpdateReminderSet("Invoice", R"({"setId": "9", "name": "Lost"})", &id),
              TxnReminderStatus::kNotFound);
    EXPECT_EQ(id, nullptr);
    EXPECT_EQ(DeleteReminderSet("Statement", 1), TxnReminderStatus::kNotFound);
    // The word is read after the request is entered.
    EXPECT_EQ(DeleteReminderSet("statement", 1), TxnReminderStatus::kNotFound);
    const std::vector<std::string> lines = Logged();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_THAT(
        std::vector(lines.end() - 2, lines.end()),
        ElementsAre("TxnReminder::Entering DeleteReminderSet", StartsWith("TxnReminder:Tessara:GetTxnViewType")));
    EXPECT_EQ(DeleteReminder("Invoice", 99), TxnReminderStatus::kNotFound);
    EXPECT_EQ(Take(AddOrUpdateReminderSet, "invoice", kGentle).first, TxnReminderStatus::kInvalid);

    EXPECT_EQ(DeleteReminder("Invoice", 2), kDone);
    EXPECT_THAT(Fields(FindReminderSet(FormViewType::Invoice, 1)->get_child("rules"), "id"), ElementsAre("3"));
    EXPECT_EQ(DeleteReminderSet("Invoice", 1), kDone);
    EXPECT_EQ(FindReminderSet(FormViewType::Invoice, 1), nullptr);
    EXPECT_THAT(Logged(Util::kLogInformation), Contains("TxnReminder::Exiting DeleteReminderSet"));
}

// The engine said yes, yet the caller gets no document: that is no success.
TEST_F(Reminders, AllSetsFailWhenASetCannotBeWrittenOrCopied)
{
    Take(AddOrUpdateReminderSet, "Invoice", kGentle);
    Fail("TxnReminderSet::GetPtree");
    EXPECT_EQ(Take(GetAllReminderSets, "Invoice"), std::pair(0, std::string("<null>")));
    EXPECT_THAT(LoggedErrors(), ElementsAre("TxnReminder: GetAllReminderSets - Error in JSON serialization"));

    ClearFaults();
    Fail("LocalAlloc");
    EXPECT_EQ(Take(GetAllReminderSets, "Invoice"), std::pair(0, std::string("<null>")));
    EXPECT_THAT(LoggedErrors(), Contains(StartsWith("TxnReminder::GetOnHeap LocalAlloc returned NULL")));

    ClearFaults();
    Fail("TxnReminderEngine::GetAllReminderSets");
    char kept[] = "kept";
    char* sets = kept;
    EXPECT_EQ(GetAllReminderSets("Invoice", &sets), TxnReminderStatus::kFailed);
    EXPECT_EQ(sets, kept);
}

// Without a place for the text none is made: a document then fails, while a set or group is still saved.
TEST_F(Reminders, WithoutAnOutParameterNoTextIsMade)
{
    EXPECT_EQ(GetAllReminderSets("Invoice", nullptr), 0);
    EXPECT_EQ(GetCustomerGroups(nullptr), 0);
    EXPECT_EQ(GetCustomers(nullptr), 10);
    EXPECT_EQ(AddOrUpdateReminderSet("Invoice", kGentle, nullptr), kDone);
    EXPECT_NE(FindReminderSet(FormViewType::Invoice, 1), nullptr);
    EXPECT_EQ(AddOrUpdateTargetGroup(R"({"targetGroupName": "Late"})", nullptr), kDone);
    EXPECT_NE(FindTargetGroup(1), nullptr);
}

TEST_F(Reminders, TargetGroupsMoveCustomersAndKeepTheirIds)
{
    const std::string join = R"({"targetGroupName": "Late", "addedtargetuserids": [")" + std::to_string(m_ada) +
                             R"(", ")" + std::to_string(m_bo) + R"("]})";
    EXPECT_EQ(Take(AddOrUpdateTargetGroup, join.c_str()), std::pair(kDone, std::string("1")));
    // A group of the permission engine keeps its own id, negative too.
    const std::string move = R"({"targetGroupId": "-7", "targetGroupName": "West", "addedtargetuserids": [")" +
                             std::to_string(m_bo) + R"("]})";
    EXPECT_EQ(Take(AddOrUpdateTargetGroup, move.c_str()), std::pair(kDone, std::string("-7")));
    EXPECT_THAT(FindTargetGroup(1)->customers, ElementsAre(m_ada));
    EXPECT_THAT(FindTargetGroup(-7)->customers, ElementsAre(m_bo));
    EXPECT_THAT(LastCallTo("TxnReminderEngine::TxnReminderEngine"), ElementsAre("4"));

    EXPECT_EQ(Take(AddOrUpdateTargetGroup, R"({"addedtargetuserids": ["999"], "targetGroupName": "Nobody"})").first,
              TxnReminderStatus::kInvalid);
    EXPECT_EQ(Take(AddOrUpdateTargetGroup, "[1, 2").first, 0);
    EXPECT_EQ(Take(AddOrUpdateTargetGroup, R"({"targetGroupName": "Odd", "addedtargetuserids": "Ada"})").first, 0);
    EXPECT_THAT(LoggedErrors(), ElementsAre("TxnReminder: TxnReminderTargetGroup - SetPTree failed to execute",
                                            "TxnReminder: TxnReminderTargetGroup - SetPTree failed to execute"));

    EXPECT_EQ(DeleteTargetGroup(-7), kDone);
    EXPECT_EQ(DeleteTargetGroup(-7), TxnReminderStatus::kNotFound);
    EXPECT_EQ(FindTargetGroup(-7), nullptr);
}

TEST_F(Reminders, CustomerGroupsComeFromThePermissionGroupsWithinTheirLimits)
{
    EXPECT_EQ(Take(GetCustomerGroups), std::pair(kDone, std::string("{\n    \"customergroups\": \"\"\n}\n")));

    struct Case
    {
        std::size_t nameLength;
        std::size_t descriptionLength;
        const char* error;
    };
    for (const auto& [nameLength, descriptionLength, error] :
         {Case{50, 250, nullptr}, Case{51, 10, "TxnReminder::Target group name's length limit exceeded"},
          Case{5, 251, "TxnReminder::Target group description's length limit exceeded"}})
    {
        SetPermissionGroups({
            {.id = 3, .type = 1, .name = "Fine", .description = "All good"},
            {.id = 4, .name = std::string(nameLength, 'n'), .description = std::string(descriptionLength, 'd')},
            {.id = 5, .entityKind = 2, .name = "Vendors"},
        });
        const auto [status, text] = Take(GetCustomerGroups);
        if (error)
        {
            EXPECT_EQ(status, 0);
            EXPECT_EQ(text, "<null>");
            EXPECT_EQ(LoggedErrors().back(), error);
            continue;
        }
        EXPECT_EQ(status, kDone);
        const ptree groups = Parsed(text).get_child("customergroups");
        EXPECT_THAT(Fields(groups, "targetGroupId"), ElementsAre("3", "4"));
        EXPECT_THAT(Fields(groups, "type"), ElementsAre("1", "0"));
        EXPECT_EQ(groups.back().second.get<std::string>("targetGroupName"), std::string(50, 'n'));
    }

    // No document reached the caller: that is no success.
    SetPermissionGroups({{.id = 3, .name = "Fine"}});
    Fail("LocalAlloc");
    EXPECT_EQ(Take(GetCustomerGroups), std::pair(0, std::string("<null>")));

    ClearFaults();
    Fail("Group::GetGroups");
    EXPECT_EQ(Take(GetCustomerGroups).first, 0);
    EXPECT_EQ(LoggedErrors().back(), "TxnReminder::Fetching GetGroups from DLP failed with errorstatus:-2147467259");
}

TEST_F(Reminders, CustomersAreTheEnginesDocumentOrTenWhenItCannotBeHandedOut)
{
    Take(AddOrUpdateTargetGroup,
         (R"({"targetGroupName": "Late", "addedtargetuserids": [")" + std::to_string(m_bo) + R"("]})").c_str());
    const auto [status, text] = Take(GetCustomers);
    EXPECT_EQ(status, kDone);
    const ptree document = Parsed(text);
    EXPECT_EQ(document.get<std::string>("customerscount"), "2");
    EXPECT_THAT(Fields(document.get_child("customers"), "emailid"), ElementsAre("ada@example.com", "bo@example.com"));
    EXPECT_THAT(Fields(document.get_child("customers"), "targetGroupId"), ElementsAre("0", "1"));

    Fail("TxnReminderEngine::GetUserDetails");
    EXPECT_EQ(Take(GetCustomers), std::pair(TxnReminderStatus::kFailed, std::string("<null>")));
    ClearFaults();
    Fail("LocalAlloc");
    EXPECT_EQ(Take(GetCustomers).first, 10);
    EXPECT_EQ(LoggedErrors().back(), "TxnReminderBridge::GetCustomers customerData from GetOnHeap is NULL");
    ClearFaults();
    Fail("TxnReminderEngine::GetUserDetails", Fault::Exception);
    EXPECT_EQ(Take(GetCustomers).first, 10);
    EXPECT_EQ(LoggedErrors().back(),
              "TxnReminderBridge::GetCustomers exception occurred, GetLastError - injected fault");
    ClearFaults();
    Fail("TxnReminderEngine::GetUserDetails", Fault::Foreign);
    EXPECT_EQ(Take(GetCustomers).first, 10);
    EXPECT_THAT(LoggedErrors().back(), StartsWith("TxnReminderBridge::GetCustomers Generic exception occurred"));
}

TEST_F(Reminders, TheWindowsAndPromptsGiveTheirAnswers)
{
    EXPECT_TRUE(LaunchTxnReminderSetupWindow(101));
    EXPECT_TRUE(LaunchTxnReminderSetupWindow(12));
    EXPECT_THAT(CallsTo("TxnReminderInterop::LaunchTxnReminderSetupWindow"),
                ElementsAre(ElementsAre("Statement"), ElementsAre("")));
    Script("TxnReminderInterop::ShowSendReminderPromptDialog", 2);
    EXPECT_EQ(LaunchTxnReminderPrompt(), 2);
    EXPECT_THAT(UsageTexts(242), ElementsAre("EventSource=InvoicePaymentReminders,EventId=TxnReminderPromptLaunched"));
    The<Tracking>().hasTracker = false;
    EXPECT_EQ(LaunchTxnReminderPrompt(), 2);
    EXPECT_THAT(UsageTexts(242), SizeIs(1));
    EXPECT_EQ(LaunchSendNowEmailErrorPrompt(), 1);
    EXPECT_EQ(LaunchSetupRemindersFTUScreen(), 1);
    LaunchManageEmailList();
    EXPECT_EQ(CallCount("TxnReminderInterop::LaunchManageEmailList"), 1u);
}

TEST_F(Reminders, AMoveIsConfirmedOnceForGood)
{
    EXPECT_FALSE(CanTargetUserMovedAnotherTargetGroup());
    SetSetupRemindersFTUDontRemindCheckBox();
    EXPECT_FALSE(CanTargetUserMovedAnotherTargetGroup());
    SaveTargetUserMoveConfirmation();
    EXPECT_TRUE(CanTargetUserMovedAnotherTargetGroup());
    EXPECT_THAT(CallsTo("SetOneTimeMessageAsked"), ElementsAre(ElementsAre("2644"), ElementsAre("2643")));
}

TEST_F(Reminders, AnUpdateStopsTheRunningTimerBeforeQueuingAnother)
{
    StartInvoiceReminderTimer();
    StartInvoiceReminderTimer();
    EXPECT_EQ(CallCount("TxnReminderTimerUtil::KillRunningTimerIfAny"), 0u);
    UpdateCurrentlyRunningInvoiceTimer();
    EXPECT_THAT(CallOrder({"TxnReminderTimer"}),
                ElementsAre("TxnReminderTimer::TxnReminderTimer", "TxnReminderTimer::TxnReminderTimer",
                            "TxnReminderTimerUtil::KillRunningTimerIfAny", "TxnReminderTimer::TxnReminderTimer"));
    EXPECT_EQ(PendingMessages(), 3u);
    EXPECT_EQ(PumpMessages(), 3u);
    EXPECT_EQ(The<ReminderEngine>().timerRuns, 1);
    EXPECT_EQ(The<ReminderEngine>().timersStopped, 1);
}

void AddAndReadSets()
{
    char* id = nullptr;
    AddOrUpdateReminderSet("Invoice", kGentle, &id);
    TakeLocal(id);
    char* sets = nullptr;
    GetAllReminderSets("Invoice", &sets);
    TakeLocal(sets);
    DeleteReminder("Invoice", 2);
    DeleteReminderSet("Invoice", 1);
}

void GroupsAndCustomers()
{
    const int ada = AddCustomer({.name = "Ada"});
    SetPermissionGroups({{.id = 3, .name = "West"}});
    char* text = nullptr;
    GetCustomerGroups(&text);
    TakeLocal(std::exchange(text, nullptr));
    AddOrUpdateTargetGroup(
        (R"({"targetGroupName": "Late", "addedtargetuserids": [")" + std::to_string(ada) + R"("]})").c_str(), &text);
    TakeLocal(std::exchange(text, nullptr));
    GetCustomers(&text);
    TakeLocal(text);
    DeleteTargetGroup(1);
}

void Timers()
{
    StartInvoiceReminderTimer();
    UpdateCurrentlyRunningInvoiceTimer();
    LaunchTxnReminderPrompt();
    PumpMessages();
}

} // namespace

FAULT_SWEEP(Reminders, {.name = "Sets", .arrange = OpenCompany, .act = AddAndReadSets},
            {.name = "GroupsAndCustomers", .arrange = OpenCompany, .act = GroupsAndCustomers},
            {.name = "Timers", .act = Timers});
