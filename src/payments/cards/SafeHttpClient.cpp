#include "src/payments/cards/SafeHttpClient.h"

#include "platform/windows/Errors.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Json.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/Settings.h"

#include <vector>

namespace {

constexpr const char* kDefaultTimeout = "10000";

// Milliseconds for every phase of the request, from the remote configuration.
int Timeout()
{
    std::string text = kDefaultTimeout;
    Guarded(Complaint("PCCP: Failed to read MAS Tokenization timeout from DCE"),
            [&] { text = RemoteValue("MAS", "Timeout", text); });
    return LeadingNumberOrZero(text);
}

// What execute gathers while it runs.
struct Outcome
{
    // Appends the step's error code and logs it with the step's format, whose "%u" it fills.
    void Record(const LogFormat& format)
    {
        const DWORD code = GetLastError();
        errors += std::to_string(code);
        LogError(format, code);
    }

    std::string errors;
    std::string body;
    std::string headers;
};

using Request = Owner<HINTERNET, WinHttpCloseHandle>;

// The raw headers, each 16-bit unit taken as one byte.
bool ReadHeaders(HINTERNET request, std::string& headers)
{
    DWORD size = 0;
    WinHttpQueryHeaders(request, WINHTTP_QUERY_RAW_HEADERS_CRLF, nullptr, nullptr, &size, nullptr);
    std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
    if (!WinHttpQueryHeaders(request, WINHTTP_QUERY_RAW_HEADERS_CRLF, nullptr, buffer.data(), &size, nullptr))
        return false;
    for (const wchar_t* unit = buffer.data(); *unit; ++unit)
        headers += static_cast<char>(*unit & 0xFF);
    return true;
}

void ReadBody(HINTERNET request, Outcome& outcome)
{
    DWORD available = 0;
    do
    {
        if (!WinHttpQueryDataAvailable(request, &available))
        {
            outcome.Record("PCCP: Tokenization: Error %u in WinHttpQueryDataAvailable.");
            break;
        }
        std::vector<char> chunk(std::size_t{available} + 1, '\0');
        DWORD read = 0;
        if (WinHttpReadData(request, chunk.data(), available, &read))
            outcome.body += chunk.data();
        else
            outcome.Record("PCCP: Tokenization: Error %u in Reading Response Body(WinHttpReadData)");
    } while (available > 0);
}

} // namespace

std::string ComposeTokenReply(std::string_view body, std::string_view errors, std::string_view headers)
{
    const auto compose = [&](std::string_view bodyPiece) {
        std::string reply = "{\"ResponseBody\": ";
        reply += bodyPiece;
        reply += ", \"ResponseError\": ";
        reply += JsonQuoted(errors);
        reply += ", \"ResponseHeader\": ";
        reply += JsonQuoted(headers);
        reply += "}";
        return reply;
    };
    if (body.empty())
        return compose("null");
    // A JSON body stands as it came, unless the reply around it would not read back (it is nested too deeply).
    if (IsJsonValue(body))
    {
        std::string reply = compose(body);
        if (IsJsonValue(reply))
            return reply;
    }
    return compose(JsonQuoted(body));
}

SafeHttpClient::SafeHttpClient(const wchar_t* host, const wchar_t* verb, const wchar_t* path, const wchar_t* headers)
    : m_session(WinHttpOpen(L"Tokenize", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, nullptr, nullptr, 0)), m_host(host),
      m_verb(verb), m_path(path), m_headers(headers)
{
    if (!m_session)
        return;
    DWORD protocols = WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2;
    if (!WinHttpSetOption(m_session.Get(), WINHTTP_OPTION_SECURE_PROTOCOLS, &protocols, sizeof protocols))
        LogError("PCCP: Tokenization: Error in WinHttpSetOption.");
    m_connection.Reset(WinHttpConnect(m_session.Get(), m_host, INTERNET_DEFAULT_HTTPS_PORT, 0));
}

std::string SafeHttpClient::execute(const secstr& body)
{
    const int timeout = Timeout();
    Outcome outcome;
    const Request request(m_connection ? WinHttpOpenRequest(m_connection.Get(), m_verb, m_path, nullptr, nullptr,
                                                            nullptr, WINHTTP_FLAG_SECURE)
                                       : nullptr);
    const auto sent = [&] {
        if (!request)
            return false;
        if (!WinHttpSetTimeouts(request.Get(), timeout, timeout, timeout, timeout))
            outcome.Record("PCCP: Tokenization: Error %u in WinHttpSetTimeouts.");
        if (!WinHttpAddRequestHeaders(request.Get(), m_headers, static_cast<DWORD>(-1), WINHTTP_ADDREQ_FLAG_ADD))
            outcome.Record("PCCP: Tokenization: Error %u in WinHttpAddRequestHeaders.");
        const auto length = static_cast<DWORD>(body.size());
        return WinHttpSendRequest(request.Get(), nullptr, 0, const_cast<char*>(body.data()), length, length, 0) !=
               FALSE;
    };

    if (!sent())
        outcome.Record("PCCP: Tokenization: Error %u in Sending Request (WinHttpSendRequest)");
    else if (!WinHttpReceiveResponse(request.Get(), nullptr))
        outcome.Record("PCCP: Tokenization: Error %u in Reading Response(WinHttpReceiveResponse)");
    else
    {
        if (!ReadHeaders(request.Get(), outcome.headers))
        {
            outcome.headers.clear();
            outcome.Record("PCCP: Tokenization: Error %u in Retrieveing Response Header.");
        }
        ReadBody(request.Get(), outcome);
    }
    return ComposeTokenReply(outcome.body, outcome.errors, outcome.headers);
}
