/*
 * Tests what the JSON exports have in common, whatever their task: how an unreadable request is
 * answered, which forms of a number are accepted, how accented text travels, and how a reply ends
 * or fails to be made. Requests go straight to the exports, and the journal of library calls shows
 * whether a request got past the reading stage.
 */
#include "standin/control/Company.h"
#include "tessara/capture.h"
#include "tests/capture/CaptureCompany.h"

namespace {

using CaptureFrame = HostTest;

struct UnreadableCase
{
    const char* name;
    char* (*answer)(char*);
    const char* reply;
};

// Each row holds the entire reply, because the envelopes differ: two batch exports have no outer
// object, lists fail as the text "[]", and SNSCreateNewTxn adds an id of -1.
const UnreadableCase kUnreadable[] = {
    {"SNSAddDoc", SNSAddDoc, "{\"NativeResponse\":{\"Success\":\"Failed\",\"ErrorCode\":\"4\"}}\n"},
    {"SNSAttachDocToTxn", SNSAttachDocToTxn, "{\"NativeResponse\":{\"Success\":\"Failed\",\"ErrorCode\":\"4\"}}\n"},
    {"SNSOpenTxn", SNSOpenTxn, "{\"NativeResponse\":{\"Success\":\"Failed\",\"ErrorCode\":\"4\"}}\n"},
    {"SNSCreateNewTxn", SNSCreateNewTxn,
     "{\"NativeResponse\":{\"Id\":\"-1\",\"Success\":\"Failed\",\"ErrorCode\":\"4\"}}\n"},
    {"SNSLaunchPrefilledEnterBillsWindow", SNSLaunchPrefilledEnterBillsWindow,
     "{\"Success\":\"Failed\",\"ErrorCode\":\"4\"}\n"},
    {"SNSGetMatchingTxns", SNSGetMatchingTxns,
     "{\"MatchedTxnsData\":{\"Txns\":\"[]\",\"Success\":\"Failed\",\"ErrorCode\":\"4\"}}\n"},
    {"SNSGetMatchingTxnsForBatch", SNSGetMatchingTxnsForBatch,
     "{\"MatchedTxnsListData\":\"[]\",\"Success\":\"Failed\",\"ErrorCode\":\"4\"}\n"},
    {"SNSGetBatchDataForDocuments", SNSGetBatchDataForDocuments,
     "{\"BatchDocDataList\":\"[]\",\"Success\":\"Failed\",\"ErrorCode\":\"4\"}\n"},
};

// A null request is as unreadable as an empty one or one that is not JSON; the library is never asked.
TEST_F(CaptureFrame, EveryJsonExportAnswersAnUnreadableRequestWithCodeFour)
{
    OpenCompany();
    char empty[] = "", notJson[] = "{\"AttachDoc\":", words[] = "receipt";
    // The cast gives the list one element type: the arrays decay to char*, and a bare nullptr
    // would not agree with them.
    for (const UnreadableCase& each : kUnreadable)
        for (char* request : {static_cast<char*>(nullptr), empty, notJson, words})
            EXPECT_EQ(Take(each.answer(request)), each.reply) << each.name << " of " << (request ? request : "null");
    EXPECT_THAT(CallOrder({"SNSTxnWorker::", "EditTransWithArgs"}), IsEmpty());
}

TEST_F(CaptureFrame, ANumberMayBeWrittenAsDecimalTextButNothingElse)
{
    OpenCompany();
    std::string asText = R"({"Txns":{"Id":"12","TxnType":"0"}})";
    // Code 10 means that the number was read and the library found no such transaction; an
    // unreadable number gives 4.
    EXPECT_THAT(Take(SNSOpenTxn(asText.data())), HasSubstr("\"ErrorCode\":\"10\""));
    EXPECT_EQ(LastCallTo("SNSTxnWorker::openTxnEdit"), (Texts{"12", "0"}));

    for (std::string bad : {R"({"Txns":{"Id":"12a","TxnType":0}})", R"({"Txns":{"Id":12.5,"TxnType":0}})",
                            R"({"Txns":{"Id":true,"TxnType":0}})", R"({"Txns":{"Id":{},"TxnType":0}})"})
        EXPECT_THAT(Take(SNSOpenTxn(bad.data())), HasSubstr("\"ErrorCode\":\"4\"")) << bad;
    // The one call is that of the good request above, so none of the four bad ones reached the
    // library.
    EXPECT_EQ(CallCount("SNSTxnWorker::openTxnEdit"), 1u);
}

// Text comes and goes in the system code page, whatever it holds.
TEST_F(CaptureFrame, AnAccentedValueComesBackUnchanged)
{
    const CaptureCompany company = OpenCaptureCompany();
    Receipt receipt = GoodReceipt(company);
    receipt.docId = "Re\xE7u 1/2";
    std::string request = MatchRequest(receipt);
    const std::string reply = Take(SNSGetMatchingTxns(request.data()));
    // The slash comes back as \/, an escape that JSON allows and that reads as the same character.
    EXPECT_THAT(reply, HasSubstr("\"DocId\":\"Re\xE7u 1\\/2\""));
    EXPECT_EQ(LastCallTo("SNSTxnWorker::matchTxns").front(), kCafe);
}

// The reply's block is the one place where memory can run out; then there is no reply, and nothing is written.
TEST_F(CaptureFrame, NoBlockForTheReplyGivesNull)
{
    Fail("LocalAlloc");
    EXPECT_EQ(SNSGetUserControlError(), nullptr);
    EXPECT_EQ(SNSGetInitData(), nullptr);
}

TEST_F(CaptureFrame, EveryReplyEndsWithOneLineFeed)
{
    OpenCaptureCompany();
    for (const std::string& reply :
         {Take(SNSGetUserControlError()), Take(SNSGetClosingDate()), Take(SNSGetTermsData())})
    {
        // An empty reply would pass the next check: find gives npos, and size() - 1 wraps round to
        // the same value.
        ASSERT_FALSE(reply.empty());
        EXPECT_EQ(reply.find('\n'), reply.size() - 1) << reply;
    }
}

} // namespace
