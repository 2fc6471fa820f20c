#include "platform/host/EditListLib/QuickAdd.h"
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/CustomerNotes.h"
#include "standin/control/Forms.h"
#include "standin/control/Leads.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"
#include "tessara/customers.h"
#include "tests/support/FaultSweep.h"

namespace {

using testing::_;

ConversionOutcome Convert(int leadId)
{
    ConvertedLeadModel model(leadId);
    ConvertCustomerCommandEventArgs outcome;
    OnConvertLead(&model, &outcome);
    return {outcome.RecNum(), outcome.ErrorType(), AnsiFromWide(outcome.ErrorParam())};
}

std::vector<std::pair<int, std::string>> NotesOf(int recNum)
{
    std::vector<std::pair<int, std::string>> notes;
    for (const CustomerNotes::Note& note : The<CustomerNotes>().notes)
        if (note.name == recNum)
            notes.emplace_back(note.number, note.text);
    return notes;
}

std::uint32_t HeaderFlags(int recNum)
{
    return ListStore::Of(EdListTypeType::Names).At(recNum).header.flags;
}

class LeadConversion : public HostTest
{
protected:
    LeadConversion() { OpenCompany(); }
};

TEST_F(LeadConversion, ALeadBecomesACustomerWithItsContactFieldsAddressAndNotes)
{
    const int lead = AddLead({.name = "Hollow Oak",
                              .salutation = "Ms",
                              .companyName = "Hollow Oak Ltd",
                              .firstName = "Ines",
                              .phone = "555-0100",
                              .altPhone = "555-0101",
                              .email = "ines@hollowoak.example",
                              .twitterId = "@hollowoak",
                              .other3 = "met at the fair",
                              .website = "hollowoak.example",
                              .addressLines = {"Hollow Oak Ltd", "4 Mill Lane", "", "", "Leeds"},
                              .city = "Leeds",
                              .notes = {"Wants a quote.", ""}});

    const ConversionOutcome outcome = Convert(lead);

    ASSERT_EQ(outcome.errorType, 0);
    EXPECT_EQ(outcome.errorParam, "");
    ASSERT_GT(outcome.recNum, 0);
    const NameRecord& customer = InList<NameRecord>(outcome.recNum);
    EXPECT_EQ(customer.name, "Hollow Oak");
    EXPECT_EQ(customer.type, NameType::Customer);
    EXPECT_EQ(customer.companyName, "Hollow Oak Ltd");
    EXPECT_EQ(customer.address, "Hollow Oak Ltd\n4 Mill Lane\n\n\nLeeds");
    EXPECT_EQ(customer.labels, (std::map<int, std::string>{{1, "555-0100"},
                                                           {3, "555-0101"},
                                                           {9, "ines@hollowoak.example"},
                                                           {13, "hollowoak.example"},
                                                           {16, "@hollowoak"},
                                                           {24, "met at the fair"}}));
    EXPECT_THAT(CallOrder({"CName::SetLabelDataForId"}), SizeIs(6));
    // The salutation, first name and city are not the customer's.
    EXPECT_EQ(customer.salutation, "");
    EXPECT_EQ(customer.firstName, "");

    EXPECT_THAT(NotesOf(outcome.recNum), ElementsAre(std::pair(0, "Wants a quote."), std::pair(1, "")));
    EXPECT_THAT(CallsTo("DBCustomerNotesMgmt::Add"),
                ElementsAre(ElementsAre(_, "Wants a quote.", "0", "2", "1"), ElementsAre(_, "", "1", "2", "0")));
    EXPECT_TRUE(customer.hasNotes);
    EXPECT_THAT(HeldLocks(), IsEmpty());
    EXPECT_FALSE(IsWaitCursorShown());
}

TEST_F(LeadConversion, ANameAlreadyTakenIsRefusedByTheKindOfItsHolder)
{
    AddVendor({.name = "Hollow Oak"});
    AddEmployee({.name = "Ines Marr"});
    AddOtherName({.name = "Fair Board"});
    const int doomed = AddCustomer({.name = "Old Mill"});
    ListStore::Of(EdListTypeType::Names).At(doomed).markedForDeletion = true;

    const std::tuple<const char*, int, const char*> cases[] = {
        {"hollow oak", 1, "Vendor"},
        {"Ines Marr", 1, "Employee"},
        {"Fair Board", 1, "Other"},
        {"Old Mill", 4, "Customer"},
    };
    for (const auto& [name, errorType, word] : cases)
    {
        const int before = ListStore::Of(EdListTypeType::Names).NextRecNum();
        const ConversionOutcome outcome = Convert(AddLead({.name = name}));
        EXPECT_EQ(outcome.errorType, errorType) << name;
        EXPECT_EQ(outcome.errorParam, word) << name;
        EXPECT_EQ(outcome.recNum, 0) << name;
        EXPECT_EQ(ListStore::Of(EdListTypeType::Names).NextRecNum(), before) << name;
    }
}

TEST_F(LeadConversion, ALeadWithOnlyANameHasNoContactFieldsAndNoNotes)
{
    const ConversionOutcome outcome = Convert(AddLead({.name = "Bare"}));
    ASSERT_EQ(outcome.errorType, 0);
    const NameRecord& customer = InList<NameRecord>(outcome.recNum);
    EXPECT_EQ(customer.address, "\n\n\n\n");
    EXPECT_THAT(customer.labels, IsEmpty());
    EXPECT_FALSE(customer.hasNotes);
    EXPECT_EQ(CallCount("TransactionManager::BeginTransaction"), 0u);
}

TEST_F(LeadConversion, ALongNameIsCheckedAndAddedWholeAndStoredAsTheRecordHoldsIt)
{
    const std::string name(60, 'x');
    const ConversionOutcome outcome = Convert(AddLead({.name = name, .companyName = std::string(50, 'c')}));
    ASSERT_EQ(outcome.errorType, 0);
    EXPECT_EQ(LastCallTo("FindDuplicateName").at(1), name);
    EXPECT_EQ(LastCallTo("EdListQuickAddItem").at(2), name);
    EXPECT_EQ(InList<NameRecord>(outcome.recNum).name, name.substr(0, 41));
    EXPECT_EQ(InList<NameRecord>(outcome.recNum).companyName, std::string(41, 'c'));

    const std::string tooLong(230, 'y');
    Convert(AddLead({.name = tooLong}));
    EXPECT_EQ(LastCallTo("EdListQuickAddItem").at(2), tooLong.substr(0, 209));
}

TEST_F(LeadConversion, EachRefusalOfTheHostHasItsOutcome)
{
    const int lead = AddLead({.name = "Hollow Oak", .notes = {"Wants a quote."}});

    Fail("EdListQuickAddItem");
    EXPECT_EQ(Convert(lead).errorType, 2);
    ClearFaults();

    // Without the new record's lock the name alone is added, and the window is given no record to open.
    OnCall("EdListQuickAddItem", [](const Values&) -> Values {
        LockAsOtherUser(ElementLock(EdListTypeType::Names, ListStore::Of(EdListTypeType::Names).NextRecNum()), "Ann");
        return {};
    });
    const ConversionOutcome unlocked = Convert(lead);
    EXPECT_EQ(unlocked.errorType, 0);
    EXPECT_EQ(unlocked.recNum, 0);
    const int added = FindInList(EdListTypeType::Names, "Hollow Oak");
    ASSERT_NE(added, 0);
    EXPECT_THAT(NotesOf(added), IsEmpty());

    DenyList(EdListTypeType::Names, kCustomersView, ListAction::Create);
    const int before = ListStore::Of(EdListTypeType::Names).NextRecNum();
    EXPECT_EQ(Convert(AddLead({.name = "Denied"})).errorType, 3);
    EXPECT_EQ(ListStore::Of(EdListTypeType::Names).NextRecNum(), before);
}

// The customer is not marked as having notes when none of them could be written.
TEST_F(LeadConversion, NotesThatCouldNotBeWrittenLeaveTheCustomerWithoutNotes)
{
    Fail("TransactionManager::BeginTransaction");
    const ConversionOutcome withoutTransaction = Convert(AddLead({.name = "First", .notes = {"One."}}));
    ASSERT_EQ(withoutTransaction.errorType, 0);
    EXPECT_FALSE(InList<NameRecord>(withoutTransaction.recNum).hasNotes);
    ClearFaults();

    Fail("DBCustomerNotesMgmt::Add");
    const ConversionOutcome refusedNotes = Convert(AddLead({.name = "Second", .notes = {"One.", "Two."}}));
    EXPECT_FALSE(InList<NameRecord>(refusedNotes.recNum).hasNotes);
    EXPECT_EQ(CallCount("DBCustomerNotesMgmt::Add"), 2u);
}

TEST_F(LeadConversion, InMultiUserModeTheNamesAreRefreshedBeforeTheCheck)
{
    Convert(AddLead({.name = "Single"}));
    EXPECT_EQ(CallCount("EdListRefreshList"), 0u);
    SetMultiUser();
    Convert(AddLead({.name = "Shared"}));
    EXPECT_EQ(CallOrder({"EdListRefreshList", "FindDuplicateName"}),
              (Texts{"FindDuplicateName", "EdListRefreshList", "FindDuplicateName"}));
    EXPECT_THAT(LastCallTo("EdListRefreshList"), ElementsAre(_, "7"));
}

TEST_F(LeadConversion, TheCustomerCentreOpensOnTheNewCustomer)
{
    const int customer = AddCustomer({.name = "Hollow Oak"});
    LaunchCustomerCenterAfterConvert(0);
    EXPECT_THAT(CommandsRun(), IsEmpty());
    LaunchCustomerCenterAfterConvert(customer);
    ASSERT_THAT(CommandsRun(), SizeIs(1));
    EXPECT_EQ(CommandsRun()[0].name, "morvw:customer_domain");
    EXPECT_EQ(CommandsRun()[0].Argument("Name"), std::to_string(customer));
}

TEST_F(LeadConversion, AChangedContactHasTheHostShowTheCustomerAgain)
{
    const int customer = AddCustomer({.name = "Hollow Oak", .contact = "Ines", .otherContact = "Rob"});
    RefreshCustomerCenter("Rob", "2", customer);
    RefreshCustomerCenter("Ines", "1", customer);
    RefreshCustomerCenter("Ines", nullptr, customer);
    EXPECT_EQ(HeaderFlags(customer), 0u);
    EXPECT_EQ(CallCount("CAbstractEdListElement::WriteToDisk"), 0u);

    RefreshCustomerCenter("Robert", "2", customer);
    EXPECT_EQ(HeaderFlags(customer), EdListElementHeader::kChangedForDisplay);

    const int other = AddCustomer({.name = "Old Mill"});
    LockAsOtherUser(ElementLock(EdListTypeType::Names, other), "Ann");
    RefreshCustomerContact(other);
    EXPECT_EQ(HeaderFlags(other), 0u);
    UnlockAsOtherUser(ElementLock(EdListTypeType::Names, other));
    RefreshCustomerContact(other);
    RefreshCustomerContact(0);
    EXPECT_EQ(HeaderFlags(other), EdListElementHeader::kChangedForDisplay);
    EXPECT_THAT(HeldLocks(), IsEmpty());
}

void ArrangeLead()
{
    OpenCompany();
    AddVendor({.name = "Fair Board"});
    AddLead({.name = "Hollow Oak", .phone = "555-0100", .addressLines = {"4 Mill Lane"}, .notes = {"One.", "Two."}});
}

void ConvertFirstLead()
{
    Convert(1);
}

FAULT_SWEEP(LeadConversion, {.name = "Convert", .arrange = ArrangeLead, .act = ConvertFirstLead, .mayThrow = true},
            {.name = "RefreshContact",
             .arrange = [] { OpenCompany(), AddCustomer({.name = "Hollow Oak", .contact = "Ines"}); },
             .act = [] { RefreshCustomerCenter("Rob", "1", 1), LaunchCustomerCenterAfterConvert(1); },
             .mayThrow = true});

} // namespace
