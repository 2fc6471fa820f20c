#include "platform/host/EditListLib/Notices.h"
#include "standin/control/CodePages.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/Messages.h"
#include "standin/control/ToDoCenter.h"
#include "tessara/centres.h"
#include "tests/support/FaultSweep.h"

namespace {

using testing::Pair;

// Must come out as "03/15/2024" in the model test. The offered messages without a date expect the
// same text, but they don't read this constant, so changing it here leaves them as they are.
constexpr DateType32 kDay(2024, 3, 15);

// Tells the listeners of each deletion once more, as a change, as a host may.
class DeletionEcho : CNotify<CNotifyDataEdListElementForUI>
{
    void OnNotify(const CNotifyDataEdListElementForUI& notice) override
    {
        // Keeps the echo from answering itself: the copy sent below is a change, so if it comes
        // back to this listener it ends here instead of being sent round again.
        if (notice.message != EdListMessage::Deleted)
            return;
        // Only the message differs in the copy. List and element stay those of the deletion, so
        // listeners get a change for a record that is already deleted.
        CNotifyDataEdListElementForUI again = notice;
        again.message = EdListMessage::Changed;
        NotifyAll(again);
    }
};

class ToDoData : public HostTest
{
protected:
    // The window that the data code fills. Its names are indexed by kind: 0 holds customers and
    // jobs, 1 vendors and 2 employees.
    ToDoCenter& window = The<ToDoCenter>();
};

TEST_F(ToDoData, NamesReachTheWindowWithTheFieldsOfTheirType)
{
    const int customer = SaveNewInList(NameRecord{.name = "Ada", .phone = "555"});
    const int job = SaveNewInList(NameRecord{.name = "Roof", .parent = customer, .phone = "556"});
    const int vendor = SaveNewInList(NameRecord{.name = "Mill", .type = NameType::Vendor, .phone = "557"});
    const int employee = SaveNewInList(NameRecord{.name = "Ola", .type = NameType::Employee, .phone = "558"});
    // A name of another type has no place in the window. The exact matches on the three maps below
    // would fail if it turned up in one of them.
    SaveNewInList(NameRecord{.name = "Tax office", .type = NameType::Other});

    // A job carries its full name "Ada:Roof", its parent's record number and a 1, where the
    // top-level customer has its own name again, 0 and 0.
    EXPECT_THAT(window.names[0], ElementsAre(Pair(customer, ToDoName{"Ada", "Ada", customer, 0, 0, "555"}),
                                             Pair(job, ToDoName{"Roof", "Ada:Roof", job, customer, 1, "556"})));
    // Vendors bring their phone number but leave the full name empty.
    EXPECT_THAT(window.names[1], ElementsAre(Pair(vendor, ToDoName{.name = "Mill", .id = vendor, .phone = "557"})));
    // The employee was saved with phone 558, yet only name and record number arrive.
    EXPECT_THAT(window.names[2], ElementsAre(Pair(employee, ToDoName{.name = "Ola", .id = employee})));
    // The match is exact, so saving the customer, the job, the vendor and the other name must add
    // no information line of their own.
    EXPECT_THAT(Logged(Util::kLogInformation),
                ElementsAre("EL_NAME Notification for Employee: EL_NOTIFY_EDLISTCHANGED case, Calling function "
                            "AddNewEmployee."));
}

TEST_F(ToDoData, ANameMarkedForDeletionLeavesTheWindow)
{
    const int vendor = AddVendor({.name = "Mill"});
    const int employee = AddEmployee({.name = "Ola"});
    SaveNewInList(NameRecord{.name = "Ada"});
    // The Add helpers put a record in its list without a notice to the window, so the entries that
    // the deletions should remove are planted by hand.
    for (const int recNum : {vendor, employee})
        window.names[recNum == vendor ? 1 : 2][recNum] = {};

    DeleteFromList(EdListTypeType::Names, vendor);
    DeleteFromList(EdListTypeType::Names, employee);

    EXPECT_THAT(window.names[1], IsEmpty());
    EXPECT_THAT(window.names[2], IsEmpty());
    // Ada went through a real save and is not deleted, which shows that the removals touch only
    // their own record's entry.
    EXPECT_THAT(window.names[0], SizeIs(1));
    // One deletion calls the view model twice, so the second call comes when the vendor's entry
    // has already gone and has to leave the map as it is.
    EXPECT_EQ(CallCount("ToDoCenterViewModel::DeleteVendor"), 2u);
}

TEST_F(ToDoData, EachRemovalIsLoggedWithItsOwnLine)
{
    const int customer = AddCustomer({.name = "Ada"});
    const int vendor = AddVendor({.name = "Mill"});
    const int employee = AddEmployee({.name = "Ola"});
    const int toDo = AddToDo({.name = "Call"});

    // The order here is the order of the expected lines below: customer, vendor, employee, then
    // the to-do.
    const std::pair<EdListTypeType, int> removals[] = {{EdListTypeType::Names, customer},
                                                       {EdListTypeType::Names, vendor},
                                                       {EdListTypeType::Names, employee},
                                                       {EdListTypeType::ToDos, toDo}};
    for (const auto& [list, recNum] : removals)
        DeleteFromList(list, recNum);

    // A deletion is heard twice: as a change to a name marked for deletion, then as the deletion itself.
    std::vector<std::string> expected;
    // Each line goes in twice in a row, because both notices of one name arrive before the next
    // name is deleted.
    for (const char* line :
         {"EL_NAME Notification for Customer: EL_NOTIFY_EDLISTDELETE case, Calling function DeleteCustomer.",
          "EL_NAME Notification for Vendor: EL_NOTIFY_EDLISTDELETE case, Calling function DeleteVendor.",
          "EL_NAME Notification for Employee: EL_NOTIFY_EDLISTDELETE case, Calling function DeleteEmployee."})
        expected.insert(expected.end(), 2, line);
    // A to-do is not marked for deletion, so only the deletion itself removes it.
    for (const char* outcome :
         {"EL_TODO Notification: EL_NOTIFY_EDLISTCHANGED case, Calling HandleToDoChangeNotification in Interop.",
          "EL_TODO Notification: EL_NOTIFY_EDLISTDELETE case, Calling function HandleToDoDeleteNotification."})
        for (const char* line :
             {"Begin EL_TODO Notification.", "EL_TODO Notification: Successfully Type casted to CToDo.", outcome})
            expected.emplace_back(line);
    // Twelve lines in all: three names with two lines each, then the to-do's two notices with
    // three lines each. Nothing else may be logged at this level, the additions included.
    EXPECT_THAT(Logged(Util::kLogInformation), ElementsAreArray(expected));
    EXPECT_EQ(CallCount("ToDoCenterViewModel::DeleteCustomer"), 2u);
    EXPECT_EQ(CallCount("ToDoCenterViewModel::HandleToDoDeleteNotification"), 1u);
}

TEST_F(ToDoData, AToDoReachesTheWindowAsItsModel)
{
    const int call = SaveNewInList(ToDoRecord{.name = "Call Ada", .date = kDay});
    const int visit = SaveNewInList(ToDoRecord{.name = "Visit", .date = kDay, .done = true, .type = 2, .time = "9:30"});
    // The edit sends a second change for the same record number, which must replace the entry in
    // the window instead of adding another.
    EditInList<ToDoRecord>(call, [](ToDoRecord& toDo) { toDo.hidden = true; });

    // The two flags are done and hidden, in that order: the first to-do was hidden by the edit,
    // the second was saved as done. Fields that the record leaves unset arrive as 0 or as empty
    // text.
    EXPECT_THAT(window.toDos,
                ElementsAre(Pair(call, ToDoItem{call, "Call Ada", false, true, "03/15/2024", 0, 0, "", ""}),
                            Pair(visit, ToDoItem{visit, "Visit", true, false, "03/15/2024", 2, 0, "", "9:30"})));
    // Two saves and one edit.
    EXPECT_EQ(CallCount("ToDoCenterViewModel::HandleToDoChangeNotification"), 3u);
    EXPECT_THAT(Logged(Util::kLogInformation),
                Contains("EL_TODO Notification: EL_NOTIFY_EDLISTCHANGED case, Calling HandleToDoChangeNotification "
                         "in Interop."));
}

TEST_F(ToDoData, OnlyANewToDoWithNothingSetHasItsNumbersUnset)
{
    // Each case pairs a record with the type and priority expected right after it is saved. A name
    // alone doesn't count as something set, so "Blank" gets -1 and -1, while a type or a contact
    // is enough to have the record's own numbers sent, zeros included.
    const std::pair<ToDoRecord, std::pair<int, int>> cases[] = {
        {{.name = "Blank"}, {-1, -1}},
        {{.name = "Typed", .type = 1}, {1, 0}},
        {{.name = "For Ada", .contact = "Ada"}, {0, 0}},
    };
    for (const auto& [record, numbers] : cases)
    {
        const int recNum = SaveNewInList(record);
        EXPECT_EQ(std::pair(window.toDos[recNum].type, window.toDos[recNum].priority), numbers) << record.name;
        // The edit changes nothing but still sends a change notice. The to-do is no longer new by
        // then, so "Blank" goes from -1 and -1 to 0 and 0.
        EditInList<ToDoRecord>(recNum, [](ToDoRecord&) {});
        EXPECT_EQ(std::pair(window.toDos[recNum].type, window.toDos[recNum].priority), std::pair(record.type, 0));
    }
}

TEST_F(ToDoData, ADeletedToDoIsRemovedWhateverTheMessage)
{
    // Has to exist before the deletion below, since it hears notices only while it lives.
    const DeletionEcho echo;
    const int toDo = SaveNewInList(ToDoRecord{.name = "Call"});
    DeleteFromList(EdListTypeType::ToDos, toDo);
    EXPECT_THAT(window.toDos, IsEmpty());
    // Once for the deletion and once for the echoed change, which is treated as a removal because
    // its record is deleted.
    EXPECT_THAT(window.deleted, SizeIs(2));
    // The save and the change that comes before the deletion. A third call would mean that the
    // echoed change had been taken for an ordinary one and could put the to-do back.
    EXPECT_EQ(CallCount("ToDoCenterViewModel::HandleToDoChangeNotification"), 2u);
}

TEST_F(ToDoData, OtherMessagesAreLoggedOnlyForToDos)
{
    // Both elements live outside the loop because the notices carry only their addresses.
    const CToDo toDo(AddToDo({.name = "Call"}));
    const CName name(AddCustomer({.name = "Ada"}));
    // Each number is sent once for a to-do and once for a name. Only 2 and 9 leave a line, and
    // only for the to-do; 3 and 10 pass in silence for both.
    for (const std::uint32_t message : {2u, 3u, 9u, 10u})
    {
        Send(
            CNotifyDataEdListElementForUI{.message = EdListMessage(message), .list = toDo.GetList(), .element = &toDo});
        Send(
            CNotifyDataEdListElementForUI{.message = EdListMessage(message), .list = name.GetList(), .element = &name});
    }
    // A change whose list is neither the names nor the to-dos, and after it a change with no
    // element. Neither may reach the view model or be logged.
    Send(CNotifyDataEdListElementForUI{.message = EdListMessage::Changed, .list = GetAccntListPtr(), .element = &name});
    Send(CNotifyDataEdListElementForUI{.message = EdListMessage::Changed, .list = toDo.GetList()});

    EXPECT_THAT(Logged(Util::kLogInformation), ElementsAre("EL_TODO Notification for [2], which is not handled.",
                                                           "EL_TODO Notification for [9], which is not handled."));
    EXPECT_THAT(CallOrder({"ToDoCenterViewModel"}), IsEmpty());
}

TEST_F(ToDoData, EachOpenOffersTheMessageToDosAndEachCloseIsTold)
{
    AddMessage({.context = "AddToDoContext", .filter = "Morvane", .title = "Back up", .data = "<d/>"});
    OpenCompany();
    CloseCompany();
    ToDoCenterDataMgr::InitCoFileOpenedListener();
    // The repeated call is deliberate: the totals below include whatever a second start of the
    // listener brings.
    ToDoCenterDataMgr::InitCoFileOpenedListener();
    OpenCompany();
    CloseCompany();
    ToDoCenterDataMgr::TermCoFileOpenedListener();
    OpenCompany();

    // The window counts what it is told, not how often a company opens: three opens with one
    // message give four offers and two closes give three tellings, so an open and a close are each
    // heard more than once.
    EXPECT_THAT(window.dynamic, SizeIs(4));
    EXPECT_EQ(window.filesClosed, 3);
}

std::vector<DynamicToDo> Offer(std::vector<MessageRow> rows)
{
    // The rows are a copy, so the context and filter that the query asks for can be filled in here
    // and the tests give only the fields they are about.
    for (MessageRow& row : rows)
    {
        row.context = "AddToDoContext";
        row.filter = "Morvane";
        AddMessage(row);
    }
    ToDoCenterDataMgr::DynamicallyAddToDos();
    // Gives all that the window has been offered so far, not only by this call. Rows also stay in
    // the database, so a second call reads the earlier ones again.
    return The<ToDoCenter>().dynamic;
}

std::string Description(std::string_view content)
{
    // The content goes in as it is, so callers must write it already escaped.
    return std::string(R"(<?xml version="1.0"?><ToDoDesc>)").append(content).append("</ToDoDesc>");
}

TEST_F(ToDoData, AMessageToDoIsDescribedInEscapedXmlAndSummedUpAsItStands)
{
    const auto offered = Offer({{.name = "Year&End",
                                 .title = "File <1099s>",
                                 .action = "morvw:morvbrowser?url=https://e.com/?a=1&b='2'",
                                 .data = "<d tododate='bad' ToDoDate='04/01/2024' HyperLinkText='Q\"A' ToDoType='3' "
                                         "ToDoPriority='2'/>"},
                                {.name = "Plain", .title = "Call Ada", .data = "<d/>"}});

    // The summary is the title, a space and the link text, unescaped; without a link the space
    // remains, as in "Call Ada ". Where the data sets nothing, type 5, priority 0 and the date
    // 03/15/2024 are used.
    EXPECT_THAT(offered,
                ElementsAre(DynamicToDo{3, 2, "File <1099s> Q\"A", "04/01/2024",
                                        Description("<MessageName>Year&amp;End</MessageName>"
                                                    "<Text>File &lt;1099s&gt;</Text><HyperLink>"
                                                    "<HyperLinkText>Q&quot;A</HyperLinkText>"
                                                    "<HyperLinkURI>https://e.com/?a=1&amp;b=&apos;2&apos;"
                                                    "</HyperLinkURI></HyperLink>")},
                            DynamicToDo{5, 0, "Call Ada ", "03/15/2024",
                                        Description("<MessageName>Plain</MessageName><Text>Call Ada</Text>")}));
    EXPECT_THAT(LastCallTo("IMessageDatabase::Query"), ElementsAre("AddToDoContext", "Information", "Morvane", "256"));
}

TEST_F(ToDoData, AMessageToDoNeedsATextOrAWholeLink)
{
    // In order: a link with an empty address, a link with no address, a title whose link and date
    // are both unusable, data that is not well-formed, and a whole link without a title.
    const auto offered = Offer({
        {.title = "", .action = "morvw:open?url=", .data = "<d HyperLinkText='Open'/>"},
        {.title = "", .action = "morvw:open", .data = "<d HyperLinkText='Open'/>"},
        {.title = "No address", .action = "morvw:open", .data = "<d HyperLinkText='Open' ToDoDate='31/31/2024'/>"},
        {.title = "Broken", .action = "url=x", .data = "<d HyperLinkText='Open'"},
        {.title = "", .action = "url=x", .data = "<d HyperLinkText='Open'/>"},
    });

    // Only the third and the fifth survive. The third loses its link from summary and description
    // and gets the default date for 31/31/2024; the fourth is dropped in spite of its title. With
    // no title, the summary is the link text with no space before it.
    EXPECT_THAT(offered, ElementsAre(DynamicToDo{5, 0, "No address ", "03/15/2024",
                                                 Description("<MessageName></MessageName><Text>No address</Text>")},
                                     DynamicToDo{5, 0, "Open", "03/15/2024",
                                                 Description("<MessageName></MessageName><HyperLink><HyperLinkText>"
                                                             "Open</HyperLinkText><HyperLinkURI>x</HyperLinkURI>"
                                                             "</HyperLink>")}));
}

// The record's texts are read, and the window's three made, in the system code page: with the thread's set apart, what
// the system's holds comes through unchanged.
TEST_F(ToDoData, AMessageToDoComesThroughTheSystemCodePage)
{
    The<CodePages>().thread = 1251; // which holds none of these letters
    // A hex escape takes in every hex digit that follows it, so these words work only because the
    // next character is never one of 0 to 9 or a to f.
    const auto offered = Offer({{.name = "R\xE9vision",
                                 .title = "Caf\xE9",
                                 .action = "url=https://e.com/cr\xE8me",
                                 .data = "<d HyperLinkText='Cr\xE8me \xE0 la carte'/>"}});

    EXPECT_THAT(offered, ElementsAre(DynamicToDo{5, 0, "Caf\xE9 Cr\xE8me \xE0 la carte", "03/15/2024",
                                                 Description("<MessageName>R\xE9vision</MessageName>"
                                                             "<Text>Caf\xE9</Text><HyperLink><HyperLinkText>"
                                                             "Cr\xE8me \xE0 la carte</HyperLinkText><HyperLinkURI>"
                                                             "https://e.com/cr\xE8me</HyperLinkURI></HyperLink>")}));
}

TEST_F(ToDoData, AFailureEndsTheOfferButKeepsWhatWasAdded)
{
    const std::vector<MessageRow> rows{{.title = "First", .data = "<d/>"}, {.title = "Second", .data = "<d/>"}};
    // The last argument lets one call through, so the first message is added and the second one
    // fails.
    Fail("IMessageRecord::GetName", Fault::Status, 1);
    EXPECT_THAT(Offer(rows), SizeIs(1));
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("Unrecoverable Error: Error in todocenterdatamgr file, DynamicallyAddToDos function"));

    ClearFaults();
    Fail("ToDoCenterWindow::AddDynamicToDo", Fault::Exception);
    // No new rows are needed, as the two from before are still in the database. The one to-do
    // counted is the earlier one, because the very first addition throws this time.
    EXPECT_THAT(Offer({}), SizeIs(1));
    EXPECT_THAT(LoggedErrors(), Contains("Unrecoverable Error: Error in todocenterdatamgr file, dynamicallyAddToDos "
                                         "function"));
}

TEST_F(ToDoData, NoDatabaseOrNoRecordSetAddsNothing)
{
    AddMessage({.context = "AddToDoContext", .filter = "Morvane", .title = "Back up"});
    Fail("IMessageDatabase::Query");
    ToDoCenterDataMgr::DynamicallyAddToDos();
    EXPECT_THAT(LoggedErrors(), SizeIs(1));

    ClearFaults();
    // S_FALSE passes as success in a check of the status alone, so the record set has to be looked
    // at as well.
    Script("IMessageDatabase::Query", S_FALSE);
    ToDoCenterDataMgr::DynamicallyAddToDos();
    EXPECT_THAT(LoggedErrors(), SizeIs(1));
    EXPECT_THAT(window.dynamic, IsEmpty());
}

void OpenWithMessages()
{
    // One message with a whole link and one with only a title and a type, so the sweep goes
    // through both ways of building a description.
    AddMessage({.context = "AddToDoContext",
                .filter = "Morvane",
                .title = "Back up",
                .action = "url=https://e.com",
                .data = "<d HyperLinkText='How'/>"});
    AddMessage({.context = "AddToDoContext", .filter = "Morvane", .title = "Call", .data = "<d ToDoType='1'/>"});
}

FAULT_SWEEP(
    ToDoData,
    {.name = "Open", .arrange = OpenWithMessages, .act = [] { OpenCompany(), CloseCompany(); }, .mayThrow = true},
    {.name = "Follow",
     .arrange = [] { OpenCompany(), AddCustomer({.name = "Ada"}); },
     .act =
         [] {
             // Parent 1 relies on Ada being the first record added by the arrangement.
             SaveNewInList(NameRecord{.name = "Roof", .parent = 1, .phone = "5"});
             DeleteFromList(EdListTypeType::Names,
                            SaveNewInList(NameRecord{.name = "Ola", .type = NameType::Employee}));
             DeleteFromList(EdListTypeType::ToDos, SaveNewInList(ToDoRecord{.name = "Call"}));
         },
     .mayThrow = true});

} // namespace
