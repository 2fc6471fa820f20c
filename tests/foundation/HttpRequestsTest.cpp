/*
 * Calls the HTTP exports while the managed methods behind them answer from a script, and checks
 * both directions: the arguments an export hands on, and the code, reply, status and headers that
 * come back. A test scripts the answer first, calls the export, then reads the recorded arguments
 * as text through CallsTo or LastCallTo. The closing sweep runs a sequence of these exports under
 * injected faults, with a company open because one of them writes a company preference.
 */
#include "platform/windows/Com.h"
#include "standin/control/Company.h"
#include "standin/control/Network.h"
#include "standin/control/Preferences.h"
#include "tessara/foundation.h"
#include "tests/support/FaultSweep.h"

namespace {

using HttpRequests = HostTest;

constexpr const char* kCall = "NetworkCalls::sendCommand";

TEST_F(HttpRequests, EachExportHandsItsTextsOnInOrderAndGivesTheManagedCode)
{
    Script(kCall, 7);
    Script("NetworkCalls::SendCommandForNextVersionEoC", -3);
    Script("NetworkCalls::UploadFileToAWSS3UsingPreSignedUrl", 12);
    Util::TString reply, status;
    std::string replyText, statusText;
    std::map<std::string, std::string> headers;

    // SendRequest takes no timeout, yet the managed call below records 100 as its last argument:
    // the export supplies that value itself. The \xE9 byte must arrive unchanged.
    EXPECT_EQ(SendRequest("https://a/\xE9", "{}", "H: 1", "POST", reply), 7);
    EXPECT_EQ(SendRequestWithTimeout("u", "", "h", "GET", 2500, reply), 7);
    EXPECT_EQ(SendRequestWithTimeoutAndGetHttpStausCode("u", "b", "h", "PUT", 30, reply, status), 7);
    EXPECT_EQ(SendRequestWithTimeoutAndGetHttpStatusCodeAndResponseHeaders("u", "b", "h", "DELETE", -1, replyText,
                                                                           headers, statusText),
              7);
    EXPECT_EQ(SendCommandForNextVersionEoC("one", "two", "three", reply), -3);
    EXPECT_EQ(UploadFileToAWSS3UsingPreSignedUrl("url", "file", "type", 4, 5, reply), 12);

    // Four exports end in the same managed method, so its calls are compared as one ordered list.
    // The variant with response headers passes one argument more, recorded as 0 here, and a
    // timeout of -1 goes through as it is.
    EXPECT_THAT(CallsTo(kCall),
                ElementsAre(ElementsAre("https://a/\xE9", "{}", "H: 1", "POST", "100"),
                            ElementsAre("u", "", "h", "GET", "2500"), ElementsAre("u", "b", "h", "PUT", "30"),
                            ElementsAre("u", "b", "h", "DELETE", "-1", "0")));
    // The export inserts 10 between its second and third text, so the managed order differs from
    // the caller's.
    EXPECT_THAT(LastCallTo("NetworkCalls::SendCommandForNextVersionEoC"), ElementsAre("one", "two", "10", "three"));
    EXPECT_THAT(LastCallTo("NetworkCalls::UploadFileToAWSS3UsingPreSignedUrl"),
                ElementsAre("url", "file", "type", "4", "5"));
}

TEST_F(HttpRequests, ANullReplyLeavesTheCallersTextAndAnEmptyOneEmptiesIt)
{
    // One answer fills both output texts, because the script lists it twice: first for the reply,
    // then for the status. Null means nothing was returned and "before" survives, while an empty
    // text is a real answer and overwrites it.
    struct Case
    {
        Value answer;
        const char* reply;
    };
    const Case cases[] = {{nullptr, "before"}, {"", ""}, {"{\"caf\xE9\": 1}", "{\"caf\xE9\": 1}"}};
    for (const auto& [answer, expected] : cases)
    {
        Script(kCall, 0, {answer, answer});
        Util::TString reply = "before", status = "before";
        std::string replyText = "before", statusText = "before";
        std::map<std::string, std::string> headers;

        SendRequestWithTimeoutAndGetHttpStausCode("u", "", "", "GET", 1, reply, status);
        SendRequestWithTimeoutAndGetHttpStatusCodeAndResponseHeaders("u", "", "", "GET", 1, replyText, headers,
                                                                     statusText);
        EXPECT_EQ(reply, expected) << answer.Text();
        EXPECT_EQ(status, expected) << answer.Text();
        EXPECT_EQ(replyText, expected) << answer.Text();
        EXPECT_EQ(statusText, expected) << answer.Text();
    }
}

TEST_F(HttpRequests, TheResponseHeadersAreTheManagedLayersToFill)
{
    // The entry already in the caller's map must survive the call: ETag is added beside Kept, and
    // the map is not cleared first.
    The<NetworkLayer>().responseHeaders = {{"ETag", "\"x\""}};
    std::map<std::string, std::string> headers{{"Kept", "yes"}};
    std::string reply, status;
    SendRequestWithTimeoutAndGetHttpStatusCodeAndResponseHeaders("u", "", "", "GET", 1, reply, headers, status);
    EXPECT_EQ(headers, (std::map<std::string, std::string>{{"ETag", "\"x\""}, {"Kept", "yes"}}));
    EXPECT_EQ(status, "200");
}

TEST_F(HttpRequests, TheDocumentServicesAttachmentIdIsKeptOnlyWithAReply)
{
    // The attachment id is stored as a company preference, so a company has to be open before the
    // export runs.
    OpenCompany();
    struct Case
    {
        Value reply, attachmentId;
        const char* kept; // null: nothing written
        const char* callersReply;
    };
    // The reply decides whether the id is written. A-1 comes without a reply and is dropped, A-2
    // comes with one and is kept. In the last row an empty reply still counts as a reply, so the
    // null id is stored as an empty text.
    const Case cases[] = {
        {nullptr, "A-1", nullptr, "before"},
        {"https://s3/put", "A-2", "A-2", "https://s3/put"},
        {"", nullptr, "", ""},
    };
    for (const auto& [reply, attachmentId, kept, callersReply] : cases)
    {
        // Set again for every row, so that finding "unset" afterwards proves this call wrote
        // nothing and an id from an earlier row cannot pass for a result.
        SetCompanyPreference("ATTACHMENT_IDX_ID", "unset");
        Script("NetworkCalls::FetchPreSignedUrlFromMorvDM", 5, {reply, attachmentId});
        Util::TString text = "before";
        EXPECT_EQ(FetchPreSignedUrlFromMorvDM("doc", "realm", 9, text), 5);
        EXPECT_EQ(text, callersReply);
        EXPECT_EQ(CompanyPreference("ATTACHMENT_IDX_ID"), kept ? kept : "unset") << reply.Text();
    }
    EXPECT_THAT(LastCallTo("NetworkCalls::FetchPreSignedUrlFromMorvDM"), ElementsAre("doc", "realm", "9"));
}

TEST_F(HttpRequests, ATextThatCannotBeConvertedIsThrownAsOutOfMemory)
{
    // The fault strikes while the request's texts are being converted to BSTRs, which happens
    // before the managed call is made.
    Fail("SysAllocStringLen", Fault::Status, 2);
    Util::TString reply = "before";
    try
    {
        SendRequest("u", "b", "h", "GET", reply);
        ADD_FAILURE() << "no exception";
    }
    catch (const _com_error& error)
    {
        EXPECT_EQ(error.Error(), E_OUTOFMEMORY);
    }
    // A failed conversion must stop the request altogether: no managed call is recorded and the
    // caller's reply keeps its old text.
    EXPECT_EQ(CallCount(kCall), 0u);
    EXPECT_EQ(reply, "before");
}

// Returned codes are ignored, since the sweep is about how the exports behave under faults and not
// about their answers.
void SendEveryRequest()
{
    Util::TString reply, status;
    std::string replyText, statusText;
    std::map<std::string, std::string> headers;
    SendRequest("u", "b", "h", "POST", reply);
    SendRequestWithTimeoutAndGetHttpStausCode("u", "b", "h", "PUT", 30, reply, status);
    SendRequestWithTimeoutAndGetHttpStatusCodeAndResponseHeaders("u", "b", "h", "GET", 1, replyText, headers,
                                                                 statusText);
    SendCommandForNextVersionEoC("one", "two", "three", reply);
    UploadFileToAWSS3UsingPreSignedUrl("url", "file", "type", 4, 5, reply);
    FetchPreSignedUrlFromMorvDM("doc", "realm", 9, reply);
}

// Exceptions are allowed to leave these exports, as the conversion test above shows with
// _com_error.
FAULT_SWEEP(HttpRequests, {.name = "EveryRequest", .arrange = OpenCompany, .act = SendEveryRequest, .mayThrow = true});

} // namespace
