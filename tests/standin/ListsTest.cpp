#include "standin/control/Lists.h"

#include "platform/host/EditListLib/Editing.h"
#include "platform/host/EditListLib/Notices.h"
#include "platform/host/ListsLib/CToDo.h"
#include "src/foundation/ListElements.h"
#include "standin/control/CompanyFile.h"
#include "standin/control/Locks.h"
#include "tests/support/HostTest.h"

namespace {

class Lists : public HostTest
{
};

Texts NamesIn(EdListView view, HideType hide)
{
    Texts names;
    ForEachElement<CName>(GetNameListPtr(), view, hide,
                          [&](const CName& name) { names.push_back(name.GetQualifiedName()); });
    return names;
}

// Writes each notice down while its element can still be read.
class Heard : CNotify<CNotifyDataEdListElementForUI>
{
public:
    Texts lines;

private:
    void OnNotify(const CNotifyDataEdListElementForUI& notice) override
    {
        const CName name(*notice.element);
        Util::TString line;
        // The four flags are run together without spaces: "0 Mill 1022 moved" is message 0 for
        // Mill, new, not restored, old view 2, new view 2, with a changed sort key. The expected
        // texts below depend on this order.
        line.Format("%u %s %d%d%d%d%s%s", notice.message, name.GetName(), notice.isNew, notice.isRestored,
                    notice.oldView, notice.newView, notice.oldSortKey != notice.newSortKey ? " moved" : "",
                    name.GetMarkedForDeletion() ? " marked" : "");
        lines.push_back(line.c_str());
    }
};

TEST_F(Lists, AViewListsChildrenUnderTheirParentsAndFollowsARename)
{
    const int ada = AddCustomer({.name = "Ada"});
    AddVendor({.name = "Mill"});
    AddCustomer({.name = "Bo", .hidden = true});
    const int roof = AddCustomer({.name = "Roof", .parent = ada});
    const CName gutter(AddCustomer({.name = "Gutter", .recNum = 40, .parent = roof}));

    // Mill and Bo stand in the order they were added, while Roof and Gutter, added after both, are
    // listed beneath their parents.
    EXPECT_THAT(NamesIn(kWholeList, HideType::ShowAll),
                ElementsAre("Ada", "Ada:Roof", "Ada:Roof:Gutter", "Mill", "Bo"));
    // Only Ada's own record is edited. The qualified names of Roof and Gutter must follow, because
    // they are made from the parents' names.
    EditInList<NameRecord>(ada, [](NameRecord& name) { name.name = "Eve"; });
    EXPECT_THAT(NamesIn(kCustomersView, HideType::SkipHidden), ElementsAre("Eve", "Eve:Roof", "Eve:Roof:Gutter"));
    EXPECT_EQ(gutter.GetSubLevel(), 2);
    EXPECT_EQ(gutter.GetParent().GetRecNum(), roof);
    // The lookup takes the whole path from the top parent and ignores case.
    EXPECT_EQ(FindInList(EdListTypeType::Names, "eve:ROOF"), roof);
    // The total includes hidden records: Eve, Roof, Gutter and the hidden Bo make 4, and Mill
    // belongs to another view.
    EXPECT_EQ(EdListGetTot(GetNameListPtr(), kCustomersView), 4);
    // Roof already lies under this record, so making it the parent would close a loop. The edit
    // has to throw instead.
    EXPECT_ANY_THROW(EditInList<NameRecord>(ada, [&](NameRecord& name) { name.parent = roof; }));
}

// A walk reads the list as it goes: a record deleted before the walk reaches it is not met, nor one added after the
// walk began, and deleting the record the walk stands on does not lose its place.
TEST_F(Lists, AWalkGoesOnThroughDeletionsAndMeetsNoRecordAddedOnTheWay)
{
    const int ada = AddCustomer({.name = "Ada"});
    const int roof = AddCustomer({.name = "Roof", .parent = ada});
    const int bo = AddCustomer({.name = "Bo"});
    const int cy = AddCustomer({.name = "Cy"});
    AddCustomer({.name = "Di"});

    Texts met;
    CName name(0, FeatureType::Read);
    EdListViewIter walk(GetNameListPtr(), kWholeList, HideType::ShowAll);
    for (walk.First(name); name.IsValid(); walk.Next(name))
    {
        // The name is taken before the deletions below, while the record under the walk still
        // exists.
        met.push_back(name.GetQualifiedName());
        if (name.GetRecNum() == roof)
        {
            // Three changes from one standpoint: the current record goes, the one due next goes,
            // and a new one joins the list. The walk must then go on to Cy.
            DeleteFromList(EdListTypeType::Names, roof);
            DeleteFromList(EdListTypeType::Names, bo);
            AddCustomer({.name = "Ed"});
        }
        if (name.GetRecNum() == cy)
            DeleteFromList(EdListTypeType::Names, cy);
    }
    EXPECT_THAT(met, ElementsAre("Ada", "Ada:Roof", "Cy", "Di"));
    // Asking again after the end must leave the element invalid, not start the walk over.
    walk.Next(name);
    EXPECT_FALSE(name.IsValid());
}

TEST_F(Lists, AnElementThatNamesNoRecordReadsAsBlank)
{
    const int bank = AddAccount({.name = "Bank"});
    // Ada gets the same number as the account, so CName(CAccnt(bank)) below would find her if the
    // number alone were compared and the list it came from ignored.
    AddCustomer({.name = "Ada", .recNum = bank});

    for (const CName& name : {CName(), CName(-1), CName(99), CName(CAccnt(bank))})
    {
        EXPECT_FALSE(name.IsValid());
        EXPECT_STREQ(name.GetName(), "");
        EXPECT_STREQ(name.GetEmail(), "");
        EXPECT_EQ(name.GetType(), NameType::None);
    }
}

TEST_F(Lists, AChangeStaysPrivateUntilItIsWrittenUnderTheLock)
{
    const int mill = AddVendor({.name = "Mill", .phone = "1"});
    CName editor(mill, FeatureType::Edit);
    editor.SetTel1("2", {});
    // The copy has its own pending change: its "3" must not reach the editor, which writes "2" in
    // the end.
    CName copy = editor;
    copy.SetTel1("3", {});
    // A number of 22 digits is refused with a negative result, and the pending "2" stays as it
    // was.
    EXPECT_LT(editor.SetTel1(std::string(22, '9').c_str(), {}), 0);

    // While another user holds the lock, both taking it and writing must fail, and a fresh element
    // still reads the stored "1".
    LockAsOtherUser(ElementLock(CName::kList, mill), "Bo");
    EXPECT_FALSE(editor.AcquireWriteLock(nullptr));
    EXPECT_FALSE(editor.WriteToDisk(kWriteAndNotify));
    EXPECT_STREQ(CName(mill).GetTel1(), "1");

    UnlockAsOtherUser(ElementLock(CName::kList, mill));
    ASSERT_TRUE(editor.AcquireWriteLock(nullptr));
    EXPECT_TRUE(editor.WriteToDisk(kWriteAndNotify));
    editor.ReleaseWriteLock();
    EXPECT_STREQ(CName(mill).GetTel1(), "2");
}

TEST_F(Lists, NoticesTellANewRecordFromAChangedAndADeletedOne)
{
    // Must exist before the first save, since the notice of the new record is the first line
    // expected.
    Heard heard;
    CName mill(SaveNewInList(NameRecord{.name = "Mill", .type = NameType::Vendor}));
    EditInList<NameRecord>(mill.GetRecNum(), [](NameRecord& name) { name.phone = "1"; });
    EditInList<NameRecord>(mill.GetRecNum(), [](NameRecord& name) { name.name = "Forge"; });
    // Made inactive, and active again: the second flag says so.
    EditInList<NameRecord>(mill.GetRecNum(), [](NameRecord& name) { name.hidden = true; });
    EditInList<NameRecord>(mill.GetRecNum(), [](NameRecord& name) { name.hidden = false; });
    EXPECT_TRUE(EdListDoDelete(GetNameListPtr(), kVendorsView, mill, false, DeleteState::Merged));

    // Five saves give one line each, and the deletion gives two: message 0 with both views 0, then
    // message 1, both with the element marked. "moved" appears for the new record and the rename,
    // but not for the phone number.
    EXPECT_THAT(heard.lines, ElementsAre("0 Mill 1022 moved", "0 Mill 0022", "0 Forge 0022 moved", "0 Forge 0122",
                                         "0 Forge 0122", "0 Forge 0000 marked", "1 Forge 0000 marked"));
    EXPECT_FALSE(mill.IsValid());
}

// Totals come from counts that storing keeps, and names from where storing put them: both must agree with the records
// after every kind of change.
TEST_F(Lists, TotalsAndNamesFollowEveryKindOfChange)
{
    // Compares the counted totals with the length of a real walk, for each view with and without
    // hidden records. EdListGetTot takes no hide setting, so it is held against the full walk.
    const auto expectAsWalked = [] {
        for (const EdListView view : {kWholeList, kCustomersView, kVendorsView, kEmployeesView})
        {
            for (const HideType hide : {HideType::ShowAll, HideType::SkipHidden})
                EXPECT_EQ(EdListViewIter(GetNameListPtr(), view, hide).GetTotal(),
                          static_cast<int>(NamesIn(view, hide).size()))
                    << "view " << view << ", hide " << static_cast<int>(hide);
            EXPECT_EQ(EdListGetTot(GetNameListPtr(), view), static_cast<int>(NamesIn(view, HideType::ShowAll).size()));
        }
    };
    const int ada = AddCustomer({.name = "Ada"});
    const int mill = AddVendor({.name = "Mill", .hidden = true});
    AddCustomer({.name = "Roof", .parent = ada});
    expectAsWalked();

    // Made before the edit and not refreshed, yet it must give the new name afterwards.
    const CName shown(mill);
    // One edit changes name, hiding and type together, so the record must leave the counts of one
    // view and enter those of another.
    EditInList<NameRecord>(mill, [](NameRecord& name) {
        name.name = "Forge";
        name.hidden = false;
        name.type = NameType::Employee;
    });
    EditInList<NameRecord>(ada, [](NameRecord& name) { name.hidden = true; });
    expectAsWalked();
    EXPECT_STREQ(shown.GetName(), "Forge");
    EXPECT_EQ(EdListViewIter(GetNameListPtr(), kEmployeesView, HideType::SkipHidden).GetTotal(), 1);

    DeleteFromList(EdListTypeType::Names, mill);
    AddVendor({.name = ""});
    expectAsWalked();
    EXPECT_EQ(EdListViewIter(GetNameListPtr(), kEmployeesView, HideType::ShowAll).GetTotal(), 0);
    ClearLists();
    expectAsWalked();
}

TEST_F(Lists, AnExportableIdFindsItsRecordUntilTheRecordGoes)
{
    const int call = AddToDo({.name = "Call"});
    const int write = AddToDo({.name = "Write", .hidden = true});
    SetExportableId(EdListTypeType::ToDos, call, 0x8000FFFF, 1);
    // Starts at -1 so that the 0 expected for a miss is seen to be written by the lookup.
    const auto found = [](ULONG exportableId, bool includeHidden) {
        int recNum = -1;
        CAbstractEdListElement::ExportableIDToRecNum(GetToDoListPtr(), exportableId, recNum, includeHidden);
        return recNum;
    };
    EXPECT_EQ(found(0x8000FFFF, false), call);
    ULONG written = 0;
    EXPECT_TRUE(CToDo(write).GetExportableID(written).Succeeded());
    EXPECT_EQ(found(written, true), write);
    EXPECT_EQ(found(written, false), 0);
    EditInList<ToDoRecord>(call, [](ToDoRecord& todo) { todo.name = "Ring"; });
    EXPECT_EQ(found(0x8000FFFF, false), call);
    DeleteFromList(EdListTypeType::ToDos, call);
    EXPECT_EQ(found(0x8000FFFF, true), 0);
}

TEST_F(Lists, ALentElementHasItsListsClassAndIsOwedUntilItComesBack)
{
    const int call = AddToDo({.name = "Call"});
    LentElement element = BorrowElement(GetToDoListPtr(), call);
    EXPECT_NE(dynamic_cast<CToDo*>(element.Get()), nullptr);
    // The element is still on loan here, and the audit reports it as its one entry.
    EXPECT_THAT(Audit(), SizeIs(1));

    ULONG exportableId = 0;
    element->GetExportableID(exportableId);
    int recNum = 0;
    CAbstractEdListElement::ExportableIDToRecNum(GetToDoListPtr(), exportableId, recNum, true);
    EXPECT_EQ(recNum, call);
}

TEST_F(Lists, ACompanyFileGivesHierarchiesAndRejectsALooseReference)
{
    LoadCompanyText(R"({"accounts": [{"name": "Cash", "type": "bank", "balance": "10.50"},
                                     {"name": "Till", "parent": 1, "type": "bank", "balance": 2}],
                        "names": [{"name": "Mill", "type": "vendor", "address": "1 Weir\n\nAlder"}]})");

    // Till names record 1, Cash, as its parent, so the total of Cash takes in both: 10.50 given as
    // text and 2 given as a number make 1250 cents.
    EXPECT_EQ(CAccnt(1).GetTotalEndingBal(), BalType::FromCents(1250));
    const CName mill(1);
    // The empty line inside the address keeps its place, and a line past the end reads as empty.
    EXPECT_THAT((std::vector{mill.GetAddr(0), mill.GetAddr(1), mill.GetAddr(2), mill.GetAddr(3)}),
                ElementsAre("1 Weir", "", "Alder", ""));
    // Terms 7 is not in the text, so the reference leads nowhere and the load is refused.
    EXPECT_THROW(LoadCompanyText(R"({"names": [{"name": "A", "type": "vendor", "terms": 7}]})"), CompanyFileError);
    EXPECT_THROW(LoadCompanyText(R"({"sites": [{"name": "A", "recNum": 2000000000}]})"), CompanyFileError);
}

} // namespace
