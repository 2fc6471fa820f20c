#include "standin/control/Transactions.h"
#include "platform/host/DocumentsLib/AttachmentRecord.h"
#include "standin/control/Capture.h"
#include "standin/control/Company.h"
#include "standin/control/Documents.h"
#include "standin/control/Tracking.h"
#include "standin/control/Windows.h"
#include "tessara/capture.h"
#include "tests/capture/CaptureCompany.h"
#include "tests/support/FaultSweep.h"

namespace {

std::string Create(const Receipt& receipt)
{
    std::string request = CreateRequest(receipt);
    return Take(SNSCreateNewTxn(request.data()));
}

std::string Open(const std::string& id, const std::string& type)
{
    std::string request = R"({"Txns":{"Id":)" + id + R"(,"TxnType":)" + type + "}}";
    return Take(SNSOpenTxn(request.data()));
}

std::string Answer(const std::string& id, const char* success, const char* code)
{
    return "{\"NativeResponse\":{" + (id.empty() ? std::string() : "\"Id\":\"" + id + "\",") + "\"Success\":\"" +
           success + "\",\"ErrorCode\":\"" + code + "\"}}\n";
}

using CaptureTransactions = HostTest;

TEST_F(CaptureTransactions, AReceiptBecomesABillWithItsDocument)
{
    const CaptureCompany company = OpenCaptureCompany();
    const std::string reply = Create(GoodReceipt(company));

    ASSERT_EQ(AllTransactions().size(), 1u);
    const auto& [key, bill] = *AllTransactions().begin();
    EXPECT_EQ(reply, Answer(std::to_string(key.first), "Successful", "0"));
    EXPECT_EQ(bill->type, TViewType::Bill);
    EXPECT_EQ(bill->name, company.cafe);
    EXPECT_EQ(bill->amount, BalType::FromCents(4250));
    EXPECT_EQ(bill->date, DateType32(2024, 3, 12));
    EXPECT_EQ(bill->dueDate, DateType32(2024, 4, 11)); // the vendor's 30 days
    EXPECT_EQ(bill->account, company.checking);
    EXPECT_EQ(bill->number, "R-17");
    ASSERT_THAT(bill->lines, SizeIs(1));
    EXPECT_EQ(bill->lines[0].account, company.supplies);
    EXPECT_EQ(bill->lines[0].name, company.roof);
    EXPECT_EQ(bill->lines[0].classId, company.east);
    EXPECT_EQ(bill->lines[0].amount, BalType::FromCents(4250));

    const auto documents = DocumentsOf({kTransactionEntityKind, static_cast<short>(TViewType::Bill), LONG(key.first)});
    ASSERT_THAT(documents, SizeIs(1));
    EXPECT_EQ(FindDocument(documents.front())->fileName, "lunch.pdf");
    EXPECT_THAT(UsageTexts(242), ElementsAre("VezaRavUvove ::  Create New Txn - Success",
                                             "VezaRavUvove :: Attach Doc to New Txn - Success"));
}

TEST_F(CaptureTransactions, TheCreditCardIsReadOnlyWhenNoBankAccountIsGiven)
{
    const CaptureCompany company = OpenCaptureCompany();
    Receipt receipt = GoodReceipt(company);
    receipt.omit = {"CreditCardAccounts"};
    EXPECT_THAT(Create(receipt), HasSubstr("\"ErrorCode\":\"0\""));

    receipt.bank = "-1";
    EXPECT_EQ(Create(receipt), Answer("-1", "Failed", "4"));
    receipt.omit.clear();
    receipt.card = std::to_string(company.visa);
    receipt.type = "2";
    EXPECT_THAT(Create(receipt), HasSubstr("\"ErrorCode\":\"0\""));
    EXPECT_EQ(FindTransaction(2, TViewType::CreditCardCharge)->account, company.visa);
}

TEST_F(CaptureTransactions, AReceiptThatFailsTheChecksIsRefusedWithoutAnId)
{
    const CaptureCompany company = OpenCaptureCompany();
    const auto refused = [&](auto change) {
        Receipt receipt = GoodReceipt(company);
        change(receipt);
        return Create(receipt);
    };
    EXPECT_EQ(refused([](Receipt& r) { r.type = "3"; }), Answer("", "Failed", "1"));
    EXPECT_EQ(refused([](Receipt& r) { r.chart = "0"; }), Answer("", "Failed", "1"));
    EXPECT_EQ(refused([](Receipt& r) { r.docPath = ""; }), Answer("", "Failed", "1"));
    EXPECT_EQ(refused([](Receipt& r) { r.vendor = ""; }), Answer("", "Failed", "1"));
    EXPECT_EQ(refused([](Receipt& r) { r.month = "13"; }), Answer("", "Failed", "1"));
    EXPECT_EQ(refused([](Receipt& r) { r.month = "257"; }), Answer("", "Failed", "1"));
    EXPECT_EQ(refused([](Receipt& r) { r.cents = "150"; }), Answer("", "Failed", "1"));
    EXPECT_EQ(CallCount("SNSTxnWorker::createNewTxn"), 0u);

    // Kind -1 asks the library whatever the receipt holds, and it has no kind to make.
    EXPECT_EQ(refused([](Receipt& r) {
                  r.type = "-1";
                  r.vendor = "";
              }),
              Answer("-1", "Failed", "8"));
    EXPECT_THAT(AllTransactions(), IsEmpty());
}

TEST_F(CaptureTransactions, TheLibrarysFailuresEachHaveTheirCode)
{
    const CaptureCompany company = OpenCaptureCompany();
    Receipt unknown = GoodReceipt(company);
    unknown.vendor = "Nobody";
    EXPECT_EQ(Create(unknown), Answer("-1", "Failed", "9"));

    // A success without a usable id is a failure.
    Script("SNSTxnWorker::createNewTxn", 0, {0});
    EXPECT_EQ(Create(GoodReceipt(company)), Answer("-1", "Failed", "2"));
    ClearFaults();
    Script("SNSTxnWorker::createNewTxn", Util::Status::kNotSet);
    EXPECT_EQ(Create(GoodReceipt(company)), Answer("-1", "Failed", "8"));
    EXPECT_THAT(UsageTexts(242), ElementsAre("VezaRavUvove ::  Create New Txn - Failure"));
}

TEST_F(CaptureTransactions, ATransactionMadeButNotAttachedStaysAndSaysSo)
{
    const CaptureCompany company = OpenCaptureCompany();
    Fail("SNSTxnWorker::attachDocToTxn");
    EXPECT_EQ(Create(GoodReceipt(company)), Answer("-1", "Failed", "6"));
    EXPECT_THAT(AllTransactions(), SizeIs(1));
    EXPECT_THAT(UsageTexts(242), ElementsAre("VezaRavUvove ::  Create New Txn - Success",
                                             "VezaRavUvove :: Attach Doc to New Txn - Failure"));
    ClearFaults();
    Script("SNSTxnWorker::attachDocToTxn", Util::Status::kNotFound);
    EXPECT_EQ(Create(GoodReceipt(company)), Answer("-1", "Failed", "10"));
}

// After the transaction exists, an exception must not read as a failed creation, or the window makes it again.
TEST_F(CaptureTransactions, AnExceptionAfterTheTransactionWasMadeIsAFailedAttach)
{
    const CaptureCompany company = OpenCaptureCompany();
    Fail("SNSTxnWorker::attachDocToTxn", Fault::Exception);
    EXPECT_EQ(Create(GoodReceipt(company)), Answer("-1", "Failed", "6"));
    EXPECT_THAT(UsageTexts(242), ElementsAre("VezaRavUvove ::  Create New Txn - Success",
                                             "VezaRavUvove :: Attach Doc to New Txn - Failure"));

    // Before it exists, an exception is one.
    ClearFaults();
    Fail("SNSTxnWorker::createNewTxn", Fault::Exception);
    EXPECT_EQ(Create(GoodReceipt(company)), Answer("-1", "Failed", "3"));
    EXPECT_THAT(AllTransactions(), SizeIs(1));
}

TEST_F(CaptureTransactions, AnOpenedTransactionsFormIsOpen)
{
    const CaptureCompany company = OpenCaptureCompany();
    Create(GoodReceipt(company));
    EXPECT_EQ(Open("1", "0"), Answer("", "Successful", "0"));
    EXPECT_EQ(The<CaptureState>().opened, (std::vector<std::pair<ULONG, TViewType>>{{1, TViewType::Bill}}));
    EXPECT_EQ(Open("2", "0"), Answer("", "Failed", "10"));
    EXPECT_EQ(Open("1", "3"), Answer("", "Failed", "1"));
    EXPECT_EQ(Open("0", "0"), Answer("", "Failed", "1"));
    Fail("SNSTxnWorker::openTxnEdit");
    EXPECT_EQ(Open("1", "-1"), Answer("", "Failed", "2"));
    ClearFaults();
    Fail("SNSTxnWorker::openTxnEdit", Fault::Exception);
    EXPECT_EQ(Open("1", "0"), Answer("", "Failed", "3"));
}

TEST_F(CaptureTransactions, TheBillFormIsGivenTheWholeRequest)
{
    OpenCaptureCompany();
    std::string bill = R"({"Vendor":"Caf)"
                       "\xE9"
                       R"("})";
    EXPECT_EQ(Take(SNSLaunchPrefilledEnterBillsWindow(bill.data())), "{\"Success\":\"Successful\"}\n");
    EXPECT_EQ(LastCallTo("EditTransWithArgs"), (Texts{"9", "173", "UploadBillParams=" + bill + ";"}));

    std::string notJson = "Vendor";
    EXPECT_EQ(Take(SNSLaunchPrefilledEnterBillsWindow(notJson.data())),
              "{\"Success\":\"Failed\",\"ErrorCode\":\"4\"}\n");
    Fail("EditTransWithArgs");
    EXPECT_EQ(Take(SNSLaunchPrefilledEnterBillsWindow(bill.data())), "{\"Success\":\"Failed\",\"ErrorCode\":\"2\"}\n");
    EXPECT_EQ(CallCount("EditTransWithArgs"), 2u);
}

void Arrange()
{
    OpenCaptureCompany();
}

FAULT_SWEEP(CaptureTransactions,
            {.name = "Create",
             .arrange = Arrange,
             .act =
                 [] {
                     CaptureCompany company{.checking = 1, .supplies = 4, .roof = 4, .east = 1};
                     Create(GoodReceipt(company));
                 }},
            {.name = "Open", .arrange = Arrange, .act = [] { Open("1", "0"); }},
            {.name = "BillForm", .arrange = Arrange, .act = [] {
                 std::string bill = "{}";
                 Take(SNSLaunchPrefilledEnterBillsWindow(bill.data()));
             }});

} // namespace
