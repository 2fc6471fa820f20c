/*
 * Checks how vendors go from the host's name list into the wizard's two vendor lists and back. The
 * loads filter the names and fill each row's text and number fields; the updates find the vendor
 * by the row's record number and write to it under the host's locks. One list carries the choice
 * of who gets a 1099, the other the tax details. A list id changes when its vendor is saved, so
 * tests compare it with one worked out from the entry as it stands.
 */
#include "standin/control/Calls.h"
#include "standin/control/Locks.h"
#include "tests/payroll/wizard1099/Wizard1099Fixture.h"

#include <gmock/gmock.h>

#include <cstdio>

namespace {

using namespace wizard1099_test;
using testing::Each;
using testing::ElementsAre;
using testing::StartsWith;
using Vendors1099 = WizardCompany;

// As the host's list id: the exportable id in hexadecimal, and the time stamp.
std::string ListIdOf(int recNum)
{
    const EdListEntry& entry = ListStore::Of(EdListTypeType::Names).At(recNum);
    // Eight hex digits, a dash, up to 11 characters for a signed 32-bit number and the ending null
    // make 21, so 32 is enough.
    char text[32];
    std::snprintf(text, sizeof text, "%X-%d", static_cast<unsigned>(entry.exportableId),
                  static_cast<int>(entry.timeStamp));
    return text;
}

std::shared_ptr<Managed1099Item> Item(int recNum, std::map<std::string, std::wstring, std::less<>> texts = {},
                                      std::map<std::string, double, std::less<>> numbers = {})
{
    return std::make_shared<Managed1099Item>(
        Managed1099Item{.recNum = recNum, .texts = std::move(texts), .numbers = std::move(numbers)});
}

// Acme East falls out as a sub-vendor and Carver as a customer, while birch is listed already and
// is not added twice. The 1099 list lacks birch because it is not marked.
TEST_F(Vendors1099, TheLoadsTakeTopLevelVendorsOnceAndThe1099LoadOnlyThoseMarked)
{
    AddVendor({.name = "Acme East", .parent = acme});
    AddCustomer({.name = "Carver"});
    The<Forms1099>().paidVendors = {acme};
    The<Forms1099>().accountsUsedToPay[acme] = "Rent, Contract Labour";
    Wizard().vendors->Add(Item(birch)); // already listed

    Call<MorvVendorCollection>("RegisterForMorvVendorLoadCommand", Wizard().vendors);
    Call<Morv1099VendorCollection>("RegisterForMorv1099VendorLoadCommand", Wizard().vendors1099);

    EXPECT_THAT(RecNums(Wizard().vendors), ElementsAre(birch, acme));
    const auto& choice = *Wizard().vendors->items[1];
    EXPECT_EQ(Text(choice, "Name"), "Acme");
    EXPECT_EQ(Number(choice, "Is1099"), 1);
    EXPECT_EQ(Number(choice, "IsActive"), 1);
    EXPECT_EQ(Number(choice, "IsVendorPaid"), 1);
    EXPECT_EQ(Text(choice, "Accounts"), "Rent, Contract Labour");
    EXPECT_EQ(Text(choice, "ListID"), ListIdOf(acme));
    // An absolute value, as the check above takes its id from the same entry. These eight hex
    // digits are the whole id before the dash.
    EXPECT_EQ(Text(choice, "ListID").substr(0, 8), "80000001");

    ASSERT_THAT(RecNums(Wizard().vendors1099), ElementsAre(acme));
    const auto& details = *Wizard().vendors1099->items[0];
    EXPECT_EQ(Text(details, "TaxID"), "12-3456789");
    EXPECT_EQ(Text(details, "CompanyName"), "Acme Ltd");
    EXPECT_EQ(Text(details, "MiddleName"), "B");
    // The address is a single text split at its line breaks: acme has three lines, so Address5 is
    // empty.
    EXPECT_EQ(Text(details, "Address2"), "Suite 2");
    EXPECT_EQ(Text(details, "Address5"), "");
    EXPECT_EQ(Text(details, "Phone"), "555-0100");
}

TEST_F(Vendors1099, AUserWhoMayNotSeeTheVendorListLoadsNone)
{
    DenyList(EdListTypeType::Names, kVendorsView, ListAction::Report);
    Call<MorvVendorCollection>("RegisterForMorvVendorLoadCommand", Wizard().vendors);
    Call<Morv1099VendorCollection>("RegisterForMorv1099VendorLoadCommand", Wizard().vendors1099);
    EXPECT_TRUE(Wizard().vendors->items.empty());
    EXPECT_TRUE(Wizard().vendors1099->items.empty());
}

TEST_F(Vendors1099, TheListIdFollowsEachSaveOfTheVendor)
{
    // Taken before the edit, because the save moves the time stamp that forms the second half of
    // the id.
    const std::string before = ListIdOf(acme);
    EditInList<NameRecord>(acme, [](NameRecord& vendor) { vendor.phone = "555-0199"; });
    Call<MorvVendorCollection>("RegisterForMorvVendorLoadCommand", Wizard().vendors);
    EXPECT_NE(Text(*Wizard().vendors->items[0], "ListID"), before);
    EXPECT_EQ(Text(*Wizard().vendors->items[0], "ListID"), ListIdOf(acme));
}

// An exportable id of 0 is an id like any other; only one that cannot be read leaves the list id empty.
TEST_F(Vendors1099, TheListIdIsEmptyOnlyWhenTheExportableIdCannotBeRead)
{
    SetExportableId(EdListTypeType::Names, acme, 0, 1);
    const auto ofAcme = [&](const std::shared_ptr<Managed1099Items>& items) {
        for (const auto& item : items->items)
            if (item->recNum == acme)
                return Text(*item, "ListID");
        // Keeps a vendor that is not listed apart from one whose list id is empty.
        return std::string("<absent>");
    };
    const auto load = [&] {
        // The vendor load passes over names already listed, so without clearing, a row with the
        // earlier id would stay.
        Wizard().vendors->Clear();
        Wizard().vendors1099->Clear();
        Call<MorvVendorCollection>("RegisterForMorvVendorLoadCommand", Wizard().vendors);
        Call<Morv1099VendorCollection>("RegisterForMorv1099VendorLoadCommand", Wizard().vendors1099);
        return std::vector<std::string>{ofAcme(Wizard().vendors), ofAcme(Wizard().vendors1099)};
    };
    EXPECT_THAT(load(), ElementsAre(ListIdOf(acme), ListIdOf(acme)));
    EXPECT_THAT(load(), Each(StartsWith("0-")));
    // From here on both loads fail to read the id, yet the rows still appear.
    Fail("CAbstractEdListElement::GetExportableID");
    EXPECT_THAT(load(), ElementsAre("", ""));
}

TEST_F(Vendors1099, SavingTheFlagsWritesEachVendorAndPassesOverOnesThatAreGoneOrHeld)
{
    const int cedar = AddVendor({.name = "Cedar"});
    LockAsOtherUser(ElementLock(EdListTypeType::Names, birch), "Bea");
    // The new mark on cedar, which comes after the held birch and the unknown 4242, shows that the
    // save went on past them.
    for (const int recNum : {acme, birch, 4242, cedar})
        Wizard().vendors->Add(Item(recNum, {}, {{"Is1099", recNum == cedar}}));

    Call<MorvVendorCollection>("RegisterForMorvVendorUpdateCommand", Wizard().vendors);

    EXPECT_FALSE(InList<NameRecord>(acme).is1099);
    EXPECT_FALSE(InList<NameRecord>(birch).is1099);
    EXPECT_TRUE(InList<NameRecord>(cedar).is1099);
    EXPECT_TRUE(HeldLocks().empty());
}

TEST_F(Vendors1099, SavingTaxDetailsCutsEachTextToItsField)
{
    const std::wstring longName(50, L'N');
    Wizard().vendors1099->Add(Item(acme, {{"Name", longName},
                                          {"TaxID", L"98-7654321"},
                                          {"CompanyName", L"Acme Holdings"},
                                          {"FirstName", L"Anna"},
                                          {"MiddleName", L"Beatrice"},
                                          {"LastName", L"Cole"},
                                          {"Address1", L"9 Side St"},
                                          {"Address3", L"Verona"},
                                          {"Phone", L"555-0111"}}));

    Call<Morv1099VendorCollection>("RegisterForMorv1099VendorUpdateCommand", Wizard().vendors1099);

    const NameRecord& saved = InList<NameRecord>(acme);
    EXPECT_EQ(saved.name, std::string(41, 'N'));
    EXPECT_EQ(saved.taxId, "98-7654321");
    EXPECT_EQ(saved.companyName, "Acme Holdings");
    // Five characters are kept, and 41 of the 50 in the name.
    EXPECT_EQ(saved.middleInitial, "Beatr");
    // Five address fields are joined by four line breaks. Those not given stay as empty lines, so
    // Verona remains the third.
    EXPECT_EQ(saved.address, "9 Side St\n\nVerona\n\n");
    EXPECT_EQ(saved.phone, "555-0111");
}

TEST_F(Vendors1099, AVendorWhoseListCannotBeLockedIsNotSaved)
{
    // The whole list is held here, not one vendor. The row asks for a mark that birch lacks, so an
    // unchanged flag means nothing was written.
    LockAsOtherUser(ListLock(EdListTypeType::Names), "Bea");
    Wizard().vendors->Add(Item(birch, {}, {{"Is1099", 1}}));
    Call<MorvVendorCollection>("RegisterForMorvVendorUpdateCommand", Wizard().vendors);
    EXPECT_FALSE(InList<NameRecord>(birch).is1099);
}

} // namespace
