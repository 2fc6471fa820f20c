/*
 * Checks the three calls the merge window makes about its master vendor: comparing the window's
 * text with the stored vendor, saving what differs, and judging a tax ID. The text is XML that
 * names the vendor by record number and holds just the fields the window wants looked at. Compare
 * answers true or false, while Save answers 0 or -1 and works under the vendor's lock, which must
 * be free again on every way out. The fixture stores one vendor, and tests read it back from the
 * list to see what was really written.
 */
#include "standin/control/CodePages.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"
#include "tessara/trackers.h"
#include "tests/support/FaultSweep.h"

namespace {

class MasterVendorDetails : public HostTest
{
protected:
    // Plumbing exists under two parents so that tests can tell a comparison by full path from one
    // by the last name alone.
    MasterVendorDetails()
    {
        OpenCompany();
        const int trades = AddVendorType({.name = "Trades"});
        plumbing = AddVendorType({.name = "Plumbing", .parent = trades});
        const int other = AddVendorType({.name = "Other"});
        otherPlumbing = AddVendorType({.name = "Plumbing", .parent = other});
        roofing = AddVendorType({.name = "Roofing", .parent = trades});
        acme = AddVendor({.name = "Acme",
                          .companyName = "Acme Ltd",
                          .phone = "555-0101",
                          .email = "ap@acme.example",
                          .address = "1 Main St\nSpringfield",
                          .taxId = "12-3456789",
                          .nameOnCheck = "Acme Sons",
                          .vendorType = plumbing});
    }

    // The window's text: the record number first, then the fields.
    std::string Details(const std::string& fields, int recNum = -2) const
    {
        // A default argument cannot name a member, so -2 stands for the fixture's vendor; other
        // numbers, such as -5 or 9999, go into the text as they are. The fields are pasted in
        // unescaped and so can be any markup.
        return "<Root><MasterVendorDetails><RecNum>" + std::to_string(recNum == -2 ? acme : recNum) + "</RecNum>" +
               fields + "</MasterVendorDetails></Root>";
    }

    // The call takes a writable buffer, so the text is passed by value and the caller's own stays
    // as it was.
    static bool Compare(std::string text) { return CompareMasterVendorInfo(text.data()); }
    static int Save(std::string text) { return SaveMasterVendorInfo(text.data()); }
    const NameRecord& Stored() const { return InList<NameRecord>(acme); }

    int plumbing = 0;
    int otherPlumbing = 0;
    int roofing = 0;
    int acme = 0;
};

TEST_F(MasterVendorDetails, EachFieldComparesExactlyWithWhatTheFileHolds)
{
    struct Case
    {
        const char* fields;
        bool same;
    };
    // Fields missing from the text are not compared, and unknown ones such as CompanyNam are
    // passed over. Element names ignore case but values do not. A vendor type is matched by its
    // last part, so Other:Plumbing equals the stored Trades:Plumbing. A field given twice is
    // compared both times: the second CompanyName makes the last case differ although the first
    // matches.
    const Case cases[] = {
        {"", true},
        {"<CompanyName>Acme Ltd</CompanyName><MainPhone>555-0101</MainPhone>", true},
        {"<companyname>Acme Ltd</companyname>", true},
        {"<CompanyName>acme ltd</CompanyName>", false},
        {"<NameOnCheck>Acme Sons</NameOnCheck><EmailID>other@acme.example</EmailID>", false},
        {"<BilledFrom>1 Main St\nSpringfield</BilledFrom><VendorTaxID>12-3456789</VendorTaxID>", true},
        {"<ShippedFrom>Dock 4</ShippedFrom>", false},
        {"<AccountNo></AccountNo>", true},
        {"<CompanyNam>Someone else</CompanyNam>", true},
        {"<SelectedComboItemVendorType>Trades:Plumbing</SelectedComboItemVendorType>", true},
        {"<SelectedComboItemVendorType>Other:Plumbing</SelectedComboItemVendorType>", true},
        {"<SelectedComboItemVendorType>Trades:Roofing</SelectedComboItemVendorType>", false},
        {"<SelectedComboItemVendorType></SelectedComboItemVendorType>", false},
        {"<CompanyName>Acme Ltd</CompanyName><CompanyName>Other</CompanyName>", false},
    };
    for (const Case& item : cases)
        EXPECT_EQ(Compare(Details(item.fields)), item.same) << item.fields;
}

TEST_F(MasterVendorDetails, ValuesTooLongForTheirFieldAreNeverEqualNorStored)
{
    // The stored name fills its field with 41 letters. The 42-letter text would equal it if it
    // were cut to fit, so the false below shows that length is judged before any cutting.
    EditInList<NameRecord>(acme, [](NameRecord& name) { name.companyName = std::string(41, 'c'); });
    EXPECT_TRUE(Compare(Details("<CompanyName>" + std::string(41, 'c') + "</CompanyName>")));
    EXPECT_FALSE(Compare(Details("<CompanyName>" + std::string(42, 'c') + "</CompanyName>")));

    // The overlong name is skipped without failing the save: the phone beside it is written and
    // the answer is still 0.
    EXPECT_EQ(Save(Details("<CompanyName>" + std::string(42, 'c') + "</CompanyName><MainPhone>555-0199</MainPhone>")),
              0);
    EXPECT_EQ(Stored().companyName, std::string(41, 'c'));
    EXPECT_EQ(Stored().phone, "555-0199");
    EXPECT_EQ(Save(Details("<SelectedComboItemVendorType>" + std::string(256, 'x') + "</SelectedComboItemVendorType>")),
              0);
    EXPECT_EQ(Stored().vendorType, plumbing);

    // The number is 16 characters long and is refused, not cut to a shorter one that might pass.
    std::string longTaxId = "12-3456789-12345";
    EXPECT_FALSE(ValidateTaxID(longTaxId.data(), acme));
}

TEST_F(MasterVendorDetails, TextsWithoutDetailsOrAVendorAreAnsweredWithoutTouchingIt)
{
    EXPECT_FALSE(CompareMasterVendorInfo(nullptr));
    EXPECT_EQ(SaveMasterVendorInfo(nullptr), -1);
    // Text that is not XML, has no details, lacks a record number or has a negative one is refused
    // quietly: false, -1 and nothing in the log. Only the failing parser call further down is
    // logged.
    for (const std::string& text :
         {std::string("<Other/>"), std::string("not xml"), std::string("<MasterVendorDetails/>"), Details("", -5)})
    {
        EXPECT_FALSE(Compare(text)) << text;
        EXPECT_EQ(Save(text), -1) << text;
    }
    EXPECT_THAT(LoggedErrors(), IsEmpty());

    // A vendor that is no longer there has nothing to differ from, and nothing to save into.
    EXPECT_TRUE(Compare(Details("<CompanyName>New</CompanyName>", 9999)));
    // For a missing vendor Compare says true while Save fails, so a true from Compare does not
    // prove that the vendor exists.
    EXPECT_EQ(Save(Details("<CompanyName>New</CompanyName>", 9999)), -1);

    Fail("IXMLDOMDocument2::getElementsByTagName");
    EXPECT_FALSE(Compare(Details("")));
    EXPECT_EQ(Save(Details("")), -1);
    EXPECT_THAT(LoggedErrors(),
                ElementsAre(HasSubstr("MergeVendorMgr::CompareMasterVendorInfo - Master vendor Info details not "
                                      "received from UI layer"),
                            HasSubstr("MergeVendorMgr::SaveMasterVendorInfo - Unable to load XML")));
}

TEST_F(MasterVendorDetails, TheSaveWritesOnlyWhatDiffersOnceUnderTheLock)
{
    EXPECT_EQ(Save(Details("<CompanyName>Acme Ltd</CompanyName><MainPhone>555-0199</MainPhone>"
                           "<SelectedComboItemVendorType>Trades:Roofing</SelectedComboItemVendorType>")),
              0);
    // The company name equals the stored one, so its setter is not called. The phone and the
    // vendor type both differ and still share a single write.
    EXPECT_EQ(CallCount("CName::SetCompanyName"), 0u);
    EXPECT_EQ(CallCount("CName::SetTel1"), 1u);
    EXPECT_EQ(CallCount("CAbstractEdListElement::WriteToDisk"), 1u);
    EXPECT_EQ(Stored().phone, "555-0199");
    EXPECT_EQ(Stored().vendorType, roofing);
    EXPECT_THAT(HeldLocks(), IsEmpty());

    // The same type name under another parent is no change; nor is a field of no known name.
    ClearJournal();
    // The call counts were cleared just above, so the zero below belongs to this save alone. The
    // answer is 0 as well: having nothing to write is a success.
    EXPECT_EQ(Save(Details("<SelectedComboItemVendorType>Other:Roofing</SelectedComboItemVendorType>"
                           "<MainPhon>1</MainPhon>")),
              0);
    EXPECT_EQ(CallCount("CAbstractEdListElement::WriteToDisk"), 0u);
    EXPECT_EQ(Stored().vendorType, roofing);
}

TEST_F(MasterVendorDetails, ARefusedLockOrAFailedWriteChangesNothing)
{
    // The setter count of zero shows that the lock is taken before the first change to the vendor.
    LockAsOtherUser(ElementLock(EdListTypeType::Names, acme), "Bo");
    EXPECT_EQ(Save(Details("<MainPhone>555-0199</MainPhone>")), -1);
    EXPECT_EQ(CallCount("CName::SetTel1"), 0u);
    // Without this the next save would fail at the lock and not reach the failing write.
    UnlockAsOtherUser(ElementLock(EdListTypeType::Names, acme));

    Fail("CAbstractEdListElement::WriteToDisk");
    EXPECT_EQ(Save(Details("<MainPhone>555-0199</MainPhone>")), -1);
    EXPECT_EQ(Stored().phone, "555-0101");
    EXPECT_THAT(HeldLocks(), IsEmpty());

    ClearFaults();
    // The exception is caught inside the save and comes out as -1. The lock is already held at
    // that point, which makes its release worth checking.
    Fail("CName::SetTel1", Fault::Exception);
    EXPECT_EQ(Save(Details("<MainPhone>555-0199</MainPhone>")), -1);
    EXPECT_THAT(HeldLocks(), IsEmpty());
    EXPECT_THAT(LoggedErrors(),
                ElementsAre(HasSubstr("SaveMasterVendorInfo - Exception while saving master vendor info"),
                            HasSubstr("SaveMasterVendorInfo - Unable to save master vendor info")));
}

// The window's text is in the system code page and is read in it: with the thread's set apart, what the system's holds
// is compared and stored unchanged.
TEST_F(MasterVendorDetails, TheTextIsReadInTheSystemCodePage)
{
    // In code page 1251 the bytes E9, E0 and E8 are Cyrillic letters, so text read through the
    // thread's page would turn into other characters.
    The<CodePages>().thread = 1251; // which holds none of these letters
    EditInList<NameRecord>(acme, [](NameRecord& name) { name.companyName = "Acm\xE9 S\xE0rl"; });
    EXPECT_TRUE(Compare(Details("<CompanyName>Acm\xE9 S\xE0rl</CompanyName>")));
    EXPECT_EQ(Save(Details("<NameOnCheck>Cr\xE8me Fr\xE8res</NameOnCheck>")), 0);
    EXPECT_EQ(Stored().nameOnCheck, "Cr\xE8me Fr\xE8res");
}

TEST_F(MasterVendorDetails, ATaxIdIsJudgedByTheHost)
{
    std::string sound = "98-7654321";
    std::string unsound = "98-76";
    EXPECT_TRUE(ValidateTaxID(sound.data(), acme));
    EXPECT_FALSE(ValidateTaxID(unsound.data(), acme));
    // A null text, a negative record number and a vendor that does not exist are each refused, the
    // last two even with a number that passes for the fixture's vendor.
    EXPECT_FALSE(ValidateTaxID(nullptr, acme));
    EXPECT_FALSE(ValidateTaxID(sound.data(), -1));
    EXPECT_FALSE(ValidateTaxID(sound.data(), 9999));
}

FAULT_SWEEP(MasterVendorDetails, {.name = "CompareAndSave",
                                  .arrange =
                                      [] {
                                          OpenCompany();
                                          AddVendorType({.name = "Trades"});
                                          // The first name added gets record number 1, which the
                                          // action below has written into its text because it
                                          // cannot reach the fixture's members.
                                          AddVendor({.name = "Acme", .phone = "1"});
                                      },
                                  .act =
                                      [] {
                                          // The phone and the vendor type both differ from the
                                          // stored vendor, so the save goes through the lock, the
                                          // setters and the write, and the sweep can make each of
                                          // them fail.
                                          std::string text =
                                              "<MasterVendorDetails><RecNum>1</RecNum><MainPhone>2</MainPhone>"
                                              "<SelectedComboItemVendorType>Trades"
                                              "</SelectedComboItemVendorType></MasterVendorDetails>";
                                          CompareMasterVendorInfo(text.data());
                                          SaveMasterVendorInfo(text.data());
                                          std::string taxId = "12-3456789";
                                          ValidateTaxID(taxId.data(), 1);
                                      }});

} // namespace
