#include "platform/host/DatabaseLib/DBManager.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Forms.h"
#include "standin/control/Leads.h"
#include "standin/control/Lists.h"
#include "standin/control/Messages.h"
#include "standin/control/Preferences.h"
#include "standin/control/Tracking.h"
#include "standin/control/Users.h"
#include "standin/control/Windows.h"
#include "tessara/customers.h"
#include "tests/support/FaultSweep.h"

namespace {

using testing::_;

constexpr const char* kShownCount = "IPD_SF_LEAD_CENTER_BUTTON";

void AddButton(const std::string& data, const std::string& text = "Try our sales add-on",
               const std::string& link = "https://sales.example/try")
{
    AddMessage({.context = "LeadCenterButton", .action = link, .data = data, .value = text});
}

std::optional<LeadCentre::Button> Open()
{
    The<LeadCentre>().button.reset();
    LaunchLeadCenter(nullptr, 0, 0, 800, 600);
    return The<LeadCentre>().button;
}

class LeadCenter : public HostTest
{
protected:
    LeadCenter() { OpenCompany(); }
};

TEST_F(LeadCenter, OpeningTakesTheLockAndHandsTheWindowItsCallbacks)
{
    SetMultiUser();
    const int ann = AddUser({.name = "Ann"}).id;
    LogIn("Ann");
    const HWND window = LaunchLeadCenter(nullptr, 10, 20, 800, 600);

    EXPECT_EQ(window, WindowNamed("LeadCenterWindow::Launch"));
    EXPECT_EQ(CompanyPreference("LEAD_CENTER_MULTIUSER"),
              "<Preferences>\r\n    <UserName>Ann</UserName>\r\n    <UserId>" + std::to_string(ann) +
                  "</UserId>\r\n</Preferences>\r\n");
    EXPECT_TRUE(IsRegistered("RegisterForLeadExecuteMorvCommand"));
    EXPECT_TRUE(IsRegistered("RegisterForConvertLeadMorvCommand"));
    EXPECT_TRUE(The<LeadCentre>().viewModelHooked);
    EXPECT_THAT(UsageEvents(), ElementsAre(UsageEvent{47, "1", UsageEvent::Count}));

    LogIn("Bob");
    SignInOtherUser("Ann");
    EXPECT_TRUE(IsLeadFeatureLocked());
    LogIn("Ann");
    ReleaseLock();
    LogIn("Bob");
    EXPECT_FALSE(IsLeadFeatureLocked());
}

TEST_F(LeadCenter, ThePromotionButtonShowsAsOftenAsItsRecordAllows)
{
    AddButton("<Data LeadCenterButtonMax=\"3\"/>");
    std::vector<bool> shown;
    std::vector<std::optional<std::string>> counts;
    for (int opening = 0; opening < 5; ++opening)
    {
        shown.push_back(Open()->show);
        counts.push_back(CompanyPreference(kShownCount));
    }
    EXPECT_THAT(shown, ElementsAre(true, true, true, false, false));
    EXPECT_THAT(counts, ElementsAre("1", "2", "3", "3", "3"));
    EXPECT_EQ(The<LeadCentre>().button->text, "Try our sales add-on");
    EXPECT_EQ(The<LeadCentre>().button->link, "https://sales.example/try");
}

TEST_F(LeadCenter, WithoutALimitTheButtonShowsEveryTimeAndALimitOfNoneNever)
{
    const std::tuple<std::string, std::string, std::string, bool, std::optional<std::string>> cases[] = {
        {"", "Try it", "https://sales.example", true, "1"},
        {"<Data Other=\"1\"/>", "Try it", "https://sales.example", true, "2"},
        {"<Data LeadCenterButtonMax=\"0\"/>", "Try it", "https://sales.example", false, "2"},
        {"", "", "https://sales.example", false, "2"},
        {"", "Try it", "", false, "2"},
    };
    for (const auto& [data, text, link, show, count] : cases)
    {
        The<Messages>() = {};
        AddButton(data, text, link);
        EXPECT_EQ(Open()->show, show) << data << text << link;
        EXPECT_EQ(CompanyPreference(kShownCount), count) << data << text << link;
    }
}

TEST_F(LeadCenter, AFailingMessageDatabaseHidesTheButtonAndIsLogged)
{
    AddButton("");
    EXPECT_TRUE(Open()->show);
    The<Messages>() = {};
    EXPECT_FALSE(Open()->show);
    EXPECT_THAT(Logged(Util::kLogError), IsEmpty());

    AddButton("");
    Fail("IMessageRecord::GetValue", Fault::Exception);
    const auto hidden = Open();
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->show);
    ClearFaults();
    Fail("IMessageDatabase::Lookup");
    EXPECT_FALSE(Open()->show);
    const auto errors = Logged(Util::kLogError);
    ASSERT_THAT(errors, SizeIs(2));
    EXPECT_THAT(errors[0], StartsWith("CatchError: Unrecoverable Error: Error in LeadCenterMgr file, "
                                      "SetSalesForceCriteria function, GetLastError - "));
    EXPECT_THAT(errors[1], StartsWith("CatchError: Unrecoverable Error: COM Error in LeadCenterMgr file, "
                                      "SetSalesForceCriteria function, GetLastError:"));
    EXPECT_THAT(errors[1], HasSubstr("ErrorCode:80004005"));
}

TEST_F(LeadCenter, ADeletedCustomerUnconvertsItsLead)
{
    const int customer = AddCustomer({.name = "Hollow Oak"});
    const int vendor = AddVendor({.name = "Fair Board"});
    const int lead = AddLead({.name = "Hollow Oak", .customer = customer});
    const int other = AddLead({.name = "Fair Board", .customer = vendor});

    EditInList<NameRecord>(customer, [](NameRecord& name) { name.phone = "555-0199"; });
    DeleteFromList(EdListTypeType::Names, vendor);
    EXPECT_EQ(LeadOf(lead).customer, customer);
    EXPECT_EQ(LeadOf(other).customer, vendor);

    DeleteFromList(EdListTypeType::Names, customer);
    EXPECT_EQ(LeadOf(lead).customer, 0);
    EXPECT_THAT(CallsTo("LeadCenterWindow::UnconvertLead"), ElementsAre(ElementsAre(std::to_string(customer))));
}

TEST_F(LeadCenter, TheStoreOfLeadsFollowsTheCompanyFile)
{
    EXPECT_TRUE(The<LeadCentre>().fileOpen);
    CloseCompany();
    EXPECT_FALSE(The<LeadCentre>().fileOpen);
}

TEST_F(LeadCenter, TheOtherUsersNamesComeOnlyWhenSomeoneElseIsSignedIn)
{
    SetMultiUser();
    LogIn("Bob");
    char current[64] = "x";
    char others[64] = "x";
    GetCurrentUserDetails(current, others);
    EXPECT_STREQ(current, "Bob");
    EXPECT_STREQ(others, "");

    SignInOtherUser("Ann");
    SignInOtherUser("Carl");
    GetAllUserDetails(others);
    EXPECT_STREQ(others, "Ann\nCarl\n");
    GetCurrentUserDetails(nullptr, nullptr);
    EXPECT_TRUE(IsMultiUserMode());
}

TEST_F(LeadCenter, AnIdIsTrackedInPlaceOfTheCode)
{
    TrackLeadEvent(5, "");
    TrackLeadEvent(5, nullptr);
    TrackLeadEvent(5, "abc");
    EXPECT_THAT(UsageEvents(), ElementsAre(UsageEvent{47, "5", UsageEvent::Count},
                                           UsageEvent{47, "5", UsageEvent::Count}, UsageEvent{181, "ID=\"abc\""}));
}

TEST_F(LeadCenter, TheMoreContactsFormIsHeldUntilTheNextOneOrItsClosing)
{
    LaunchLeadForm(nullptr, 0, 0, 400, 300);
    EXPECT_THAT(LastCallTo("LeadCenterWindow::LaunchForm"), ElementsAre(_, "0", "0", "400", "300", "0", "<null>"));

    SetMoreContactsParameters(4, "Hollow Oak");
    const std::set<const MorvWPFForm*> first = The<WpfForms>().held;
    ASSERT_THAT(first, SizeIs(1));
    SetMoreContactsParameters(7, nullptr);
    EXPECT_THAT(CallsTo("MorvWPFForm::ReleaseMorvWPFForm"), SizeIs(1));
    ASSERT_THAT(The<WpfForms>().held, SizeIs(1));
    EXPECT_NE(*The<WpfForms>().held.begin(), *first.begin());
    LaunchLeadForm(nullptr, 0, 0, 400, 300);
    EXPECT_THAT(LastCallTo("LeadCenterWindow::LaunchForm"), ElementsAre(_, _, _, _, _, "7", "<null>"));

    SetMoreContactsParameters(2, "Fair Board");
    LaunchLeadForm(nullptr, 0, 0, 400, 300);
    EXPECT_THAT(LastCallTo("LeadCenterWindow::LaunchForm"), ElementsAre(_, _, _, _, _, "2", "Fair Board"));
    CloseMorvForm();
    EXPECT_THAT(The<WpfForms>().held, IsEmpty());
    CloseMorvForm();
    EXPECT_THAT(CallsTo("MorvWPFForm::ReleaseMorvWPFForm"), SizeIs(3));

    SetMoreContactsParameters(1, "");
    DeleteMoreContactsForm();
    CloseMorvForm();
    EXPECT_THAT(CallsTo("MorvWPFForm::ReleaseMorvWPFForm"), SizeIs(3));
}

TEST_F(LeadCenter, TheDatabaseTextsAreEmptyWhenTheFileCannotBeAsked)
{
    EXPECT_EQ(TakeLocal(DBGetUTCTime()), "2024-03-15 12:00:00");
    EXPECT_EQ(TakeLocal(GetNextAbmId()), "0000000000001001");
    EXPECT_EQ(TakeLocal(GetNextAbmId()), "0000000000001002");
    EXPECT_EQ(TakeLocal(GetLogFileDirectory()), "C:\\ProgramData\\Pellion\\Morvane\\Logs\\");

    The<CompanyState>().fileState = DBMgr::IDBFileMgr::kFileBusy;
    EXPECT_EQ(TakeLocal(DBGetUTCTime()), "");
    // Without a file there is no file manager to ask.
    The<CompanyState>().hasFileManager = false;
    EXPECT_EQ(TakeLocal(DBGetUTCTime()), "");
    EXPECT_EQ(CallCount("DMDatabase::GetUTCTime"), 1u);
}

TEST_F(LeadCenter, TheLeadStoreAnswersForItsLeads)
{
    const int customer = AddCustomer({.name = "Hollow Oak"});
    const int gone = AddCustomer({.name = "Old Mill"});
    AddLead({.name = "Fair Board"});
    const int lead = AddLead({.name = "Hollow Oak", .customer = customer});
    const int stale = AddLead({.name = "Old Mill", .customer = gone});
    ListStore::Of(EdListTypeType::Names).Remove(gone);

    EXPECT_EQ(GetLeadCount(), 3);
    EXPECT_EQ(GetConvertedCustomerLeadID(customer), lead);
    EXPECT_FALSE(VerifyLeads());
    EXPECT_EQ(LeadOf(stale).customer, gone);
    EXPECT_TRUE(FixLeads());
    EXPECT_EQ(LeadOf(stale).customer, 0);
    EXPECT_TRUE(VerifyLeads());

    AddContact("Ines Marr", "ines@hollowoak.example", lead, true);
    AddContact("Rob Marr", "555-0100", lead, false);
    DeleteCustomerContact(customer, "Ines Marr");
    ASSERT_THAT(LeadOf(lead).contacts, SizeIs(1));
    EXPECT_EQ(LeadOf(lead).contacts[0].name, "Rob Marr");
}

TEST_F(LeadCenter, EditingLeadsNeedsTheRightToChangeNames)
{
    EXPECT_TRUE(IsLeadEditPermissionAvailable());
    DenyList(EdListTypeType::Names, kCustomersView, ListAction::Modify);
    EXPECT_FALSE(IsLeadEditPermissionAvailable());
}

void ArrangeLeadCentre()
{
    OpenCompany();
    SetMultiUser();
    AddButton("<Data LeadCenterButtonMax=\"3\"/>");
    AddLead({.name = "Hollow Oak", .notes = {"One."}});
}

FAULT_SWEEP(LeadCenter,
            {.name = "Open",
             .arrange = ArrangeLeadCentre,
             .act = [] { LaunchLeadCenter(nullptr, 0, 0, 800, 600), ConvertLead(1); },
             .mayThrow = true},
            {.name = "DeleteConvertedCustomer",
             .arrange = [] { ArrangeLeadCentre(), MarkConverted(1, AddCustomer({.name = "Hollow Oak"})); },
             .act = [] { DeleteFromList(EdListTypeType::Names, 1); },
             .mayThrow = true},
            {.name = "MoreContacts",
             .arrange = ArrangeLeadCentre,
             .act = [] { SetMoreContactsParameters(1, "a"), SetMoreContactsParameters(2, "b"), CloseMorvForm(); },
             .mayThrow = true},
            {.name = "DatabaseTexts",
             .arrange = ArrangeLeadCentre,
             .act = [] { TakeLocal(DBGetUTCTime()), TakeLocal(GetNextAbmId()), TakeLocal(GetLogFileDirectory()); },
             .mayThrow = true});

} // namespace
