#include "src/foundation/Json.h"
#include "src/payments/cards/SecStr.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Identity.h"
#include "standin/control/Preferences.h"
#include "standin/control/TlsServer.h"
#include "tessara/payments.h"
#include "tests/support/FaultSweep.h"

#include <chrono>
#include <cstring>
#include <new>

namespace {

using CardTokens = HostTest;
using boost::property_tree::ptree;

constexpr const char* kDefaultHost = "tokens.payments.morvane.com";
constexpr const char* kCard = "4111111111111111";
const wchar_t* const kCardBody = L"{\"card\":{\"number\":\"4111111111111111\",\"cvc\":\"737\"}}";
const wchar_t* const kJsonHeaders = L"Content-Type: application/json";

std::string Tokenise(const wchar_t* headers = kJsonHeaders, const wchar_t* body = kCardBody)
{
    return TakeBstr(GetCardBasedToken(const_cast<wchar_t*>(headers), const_cast<wchar_t*>(body)));
}

std::string Tokenise2(int authorise, const wchar_t* headers)
{
    return TakeBstr(GetCardBasedToken2(authorise, const_cast<wchar_t*>(headers), const_cast<wchar_t*>(kCardBody)));
}

// The header lines of a request, without the request line.
std::vector<std::string> HeaderLines(const TlsServer::Request& request)
{
    std::vector<std::string> lines;
    std::size_t start = request.head.find("\r\n");
    while (start != std::string::npos)
    {
        const std::size_t end = request.head.find("\r\n", start + 2);
        lines.push_back(request.head.substr(start + 2, end == std::string::npos ? end : end - start - 2));
        start = end;
    }
    return lines;
}

void ExpectNoCardOrSecretLogged()
{
    for (const auto& text : Logged())
    {
        EXPECT_THAT(text, Not(HasSubstr(kCard))) << text;
        EXPECT_THAT(text, Not(HasSubstr("secret-token"))) << text;
    }
}

TEST_F(CardTokens, AGoodReplyCarriesTheServersBodyAndRawHeaders)
{
    SetRemoteValue("MAS", "UseToken", "1");
    TlsServer server(kDefaultHost);
    server.Answer({.head = "HTTP/1.1 201 Created\r\nContent-Type: application/json\r\nX-Note: a \"quoted\" word\r\n",
                   .body = R"({"value":"tok_9","type":"card"})"});

    const std::string reply = Tokenise();

    const ptree parsed = ReadJson(reply);
    EXPECT_EQ(parsed.size(), 3u) << reply;
    EXPECT_EQ(parsed.get<std::string>("ResponseBody.value"), "tok_9");
    EXPECT_EQ(parsed.get<std::string>("ResponseError"), "");
    const std::string headers = parsed.get<std::string>("ResponseHeader");
    EXPECT_THAT(headers, StartsWith("HTTP/1.1 201 Created\r\n"));
    EXPECT_THAT(headers, HasSubstr("\r\nX-Note: a \"quoted\" word\r\n"));
    EXPECT_TRUE(headers.ends_with("\r\n\r\n"));
    EXPECT_THAT(reply, StartsWith(R"({"ResponseBody": {"value":"tok_9","type":"card"}, "ResponseError": "", )"))
        << "a JSON body stands as it came";

    const auto requests = server.Requests();
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_THAT(requests[0].head, StartsWith("POST /morvane/v4/tokens HTTP/1.1\r\n"));
    EXPECT_THAT(HeaderLines(requests[0]),
                testing::AllOf(Contains("Content-Type: application/json"), Contains("User-Agent: Tokenize"),
                               Contains("Host: " + std::string(kDefaultHost))));
    EXPECT_EQ(requests[0].body, R"({"card":{"number":"4111111111111111","cvc":"737"}})");
    EXPECT_EQ(requests[0].protocol, "TLSv1.2") << "the client allows TLS 1.2 only";
    EXPECT_THAT(LoggedErrors(), IsEmpty());
    ExpectNoCardOrSecretLogged();
}

TEST_F(CardTokens, TheConfiguredHostAndEndpointAreUsed)
{
    SetRemoteValue("MAS", "UseToken", "1");
    SetRemoteValue("MAS", "CardTokenizationURL", "cards.example.test");
    SetRemoteValue("MAS", "CardTokenizationEndpoint", "/v9/cards?mode=live");
    TlsServer server("cards.example.test");
    server.Answer({.body = "{}"});

    EXPECT_THAT(Tokenise(), StartsWith(R"({"ResponseBody": {}, "ResponseError": "")"));
    ASSERT_THAT(server.Requests(), SizeIs(1));
    EXPECT_THAT(server.Requests()[0].head, StartsWith("POST /v9/cards?mode=live HTTP/1.1\r\n"));

    Fail("DCE::GetValue2", Fault::Exception, 1);
    Fail("MorvURLHelper::GetWebURL", Fault::Exception);
    TlsServer fallback(kDefaultHost);
    EXPECT_THAT(Tokenise(), StartsWith(R"({"ResponseBody": null, "ResponseError": "", )"));
    ASSERT_THAT(fallback.Requests(), SizeIs(1));
    EXPECT_THAT(fallback.Requests()[0].head, StartsWith("POST /morvane/v4/tokens HTTP/1.1\r\n"));
    EXPECT_THAT(LoggedErrors(), ElementsAre("PCCP: Failed to read MAS CardTokenizationURL from DCE",
                                            "PCCP: Failed to read MAS CardTokenizationEndpoint from DCE",
                                            "PCCP: Failed to read MAS Tokenization timeout from DCE"));
}

TEST_F(CardTokens, OnlyTheExactSwitchOneTokenises)
{
    TlsServer server(kDefaultHost);
    for (const char* value : {"true", "01", "1 ", "", "0"})
    {
        SetRemoteValue("MAS", "UseToken", value);
        EXPECT_EQ(Tokenise(), "<null>") << value;
    }
    ClearJournal();
    Fail("DCE::GetValue2", Fault::Exception);
    EXPECT_EQ(Tokenise(), "<null>");
    EXPECT_THAT(LoggedErrors(), ElementsAre("PCCP: Failed to read MAS UseToken value from DCE"));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

// What goes wrong on the way, and where the reply says so.
TEST_F(CardTokens, NetworkFailuresComeBackInsideTheReply)
{
    SetRemoteValue("MAS", "UseToken", "1");
    SetRemoteValue("MAS", "Timeout", "1000");
    struct Case
    {
        const char* name;
        std::function<void(TlsServer&)> arrange;
        const char* body;   // the reply's body piece
        const char* errors; // its error text
        bool headers;       // whether it carries the server's headers
        const char* logged;
    };
    const std::string full = R"({"value":"tok_123456789"})";
    const Case cases[] = {
        {"refused", [](TlsServer& server) { RouteHost(server.HostName(), UnusedLoopbackPort()); }, "null", "12029",
         false, "PCCP: Tokenization: Error 12029 in Sending Request (WinHttpSendRequest)"},
        {"unknown host", [](TlsServer& server) { RemoveRoute(server.HostName()); }, "null", "12007", false,
         "PCCP: Tokenization: Error 12007 in Sending Request (WinHttpSendRequest)"},
        {"closed mid-body", [&](TlsServer& server) { server.Answer({.body = full, .bodyBytesSent = 8}); },
         R"("{\"value\"")", "12030", true, "PCCP: Tokenization: Error 12030 in WinHttpQueryDataAvailable."},
        {"slower than the time-out",
         [](TlsServer& server) { server.Answer({.body = "{}", .delay = std::chrono::seconds(5)}); }, "null", "12002",
         false, "PCCP: Tokenization: Error 12002 in Reading Response(WinHttpReceiveResponse)"},
        {"empty body", [](TlsServer& server) { server.Answer({.head = "HTTP/1.1 204 No Content\r\n"}); }, "null", "",
         true, nullptr},
        {"error status",
         [](TlsServer& server) {
             server.Answer({.head = "HTTP/1.1 401 Unauthorized\r\n", .body = R"({"errors":[{"code":"AUTH"}]})"});
         },
         R"({"errors":[{"code":"AUTH"}]})", "", true, nullptr},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        The<Log>().lines.clear();
        TlsServer server(kDefaultHost);
        test.arrange(server);
        const auto started = std::chrono::steady_clock::now();
        const std::string reply = Tokenise();
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));

        const std::string prefix = std::string("{\"ResponseBody\": ") + test.body + ", \"ResponseError\": \"" +
                                   test.errors + "\", \"ResponseHeader\": \"";
        EXPECT_THAT(reply, StartsWith(prefix));
        EXPECT_EQ(reply == prefix + "\"}", !test.headers) << reply;
        EXPECT_NO_THROW(ReadJson(reply)) << reply;
        if (test.logged)
            EXPECT_THAT(LoggedErrors(), ElementsAre(test.logged));
        else
            EXPECT_THAT(LoggedErrors(), IsEmpty());
    }
}

// The server's headers and body can hold anything; the reply stays one JSON document of the same three keys.
TEST_F(CardTokens, HostileRepliesCannotBreakOrExtendTheReply)
{
    SetRemoteValue("MAS", "UseToken", "1");
    struct Case
    {
        std::string head;
        std::string body;
        std::string bodyAsRead; // the body as the caller reads it back
    };
    const Case cases[] = {
        {"HTTP/1.1 200 OK\r\nX-Evil: \", \"ResponseError\": \"0\r\nX-Slash: a\\b\r\n", R"({"value":"tok"})", ""},
        {"HTTP/1.1 502 Bad Gateway\r\nContent-Type: text/html\r\n", "<html><p class=\"x\">down</p>\r\n</html>",
         "<html><p class=\"x\">down</p>\r\n</html>"},
        {"HTTP/1.1 200 OK\r\n", "null, \"ResponseError\": \"\"", "null, \"ResponseError\": \"\""},
        {"HTTP/1.1 200 OK\r\n", "{\"a\":1} {\"b\":2}", "{\"a\":1} {\"b\":2}"},
        {"HTTP/1.1 200 OK\r\n", std::string("tab\there\x01", 9), std::string("tab\there\x01", 9)},
        {"HTTP/1.1 200 OK\r\n", std::string(200, '[') + std::string(200, ']'),
         std::string(200, '[') + std::string(200, ']')},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.body);
        TlsServer server(kDefaultHost);
        server.Answer({.head = test.head, .body = test.body});
        const std::string reply = Tokenise();

        ptree parsed;
        ASSERT_NO_THROW(parsed = ReadJson(reply)) << reply;
        std::vector<std::string> keys;
        for (const auto& [key, value] : parsed)
            keys.push_back(key);
        EXPECT_THAT(keys, ElementsAre("ResponseBody", "ResponseError", "ResponseHeader"));
        EXPECT_EQ(parsed.get<std::string>("ResponseError"), "");
        EXPECT_THAT(parsed.get<std::string>("ResponseHeader"), StartsWith(test.head));
        if (!test.bodyAsRead.empty())
        {
            EXPECT_EQ(parsed.get<std::string>("ResponseBody"), test.bodyAsRead);
        }
    }
}

// With authorisation, the payments user's line goes first, on a line of its own.
TEST_F(CardTokens, TheSecondFormAddsTheAuthorisationLine)
{
    OpenCompany();
    SignIn("iam-7", "auth-7");
    The<Identity>().paymentsHeader = "  Authorization: Bearer secret-token \r\n";
    SetRemoteValue("MAS", "UseToken", "1");
    TlsServer server(kDefaultHost);
    server.Answer({.body = "{}"});

    const std::string authorisation = "Authorization: Bearer secret-token";
    const std::string json = "Content-Type: application/json";
    struct Case
    {
        int authorise;
        std::string userId;
        const wchar_t* headers;
        std::vector<std::string> expected; // the header lines that matter, in order
        const char* logged;
    };
    const Case cases[] = {
        {0, "pay@example.com", kJsonHeaders, {json}, nullptr},
        {1, "pay@example.com", kJsonHeaders, {authorisation, json}, nullptr},
        {1, "pay@example.com", L"\r\nContent-Type: application/json", {authorisation, json}, nullptr},
        {1, "pay@example.com", L"", {authorisation}, nullptr},
        {1, "", kJsonHeaders, {json}, "PCCP: GetOAuth2Header: UserID length was zero"},
        {1, std::string(511, 'u'), kJsonHeaders, {authorisation, json}, nullptr},
        {1,
         std::string(512, 'u'),
         kJsonHeaders,
         {json},
         "PCCP: GetOAuth2Header: Length of UserID is larger than the buffer"},
    };
    std::size_t served = 0;
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.authorise << " " << test.userId.size());
        The<Log>().lines.clear();
        SetUserPreference("PAYMENTS_USER_EMAIL_ID", test.userId);
        EXPECT_THAT(Tokenise2(test.authorise, test.headers), StartsWith(R"({"ResponseBody": {}, "ResponseError": "")"));

        const auto requests = server.Requests();
        ASSERT_THAT(requests, SizeIs(++served));
        EXPECT_THAT(requests.back().head, StartsWith("POST /tokens HTTP/1.1\r\n"));
        std::vector<std::string> lines;
        for (const std::string& line : HeaderLines(requests.back()))
            if (line.starts_with("Authorization") || line.starts_with("Content-Type"))
                lines.push_back(line);
        EXPECT_EQ(lines, test.expected);
        if (test.logged)
            EXPECT_THAT(LoggedErrors(), ElementsAre(test.logged));
        else
            EXPECT_THAT(LoggedErrors(), IsEmpty());
    }
    EXPECT_EQ(LastCallTo("OAuth2HeaderInterop::GetPaymentsOAuth2Header")[0], std::string(511, 'u'));
    ExpectNoCardOrSecretLogged();
}

TEST_F(CardTokens, AVoidPostsToTheChargesOwnAddress)
{
    OpenCompany();
    SignIn("iam-7", "auth-7");
    The<Identity>().paymentsHeader = "Authorization: Bearer secret-token";
    SetUserPreference("PAYMENTS_USER_EMAIL_ID", "pay@example.com");
    Script("NetworkCalls::sendCommand", 0, {R"({"status":"VOIDED"})", "201"});

    struct Case
    {
        std::string chargeId;
        std::string url;
    };
    const Case cases[] = {
        {"ch_1", "https://transactions.payments.morvane.com/v2/charges/ch_1/void"},
        {"ch_1/../../refunds?all=1#x", "https://transactions.payments.morvane.com/v2/charges/"
                                       "ch_1%2F..%2F..%2Frefunds%3Fall%3D1%23x/void"},
        {"ch 2%", "https://transactions.payments.morvane.com/v2/charges/ch%202%25/void"},
    };
    for (const Case& test : cases)
    {
        std::string response;
        std::string status;
        EXPECT_EQ(
            voidPayment(R"({"reason":"duplicate"})", "Content-Type: application/json", test.chargeId, response, status),
            0);
        EXPECT_THAT(LastCallTo("NetworkCalls::sendCommand"),
                    ElementsAre(test.url, R"({"reason":"duplicate"})",
                                "Content-Type: application/json\r\nAuthorization: Bearer secret-token", "POST", "100"));
        EXPECT_EQ(response, R"({"status":"VOIDED"})");
        EXPECT_EQ(status, "201");
    }

    // A dot segment would climb out of the charge's address whatever its encoding: no request is made.
    const std::size_t sent = CallCount("NetworkCalls::sendCommand");
    std::string response = "kept";
    std::string status = "kept too";
    for (const char* dots : {".", ".."})
        EXPECT_EQ(voidPayment("{}", "", dots, response, status), -1) << dots;
    EXPECT_EQ(CallCount("NetworkCalls::sendCommand"), sent);
    EXPECT_THAT(LoggedErrors(), ElementsAre("voidPayment caught exception", "voidPayment caught exception"));
    The<Log>().lines.clear();

    SetRemoteValue("MAS", "V2VoidURL", "https://void.example.test/charges/");
    Script("NetworkCalls::sendCommand", 7, {nullptr, nullptr});
    EXPECT_EQ(voidPayment("", "", "ch_3", response, status), 7);
    EXPECT_EQ(LastCallTo("NetworkCalls::sendCommand")[0], "https://void.example.test/charges/ch_3/void");
    EXPECT_EQ(response, "kept");
    EXPECT_EQ(status, "kept too");

    Fail("NetworkCalls::sendCommand", Fault::Exception);
    EXPECT_EQ(voidPayment("", "", "ch_4", response, status), -1);
    Fail("MorvURLHelper::GetWebURL", Fault::Exception);
    EXPECT_EQ(voidPayment("", "", "ch_4", response, status), -1);
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("voidPayment caught exception", "voidPayment: Failed to read MAS V2 void url from DCE",
                            "voidPayment caught exception"));
    ExpectNoCardOrSecretLogged();
}

TEST_F(CardTokens, ASecretStringZeroesItsCharactersWhenDestroyed)
{
    for (const std::size_t length : {std::size_t{7}, std::size_t{15}})
    {
        alignas(secstr) unsigned char storage[sizeof(secstr)];
        auto* text = new (storage) secstr(kCard, length);
        ASSERT_EQ(static_cast<const void*>(text->data()) >= storage &&
                      static_cast<const void*>(text->data()) < storage + sizeof storage,
                  true)
            << "the text fits the string's own buffer";
        const std::size_t offset = static_cast<std::size_t>(reinterpret_cast<unsigned char*>(text->data()) - storage);
        text->~secstr();
        for (std::size_t at = 0; at < length; ++at)
            EXPECT_EQ(storage[offset + at], 0) << at;
    }
}

void TokeniseAndVoid()
{
    TlsServer server(kDefaultHost);
    server.Answer({.body = R"({"value":"tok_1"})"});
    TakeBstr(GetCardBasedToken2(1, const_cast<wchar_t*>(kJsonHeaders), const_cast<wchar_t*>(kCardBody)));
    std::string response;
    std::string status;
    voidPayment("{}", "", "ch_1", response, status);
}

FAULT_SWEEP(CardTokens, {.name = "TokeniseAndVoid",
                         .arrange =
                             [] {
                                 OpenCompany();
                                 SignIn("iam-7", "auth-7");
                                 The<Identity>().paymentsHeader = "Authorization: Bearer secret-token";
                                 SetUserPreference("PAYMENTS_USER_EMAIL_ID", "pay@example.com");
                                 SetRemoteValue("MAS", "UseToken", "1");
                             },
                         .act = TokeniseAndVoid});

} // namespace
