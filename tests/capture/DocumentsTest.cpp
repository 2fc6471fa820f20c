#include "standin/control/Documents.h"
#include "platform/host/DocumentsLib/AttachmentRecord.h"
#include "standin/control/Company.h"
#include "standin/control/Tracking.h"
#include "standin/control/Transactions.h"
#include "tessara/capture.h"
#include "tests/capture/CaptureCompany.h"
#include "tests/support/FaultSweep.h"

namespace {

constexpr const char* kAttached = "{\"NativeResponse\":{\"Success\":\"Successful\",\"ErrorCode\":\"0\"}}\n";

// The path goes into the JSON as it stands, so callers escape it twice: "C:\\\\a.pdf" in C++ is
// C:\\a.pdf in the request and C:\a.pdf once it is read.
std::string AddDoc(const std::string& target, const std::string& path)
{
    std::string request = R"({"AttachDoc":{"AttachTo":")" + target + R"(","DocPath":")" + path + R"("}})";
    return Take(SNSAddDoc(request.data()));
}

// The id and type are written without quotes, so they arrive as JSON numbers. DocPath stands
// beside Txns, not inside it.
std::string Attach(const std::string& id, const std::string& type, const std::string& path)
{
    std::string request = R"({"Txns":{"Id":)" + id + R"(,"TxnType":)" + type + R"(},"DocPath":")" + path + R"("})";
    return Take(SNSAttachDocToTxn(request.data()));
}

std::string Code(const std::string& reply)
{
    // The text searched for is 13 characters long, so at + 13 is the first character of the code;
    // the code ends at the next quote, which gives "10" as well as "4".
    const std::size_t at = reply.find("\"ErrorCode\":\"");
    return at == std::string::npos ? "none" : reply.substr(at + 13, reply.find('"', at + 13) - at - 13);
}

ULONG AddBill(const CaptureCompany& company)
{
    return AddTransaction({.type = TViewType::Bill,
                           .date = {2024, 3, 12},
                           .name = company.cafe,
                           .account = company.payable,
                           .amount = BalType::FromCents(4250)});
}

using CaptureDocuments = HostTest;

TEST_F(CaptureDocuments, AnAddedDocumentIsStoredAndOnlyItsOwnListIsShownAgain)
{
    OpenCaptureCompany();
    struct Case
    {
        const char* target;
        std::size_t docCentre, attachDialog;
    };
    // The first target reloads the full list, the second the attach dialog's list and the third
    // neither, yet all three store the document.
    for (const Case& each : {Case{"docCenter", 1, 0}, Case{"attachCenter", 0, 1}, Case{"scanner", 0, 0}})
    {
        // Counts from the row before would otherwise be added to this one's.
        ClearJournal();
        const std::size_t before = AllDocuments().size();
        EXPECT_EQ(AddDoc(each.target, "C:\\\\Scans\\\\a.pdf"), kAttached) << each.target;
        EXPECT_EQ(AllDocuments().size(), before + 1);
        EXPECT_EQ(CallCount("DocCenterDataProvider::GetAllDocs"), each.docCentre) << each.target;
        EXPECT_EQ(CallCount("DocCenterDataProvider::GetAttachDialogDocs"), each.attachDialog) << each.target;
        EXPECT_EQ(LastCallTo("SNSTxnWorker::addDoc"), (Texts{"C:\\Scans\\a.pdf", each.target}));
    }
    EXPECT_THAT(UsageEvents(), IsEmpty());
}

TEST_F(CaptureDocuments, AnAddWithoutAPathOrTargetIsRefusedUnasked)
{
    OpenCaptureCompany();
    EXPECT_EQ(Code(AddDoc("docCenter", "")), "1");
    EXPECT_EQ(Code(AddDoc("", "C:\\\\a.pdf")), "1");
    EXPECT_EQ(CallCount("SNSTxnWorker::addDoc"), 0u);
    // A missing DocPath makes the request unreadable, code 4, whereas an empty one is read and
    // then refused with code 1.
    std::string noPath = R"({"AttachDoc":{"AttachTo":"docCenter"}})";
    EXPECT_EQ(Code(Take(SNSAddDoc(noPath.data()))), "4");

    Fail("SNSTxnWorker::addDoc");
    EXPECT_EQ(Code(AddDoc("docCenter", "C:\\\\a.pdf")), "2");
    // Without this the plain failure, code 2, would still be set beside the exception that has to
    // give code 3.
    ClearFaults();
    Fail("SNSTxnWorker::addDoc", Fault::Exception);
    EXPECT_EQ(Code(AddDoc("docCenter", "C:\\\\a.pdf")), "3");
    EXPECT_EQ(CallCount("DocCenterDataProvider::GetAllDocs"), 0u);
}

// Once the document is stored, the add has happened: a failed refresh is only logged, or a retry would store it twice.
TEST_F(CaptureDocuments, ARefreshThatThrowsAfterTheDocumentWasStoredStillSucceeds)
{
    OpenCaptureCompany();
    Fail("DocCenterDataProvider::GetAllDocs", Fault::Exception);
    EXPECT_EQ(AddDoc("docCenter", "C:\\\\a.pdf"), kAttached);
    EXPECT_EQ(AllDocuments().size(), 1u);
    EXPECT_THAT(Logged(), Contains(HasSubstr("Exception while refreshing")));
}

TEST_F(CaptureDocuments, AnAttachedDocumentJoinsTheTransactionsDocuments)
{
    const CaptureCompany company = OpenCaptureCompany();
    const ULONG bill = AddBill(company);
    AddDoc("docCenter", "C:\\\\Scans\\\\bill.pdf");
    EXPECT_EQ(Attach(std::to_string(bill), "0", "C:\\\\Scans\\\\bill.pdf"), kAttached);

    // A transaction's documents are found by three values together: the entity kind, the
    // transaction type and the id.
    const auto documents = DocumentsOf({kTransactionEntityKind, static_cast<short>(TViewType::Bill), LONG(bill)});
    ASSERT_THAT(documents, SizeIs(1));
    EXPECT_EQ(FindDocument(documents.front())->fileName, "bill.pdf");
    EXPECT_THAT(InboxDocuments(), IsEmpty());
    EXPECT_THAT(UsageTexts(242), ElementsAre("VezaRavUvove ::  Attach document - Success"));
    // This export takes the path itself and no JSON, so the backslashes are escaped for C++ alone.
    // The next call names a bill that does not exist and gets false.
    EXPECT_TRUE(SNSAttachDocToBill(LONG(bill), "C:\\Scans\\other.pdf"));
    EXPECT_FALSE(SNSAttachDocToBill(LONG(bill) + 100, "C:\\Scans\\other.pdf"));
}

TEST_F(CaptureDocuments, TheAttachChecksAndTheLibrarysAnswers)
{
    const CaptureCompany company = OpenCaptureCompany();
    const std::string bill = std::to_string(AddBill(company));
    struct Case
    {
        std::string id, type, path, code;
        std::size_t libraryCalls;
    };
    // The last two columns are the expected code and the number of library calls. Type 3 is
    // refused before the library is asked, but -1 is let through, even with an empty path, which
    // the library then fails with code 2. 4294967295 is not readable as a type, hence code 4. Type
    // 1 with a bill's id finds nothing, as does id 999, and both give code 10.
    const Case cases[] = {
        {bill, "3", "C:\\\\a.pdf", "1", 0},
        {"0", "0", "C:\\\\a.pdf", "1", 0},
        {bill, "0", "", "1", 0},
        {bill, "4294967295", "x", "4", 0},
        {bill, "-1", "", "2", 1},
        {"999", "0", "C:\\\\a.pdf", "10", 1},
        {bill, "-1", "C:\\\\a.pdf", "0", 1},
        {bill, "1", "C:\\\\a.pdf", "10", 1},
    };
    for (const Case& each : cases)
    {
        // This empties the call counts but not the usage events, so the check after the loop still
        // sees the failure of the fifth row and the success of the seventh.
        ClearJournal();
        EXPECT_EQ(Code(Attach(each.id, each.type, each.path)), each.code) << each.id << " " << each.type;
        EXPECT_EQ(CallCount("SNSTxnWorker::attachDocToTxn"), each.libraryCalls) << each.id << " " << each.type;
    }
    // Not found sends no event; the other failures do.
    EXPECT_THAT(UsageTexts(242), ElementsAre("VezaRavUvove ::  Attach document - Failure",
                                             "VezaRavUvove ::  Attach document - Success"));
    std::string pathInside = R"({"Txns":{"Id":1,"TxnType":0,"DocPath":"a"}})";
    EXPECT_EQ(Code(Take(SNSAttachDocToTxn(pathInside.data()))), "4");
    Fail("SNSTxnWorker::attachDocToTxn", Fault::Exception);
    EXPECT_EQ(Code(Attach(bill, "0", "a")), "3");
}

void Arrange()
{
    const CaptureCompany company = OpenCaptureCompany();
    AddBill(company);
}

FAULT_SWEEP(CaptureDocuments,
            {.name = "AddToDocCentre", .arrange = Arrange, .act = [] { AddDoc("docCenter", "C:\\\\a.pdf"); }},
            {.name = "AddToAttachDialog", .arrange = Arrange, .act = [] { AddDoc("attachCenter", "C:\\\\a.pdf"); }},
            {.name = "Attach", .arrange = Arrange, .act = [] {
                 // The id that Arrange got for its bill is not passed on, so the calls below write
                 // it out as 1.
                 AddDoc("docCenter", "C:\\\\a.pdf");
                 Attach("1", "0", "C:\\\\a.pdf");
                 SNSAttachDocToBill(1, "C:\\b.pdf");
             }});

} // namespace
