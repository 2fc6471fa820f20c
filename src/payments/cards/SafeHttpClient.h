#pragma once

// The HTTPS client of card tokenisation: one synchronous request over TLS 1.2 to port 443, whose result, whatever
// happened, is one JSON text.

#include "platform/windows/WinHttp.h"
#include "src/foundation/Owner.h"
#include "src/payments/cards/SecStr.h"

#include <string>
#include <string_view>

// The reply: {"ResponseBody": body, "ResponseError": "codes", "ResponseHeader": "raw headers"}. An empty body is
// null; a body that is one JSON value stands as it came, any other becomes a JSON string. The error codes run
// together in decimal. The raw headers keep their status line and CR LF line ends, escaped as JSON.
std::string ComposeTokenReply(std::string_view body, std::string_view errors, std::string_view headers);

class SafeHttpClient
{
public:
    // The four texts are borrowed: they must stay valid until the client is destroyed. Never fails: a session or
    // connection that could not be made is reported by execute.
    SafeHttpClient(const wchar_t* host, const wchar_t* verb, const wchar_t* path, const wchar_t* headers);
    virtual ~SafeHttpClient() = default;
    SafeHttpClient(const SafeHttpClient&) = delete;
    SafeHttpClient& operator=(const SafeHttpClient&) = delete;

    // Sends the body and gives the reply. Network failures are reported inside the reply; only running out of memory
    // throws. Called once.
    std::string execute(const secstr& body);

private:
    using Handle = Owner<HINTERNET, WinHttpCloseHandle>;

    // Declared in this order so that the connection is closed before the session.
    Handle m_session;
    Handle m_connection;
    const wchar_t* m_host;
    const wchar_t* m_verb;
    const wchar_t* m_path;
    const wchar_t* m_headers;
};
