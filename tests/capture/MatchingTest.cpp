/*
 * Tests how a receipt is matched with purchases already in the company, singly or in a batch, and
 * how due dates are worked out for a batch of documents. AddPurchase puts a purchase in the
 * company, Match and Batch turn receipts into requests and return the freed reply, and the tests
 * read that reply either as exact text or as a tree. GoodReceipt supplies a receipt for 42.50
 * dated 12 March 2024, so purchases of 4250 cents near that day are its candidates. The journal
 * and the usage events show what reached the library and what was reported.
 */
#include "src/foundation/Json.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/Tracking.h"
#include "standin/control/Transactions.h"
#include "tessara/capture.h"
#include "tests/capture/CaptureCompany.h"
#include "tests/support/FaultSweep.h"

namespace {

using boost::property_tree::ptree;

// The request is a local string because the export takes a writable char*, and it lives until the
// reply has been taken.
std::string Match(const Receipt& receipt)
{
    std::string request = MatchRequest(receipt);
    return Take(SNSGetMatchingTxns(request.data()));
}

// The default key is spelled as the export reads it; "ReceiptsList" is answered with code 4, as a
// test below shows.
std::string Batch(const std::vector<Receipt>& receipts, const std::string& key = "RecieptsList")
{
    std::string request = "{\"" + key + "\":[";
    // The comma depends on comparing addresses with the first element, so the loop must go by
    // reference; with copies, even the first receipt would get a comma. With no receipts the loop
    // does not run, front() is not called, and the list is [].
    for (const Receipt& receipt : receipts)
        request += (&receipt == &receipts.front() ? "" : ",") + MatchRequest(receipt);
    request += "]}";
    return Take(SNSGetMatchingTxnsForBatch(request.data()));
}

// The account is the one owed for a bill or credit and the paying one for a check or charge. The
// number R-9 differs from the receipt's R-17, so the matches below do not rest on the reference
// number. The single line carries the job that the replies list.
ULONG AddPurchase(const CaptureCompany& company, TViewType type, DateType32 date, std::int64_t cents, int account)
{
    return AddTransaction({.type = type,
                           .date = date,
                           .dueDate = {2024, 4, 11},
                           .number = "R-9",
                           .name = company.cafe,
                           .account = account,
                           .amount = BalType::FromCents(cents),
                           .terms = company.net30,
                           .lines = {{.name = company.roof, .account = company.supplies, .classId = company.east}}});
}

using CaptureMatching = HostTest;

TEST_F(CaptureMatching, ABillOfTheVendorAndAmountNearTheDateMatches)
{
    const CaptureCompany company = OpenCaptureCompany();
    const ULONG sameDay = AddPurchase(company, TViewType::Bill, {2024, 3, 12}, 4250, company.payable);
    // Six days from the receipt's date still matches, with match code 2 where the same day gets 1;
    // the bill of the 20th, eight days away, does not.
    const ULONG nearBy = AddPurchase(company, TViewType::Bill, {2024, 3, 18}, 4250, company.payable);
    AddPurchase(company, TViewType::Bill, {2024, 3, 20}, 4250, company.payable);   // beyond the window
    AddPurchase(company, TViewType::Bill, {2024, 3, 12}, 4251, company.payable);   // another amount
    AddPurchase(company, TViewType::Check, {2024, 3, 12}, 4250, company.checking); // another kind

    Receipt receipt = GoodReceipt(company);
    // Only the unaccented letters change case here; the bytes for the accented ones stay as they
    // are in kCafe.
    receipt.vendor = "CAF\xE9 LUMI\xE8RE";
    // The inner quotes make Writer::Number send the dollars as JSON text instead of a number,
    // which must match just as well.
    receipt.dollars = "\"42\"";
    // The whole reply is compared, which also fixes the order: the bill of the same day comes
    // before the one six days later. The amount loses its last zero, so 4250 cents read 42.5, and
    // the due date is the one stored with the bill.
    EXPECT_EQ(
        Match(receipt),
        "{\"MatchedTxnsData\":{\"Txns\":[{\"Id\":\"" + std::to_string(sameDay) +
            "\",\"MatchCode\":\"1\",\"TxnType\":\"0\",\"Date\":{\"Day\":\"12\",\"Month\":\"3\",\"Year\":\"2024\"},"
            "\"User\":{\"Id\":\"1\",\"Type\":\"1\",\"Name\":\"Caf\xE9 Lumi\xE8re\"},\"Amount\":{\"Amount\":\"42."
            "5\"},\"RefNum\":{\"RefNum\":\"R-9\"},\"DueDate\":{\"Day\":\"11\",\"Month\":\"4\",\"Year\":\"2024\"},"
            "\"Terms\":\"Net 30\"},{\"Id\":\"" +
            std::to_string(nearBy) +
            "\",\"MatchCode\":\"2\",\"TxnType\":\"0\",\"Date\":{\"Day\":\"18\",\"Month\":\"3\",\"Year\":\"2024\"},"
            "\"User\":{\"Id\":\"1\",\"Type\":\"1\",\"Name\":\"Caf\xE9 Lumi\xE8re\"},\"Amount\":{\"Amount\":\"42."
            "5\"},\"RefNum\":{\"RefNum\":\"R-9\"},\"DueDate\":{\"Day\":\"11\",\"Month\":\"4\",\"Year\":\"2024\"},"
            "\"Terms\":\"Net 30\"}],\"DocId\":\"DOC-1\",\"Success\":\"Successful\",\"ErrorCode\":\"0\"}}\n");
    EXPECT_THAT(UsageTexts(242), ElementsAre("VezaRavUvove ::  MatchTxn - Success : Match/s found"));
}

// The matching index, made by the first look-up, is made again once the bill exists.
TEST_F(CaptureMatching, ABillMadeOfAReceiptIsFoundByTheNextMatch)
{
    const CaptureCompany company = OpenCaptureCompany();
    const Receipt receipt = GoodReceipt(company);
    // This look-up has to come before the bill is made, since it is what builds the index that
    // must later be renewed.
    EXPECT_THAT(Match(receipt), HasSubstr("\"Txns\":\"[]\""));
    std::string create = CreateRequest(receipt);
    const ptree made = ReadJson(Take(SNSCreateNewTxn(create.data())));
    const std::string id = made.get<std::string>("NativeResponse.Id");
    // An id of -1 is how a failed creation answers, so there would be nothing to look for below.
    ASSERT_NE(id, "-1");

    const ptree matched = ReadJson(Match(receipt));
    ASSERT_EQ(matched.get_child("MatchedTxnsData.Txns").size(), 1u);
    EXPECT_EQ(matched.get_child("MatchedTxnsData.Txns").front().second.get<std::string>("Id"), id);
}

// The window reads the amount as the double it was, to the last of its seventeen digits.
TEST_F(CaptureMatching, AnAmountIsWrittenWithSeventeenSignificantDigits)
{
    const CaptureCompany company = OpenCaptureCompany();
    struct Case
    {
        std::int64_t cents;
        const char* written;
    };
    // 19.99 has no exact binary form, and seventeen digits show the nearest double,
    // 19.989999999999998. 100 and 12.5 are exact and get no trailing zeros. The bills of earlier
    // rounds stay in the company, but their amounts differ, so they do not match again.
    for (const Case& each : {Case{1999, "19.989999999999998"}, Case{10000, "100"}, Case{1250, "12.5"}})
    {
        AddPurchase(company, TViewType::Bill, {2024, 3, 12}, each.cents, company.payable);
        Receipt receipt = GoodReceipt(company);
        // Division and remainder split the amount as the request wants it: 1999 gives 19 and 99,
        // 10000 gives 100 and 0.
        receipt.dollars = std::to_string(each.cents / 100);
        receipt.cents = std::to_string(each.cents % 100);
        EXPECT_THAT(Match(receipt), HasSubstr(std::string("\"Amount\":{\"Amount\":\"") + each.written + "\"}"))
            << each.cents;
    }
}

TEST_F(CaptureMatching, ChecksAndChargesShowTheirLinesAndPayingAccount)
{
    const CaptureCompany company = OpenCaptureCompany();
    AddPurchase(company, TViewType::Check, {2024, 3, 12}, 4250, company.checking);
    AddPurchase(company, TViewType::CreditCardCharge, {2024, 3, 12}, 4250, company.visa);
    // This check has no lines, so its list of jobs must come out empty. Its date, a day later than
    // the others, puts it last.
    AddTransaction({.type = TViewType::Check,
                    .date = {2024, 3, 13},
                    .name = company.cafe,
                    .account = company.checking,
                    .amount = BalType::FromCents(4250)});
    Receipt receipt = GoodReceipt(company);
    // With no kind asked for, checks and charges are both candidates, and each is shown with its
    // accounts instead of an amount.
    receipt.type = "-1";
    const ptree reply = ReadJson(Match(receipt));
    std::vector<std::string> shown;
    for (const auto& [_, candidate] : reply.get_child("MatchedTxnsData.Txns"))
    {
        EXPECT_EQ(candidate.count("Amount"), 0u);
        // One string per candidate: kind, bank account, card account and jobs. Reading TargJobIds
        // as a string gives the node's own text, which is empty for a real array, so a "[]"
        // written as text would show up; the first child then gives the job's id.
        shown.push_back(
            candidate.get<std::string>("TxnType") + ":" + candidate.get<std::string>("BanksAccounts.Id") + "/" +
            candidate.get<std::string>("CreditCardAccounts.Id") + " jobs " + candidate.get<std::string>("TargJobIds") +
            (candidate.get_child("TargJobIds").empty() ? "" : candidate.get_child("TargJobIds").front().second.data()));
    }
    // The account slot that does not apply holds -1: a check fills the bank's and a charge the
    // card's.
    EXPECT_THAT(shown, ElementsAre("1:" + std::to_string(company.checking) + "/-1 jobs 4",
                                   "2:-1/" + std::to_string(company.visa) + " jobs 4",
                                   "1:" + std::to_string(company.checking) + "/-1 jobs "));
}

// A purchase may have been entered as another kind than the receipt asks to become: what is owed matches bills and
// vendor credits, what was paid matches checks and charges, the kind asked for first; a receipt naming no kind matches
// all four, one naming an unknown kind none. What is shown follows the kind asked for, not the candidate's: a request
// for no kind shows a bill's account as it shows a charge's.
TEST_F(CaptureMatching, AReceiptMatchesTheKindsThatGoWithItsOwnTheKindAskedForFirst)
{
    const CaptureCompany company = OpenCaptureCompany();
    const ULONG bill = AddPurchase(company, TViewType::Bill, {2024, 3, 12}, 4250, company.payable);
    const ULONG credit = AddPurchase(company, TViewType::VendorCredit, {2024, 3, 13}, 4250, company.payable);
    const ULONG check = AddPurchase(company, TViewType::Check, {2024, 3, 12}, 4250, company.checking);
    const ULONG charge = AddPurchase(company, TViewType::CreditCardCharge, {2024, 3, 14}, 4250, company.visa);
    // The expected strings have two forms. A candidate with an Amount ends in "owed"; one without
    // ends in its bank and card accounts. The bill and the credit need both forms, because a
    // request of type -1 shows their payable account in the card slot.
    const std::string owedBill = std::to_string(bill) + ":0 owed";
    const std::string owedCredit = std::to_string(credit) + ":3 owed";
    const std::string paidByCheck = std::to_string(check) + ":1 " + std::to_string(company.checking) + "/-1";
    const std::string paidByCard = std::to_string(charge) + ":2 -1/" + std::to_string(company.visa);
    const std::string billShown = std::to_string(bill) + ":0 -1/" + std::to_string(company.payable);
    const std::string creditShown = std::to_string(credit) + ":3 -1/" + std::to_string(company.payable);
    struct Case
    {
        const char* type;
        std::vector<std::string> shown;
    };
    // The kind asked for outranks the date: type 3 puts the credit of the 13th before the bill of
    // the 12th, and type 2 the charge of the 14th before the check of the 12th. With -1 no kind
    // comes first, so the two purchases of the 12th lead, followed by those of the 13th and the
    // 14th.
    for (const Case& each : {Case{"0", {owedBill, owedCredit}}, Case{"3", {owedCredit, owedBill}},
                             Case{"1", {paidByCheck, paidByCard}}, Case{"2", {paidByCard, paidByCheck}},
                             Case{"-1", {billShown, paidByCheck, creditShown, paidByCard}}, Case{"5", {}}})
    {
        Receipt receipt = GoodReceipt(company);
        receipt.type = each.type;
        const ptree reply = ReadJson(Match(receipt));
        std::vector<std::string> shown;
        for (const auto& [_, candidate] : reply.get_child("MatchedTxnsData.Txns"))
            shown.push_back(candidate.get<std::string>("Id") + ":" + candidate.get<std::string>("TxnType") + " " +
                            (candidate.count("Amount") ? "owed"
                                                       : candidate.get<std::string>("BanksAccounts.Id") + "/" +
                                                             candidate.get<std::string>("CreditCardAccounts.Id")));
        EXPECT_EQ(shown, each.shown) << "asked for " << each.type;
    }
}

// A check may be written to any of the company's names; each match says what kind of name it is.
TEST_F(CaptureMatching, EachMatchCarriesTheKindOfItsName)
{
    const CaptureCompany company = OpenCaptureCompany();
    const int employee = AddEmployee({.name = "In\xEAs Duarte"});
    const int other = AddOtherName({.name = "Parking Meter"});
    struct Case
    {
        int name;
        std::string vendor;
        const char* type;
    };
    // The expected name types are 0 for a customer, 1 for a vendor, 2 for an employee and 3 for
    // another name. All four checks have the same date and amount, so the name alone tells which
    // one a receipt means.
    for (const Case& each : {Case{company.ada, "Ada", "0"}, Case{company.bolts, "Bolt & Nut", "1"},
                             Case{employee, "In\xEAs Duarte", "2"}, Case{other, "Parking Meter", "3"}})
    {
        const ULONG check = AddTransaction({.type = TViewType::Check,
                                            .date = {2024, 3, 12},
                                            .name = each.name,
                                            .account = company.checking,
                                            .amount = BalType::FromCents(1999)});
        Receipt receipt = GoodReceipt(company);
        receipt.vendor = each.vendor;
        receipt.dollars = "19";
        receipt.cents = "99";
        receipt.type = "1";
        // The text begins at the check's own id and ends at the name, so the type is tested
        // together with the match it belongs to.
        EXPECT_THAT(Match(receipt),
                    HasSubstr("{\"Id\":\"" + std::to_string(check) +
                              "\",\"MatchCode\":\"1\",\"TxnType\":\"1\",\"Date\":{\"Day\":\"12\",\"Month\":\"3\","
                              "\"Year\":\"2024\"},\"User\":{\"Id\":\"" +
                              std::to_string(each.name) + "\",\"Type\":\"" + each.type + "\",\"Name\":\"" +
                              each.vendor + "\"}"))
            << each.vendor;
    }
}

// The library gets each receipt whole, in the order of its members; the further id, which no request carries, is
// none, as is the memo of a match and all but the name and date of a document.
TEST_F(CaptureMatching, TheLibraryGetsTheReceiptWholeWithNoFurtherId)
{
    const CaptureCompany company = OpenCaptureCompany();
    const std::string checking = std::to_string(company.checking);
    const std::string supplies = std::to_string(company.supplies);
    const std::string east = std::to_string(company.east);
    const std::string roof = std::to_string(company.roof);

    std::string create = CreateRequest(GoodReceipt(company));
    Take(SNSCreateNewTxn(create.data()));
    // Dollars and cents arrive as one amount, 42.5, and the three date fields as 2024-03-12. The
    // class comes before the job here, although the request writes the job first.
    EXPECT_EQ(LastCallTo("SNSTxnWorker::createNewTxn"),
              (Texts{kCafe, "42.5", "2024-03-12", checking, supplies, east, roof, "-1", "R-17", "Lunch", "0"}));
    Match(GoodReceipt(company));
    EXPECT_EQ(LastCallTo("SNSTxnWorker::matchTxns"),
              (Texts{kCafe, "42.5", "2024-03-12", checking, supplies, east, roof, "-1", "R-17", "", "0"}));
    std::string documents =
        R"({"DocumentList":[{"Vendors":{"Name":"Bolt & Nut"},"Date":{"Year":2024,"Month":3,"Day":12},"DocId":"A"}]})";
    Take(SNSGetBatchDataForDocuments(documents.data()));
    // A document brings only a name and a date, so the amount and type arrive as 0, the ids as -1
    // and the two texts as empty.
    EXPECT_EQ(LastCallTo("SNSTxnWorker::getDueDateForTxn"),
              (Texts{"Bolt & Nut", "0", "2024-03-12", "-1", "-1", "-1", "-1", "-1", "", "", "0"}));
}

TEST_F(CaptureMatching, NoMatchRefusalsAndFailures)
{
    const CaptureCompany company = OpenCaptureCompany();
    EXPECT_EQ(Match(GoodReceipt(company)), "{\"MatchedTxnsData\":{\"Txns\":\"[]\",\"DocId\":\"DOC-1\",\"Success\":"
                                           "\"Successful\",\"ErrorCode\":\"0\"}}\n");
    EXPECT_THAT(Logged(), Contains(HasSubstr("getMatchingTxnsPtree::succeded with 0 matches")));
    Receipt nobody = GoodReceipt(company);
    // A receipt without a vendor is read but refused with code 1, and that reply has no DocId,
    // unlike the one for a failed library call.
    nobody.vendor = "";
    EXPECT_EQ(Match(nobody), "{\"MatchedTxnsData\":{\"Txns\":\"[]\",\"Success\":\"Failed\",\"ErrorCode\":\"1\"}}\n");
    Receipt fraction = GoodReceipt(company);
    // Dollars must be a whole number, because the cents travel in a field of their own; 12.5 makes
    // the request unreadable, code 4.
    fraction.dollars = "12.5";
    EXPECT_THAT(Match(fraction), HasSubstr("\"ErrorCode\":\"4\""));
    Fail("SNSTxnWorker::matchTxns");
    EXPECT_EQ(Match(GoodReceipt(company)), "{\"MatchedTxnsData\":{\"Txns\":\"[]\",\"DocId\":\"DOC-1\",\"Success\":"
                                           "\"Failed\",\"ErrorCode\":\"2\"}}\n");
    // Four requests were made and two events came: the refusals with codes 1 and 4 send none.
    EXPECT_THAT(UsageTexts(242), ElementsAre("VezaRavUvove ::  MatchTxn - Success : No Match found",
                                             "VezaRavUvove ::  MatchTxn - Failure"));
}

// The candidates are already under "Txns" when the event fails: the reply starts again rather than giving "Txns" both
// a value and children, which could not be written.
TEST_F(CaptureMatching, AnExceptionAfterTheCandidatesWereWrittenGivesAWritableReply)
{
    const CaptureCompany company = OpenCaptureCompany();
    AddPurchase(company, TViewType::Bill, {2024, 3, 12}, 4250, company.payable);
    // The fault strikes when the usage event is sent, after the library has already found the
    // bill.
    Fail("Tracking_FunctionsInterface::GetUsageTracker", Fault::Exception);
    EXPECT_EQ(Match(GoodReceipt(company)), "{\"MatchedTxnsData\":{\"Txns\":\"[]\",\"DocId\":\"DOC-1\",\"Success\":"
                                           "\"Failed\",\"ErrorCode\":\"3\"}}\n");
}

TEST_F(CaptureMatching, ABatchAnswersEachReceiptInItsPlace)
{
    const CaptureCompany company = OpenCaptureCompany();
    AddPurchase(company, TViewType::Bill, {2024, 3, 12}, 4250, company.payable);
    Receipt noJobs = GoodReceipt(company);
    // Leaving out the whole key makes this one receipt unreadable; an id of -1 would instead be
    // read as no job.
    noJobs.omit = {"Jobs"};
    const ptree reply = ReadJson(Batch({GoodReceipt(company), noJobs, GoodReceipt(company)}));
    EXPECT_EQ(reply.get<std::string>("Success"), "Successful");
    std::vector<std::string> codes;
    // The size counts a node's children, so a list given as the text "[]" counts as 0.
    for (const auto& [_, each] : reply.get_child("MatchedTxnsListData"))
        codes.push_back(each.get<std::string>("ErrorCode") + " " + each.get<std::string>("DocId") + " " +
                        std::to_string(each.get_child("Txns").size()));
    // The unreadable receipt keeps its place with code 4 and a DocId of 0, and the receipt after
    // it is still matched. The batch as a whole remains a success.
    EXPECT_THAT(codes, ElementsAre("0 DOC-1 1", "4 0 0", "0 DOC-1 1"));

    // An empty batch succeeds and gives "", since a property tree writes a node without children
    // as an empty string; the failed batch below gives the text "[]".
    EXPECT_EQ(Batch({}), "{\"MatchedTxnsListData\":\"\",\"Success\":\"Successful\",\"ErrorCode\":\"0\"}\n");
    EXPECT_EQ(Batch({GoodReceipt(company)}, "ReceiptsList"),
              "{\"MatchedTxnsListData\":\"[]\",\"Success\":\"Failed\",\"ErrorCode\":\"4\"}\n");
}

TEST_F(CaptureMatching, ABatchOfDocumentsGetsTheirDueDates)
{
    OpenCaptureCompany();
    // The four documents take four different ways. A has terms of 30 days, so 12 March becomes 11
    // April. B has no terms and gets the company's delay of 14 days, so 26 March. C has an empty
    // name and is refused with code 1, without a due date or DocId. D lacks its date, which makes
    // it unreadable: code 4 and a DocId of 0.
    std::string request = std::string(R"({"DocumentList":[{"Vendors":{"Name":")") + kCafe +
                          R"("},"Date":{"Year":2024,"Month":3,"Day":12},"DocId":"A"},)"
                          R"({"Vendors":{"Name":"Bolt & Nut"},"Date":{"Year":2024,"Month":3,"Day":12},"DocId":"B"},)"
                          R"({"Vendors":{"Name":""},"Date":{"Year":2024,"Month":3,"Day":12},"DocId":"C"},)"
                          R"({"Vendors":{"Name":"X"},"DocId":"D"}]})";
    EXPECT_EQ(Take(SNSGetBatchDataForDocuments(request.data())),
              "{\"BatchDocDataList\":[{\"DueDate\":{\"Day\":\"11\",\"Month\":\"4\",\"Year\":\"2024\"},\"DocId\":\"A\","
              "\"Success\":\"Successful\",\"ErrorCode\":\"0\"},{\"DueDate\":{\"Day\":\"26\",\"Month\":\"3\",\"Year\":"
              "\"2024\"},\"DocId\":\"B\",\"Success\":\"Successful\",\"ErrorCode\":\"0\"},{\"Success\":\"Failed\","
              "\"ErrorCode\":\"1\"},{\"DueDate\":\"\",\"DocId\":\"0\",\"Success\":\"Failed\",\"ErrorCode\":\"4\"}],"
              "\"Success\":\"Successful\",\"ErrorCode\":\"0\"}\n");
    // The library call is made to answer 0, and that still counts as a success: the document keeps
    // its DocId and gets an empty due date.
    Script("SNSTxnWorker::getDueDateForTxn", 0);
    std::string one =
        R"({"DocumentList":[{"Vendors":{"Name":"X"},"Date":{"Year":2024,"Month":3,"Day":12},"DocId":"E"}]})";
    EXPECT_THAT(Take(SNSGetBatchDataForDocuments(one.data())),
                HasSubstr("{\"DueDate\":\"\",\"DocId\":\"E\",\"Success\":\"Successful\""));
}

void Arrange()
{
    const CaptureCompany company = OpenCaptureCompany();
    AddPurchase(company, TViewType::Bill, {2024, 3, 12}, 4250, company.payable);
}

// The sweep's actions do not receive the company that Arrange opened, so its ids are written out.
// They follow the order in OpenCaptureCompany: supplies is the fourth account, and roof the fourth
// name after two vendors and a customer. A change of that order has to be made here too.
const CaptureCompany kSwept{.checking = 1, .supplies = 4, .roof = 4, .east = 1};

FAULT_SWEEP(
    CaptureMatching, {.name = "One", .arrange = Arrange, .act = [] { Match(GoodReceipt(kSwept)); }},
    {.name = "Batch",
     .arrange = Arrange,
     .act =
         [] {
             Batch({GoodReceipt(kSwept), GoodReceipt(kSwept)});
         }},
    {.name = "Documents", .arrange = Arrange, .act = [] {
         // The company has no vendor called A, so the sweep runs the due date request with a name
         // that is not on its lists.
         std::string request =
             R"({"DocumentList":[{"Vendors":{"Name":"A"},"Date":{"Year":2024,"Month":3,"Day":12},"DocId":"A"}]})";
         Take(SNSGetBatchDataForDocuments(request.data()));
     }});

} // namespace
