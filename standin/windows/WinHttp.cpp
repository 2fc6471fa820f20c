// The platform's HTTP client over libcurl. The request is made whole while it is sent, and what came back is kept on
// its handle: a failure shows where the platform would show it, in sending when no connection was made, in receiving
// when the response headers did not come, and in reading once the body read so far has been handed out. Each phase's
// time-out limits the time without progress in that phase. Hosts reach only the loopback routes of
// standin/control/TlsServer.h. Handles stand in the ledger's account "internet handle".

#include "platform/windows/WinHttp.h"

#include "platform/windows/Errors.h"
#include "standin/control/Calls.h"
#include "standin/control/Ledger.h"
#include "standin/control/TlsServer.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <strings.h>
#include <vector>

using namespace standin;

// One type serves sessions, connections and requests. Each child copies the settings it needs from
// its parent when it is made, so later changes to the parent do not reach it. The caller owns the
// handle until WinHttpCloseHandle deletes it.
struct InternetHandle
{
    enum class Kind
    {
        Session,
        Connection,
        Request,
    };
    // A request only moves forward, one stage at a time: WinHttpSendRequest takes it to Sent and
    // WinHttpReceiveResponse to Received. The calls that read headers or body demand Received.
    enum class Stage
    {
        Opened,
        Sent,
        Received,
    };

    // Must stay the first member, since handles are made by brace initialisation with the kind
    // alone.
    Kind kind;
    Loan loan{"internet handle"};
    std::string userAgent;
    DWORD protocols = 0; // 0: the system's choice
    std::string host;
    INTERNET_PORT port = 0;

    // Of a request.
    std::string verb;
    // Placed straight after the port in the URL, so it must begin with a slash.
    std::string path;
    bool secure = false;
    // Whole "Name: value" lines without their CR LF, as SplitHeaders leaves them.
    std::vector<std::string> headers;
    // In milliseconds. A send or receive limit of 0 switches off the check for that phase in Run.
    int timeouts[4] = {0, 60000, 30000, 30000}; // resolve, connect, send, receive
    Stage stage = Stage::Opened;
    // Found by Exchange during sending but reported only by WinHttpReceiveResponse.
    DWORD receiveError = 0; // the response headers did not come
    // Status line, header lines and closing blank line of the latest response only; OnHeader
    // starts afresh at each status line.
    std::string responseHead;
    std::string body;
    // Never goes beyond the body's size, so the unsigned subtraction that gives the bytes left
    // cannot wrap.
    std::size_t bodyRead = 0;
    DWORD bodyError = 0; // after the body read so far
};

namespace {

// Sets the error and gives the result in one step, so that callers can write "return Refuse(...)".
BOOL Refuse(DWORD error)
{
    SetLastError(error);
    return FALSE;
}

HINTERNET RefuseHandle(DWORD error)
{
    SetLastError(error);
    return nullptr;
}

// Null is answered with false. Any other handle must still be open, because its kind is read from
// its memory.
bool Is(HINTERNET handle, InternetHandle::Kind kind)
{
    return handle && handle->kind == kind;
}

// Maps each character to one byte, as Latin-1 does: U+00E9 becomes the byte 0xE9, while U+20AC
// does not fit and becomes '?'. The length is counted, so zero characters inside the text are
// kept.
std::string Narrow(const wchar_t* text, std::size_t length)
{
    std::string narrow;
    narrow.reserve(length);
    for (std::size_t at = 0; at < length; ++at)
        narrow += text[at] <= 0xFF ? static_cast<char>(text[at]) : '?';
    return narrow;
}

// Accepts null, which lets the entry points pass their text to Fails before they check their
// arguments.
std::string Narrow(const wchar_t* text)
{
    return text ? Narrow(text, std::wcslen(text)) : std::string();
}

// Splits header lines at CR LF. A line without a name and a colon, or with a lone CR or LF in it, makes the whole
// text invalid, so that no caller can smuggle a line in.
bool SplitHeaders(const std::string& text, std::vector<std::string>& lines)
{
    std::size_t start = 0;
    while (start <= text.size())
    {
        // Without a further CR LF, find gives npos and min cuts it back to the end of the text, so
        // the last line needs no terminator.
        const std::size_t end = std::min(text.find("\r\n", start), text.size());
        const std::string line = text.substr(start, end - start);
        // Steps over the CR LF. For "A: 1\r\nB: 2", of 10 characters, start goes from 0 to 6 and
        // then to 12, which ends the loop.
        start = end + 2;
        if (line.empty())
            continue;
        const std::size_t colon = line.find(':');
        // Lines accepted before a bad one are already in the output, so the caller must discard it
        // when the result is false.
        if (colon == 0 || colon == std::string::npos || line.find_first_of("\r\n") != std::string::npos)
            return false;
        lines.push_back(line);
    }
    return true;
}

void StartCurl()
{
    // A static local is initialised once, even when threads arrive together. The outcome is kept,
    // so after a failure each later call throws as well.
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!started)
        throw std::runtime_error("libcurl did not start");
}

// What one transfer does while it runs.
struct Transfer
{
    using Clock = std::chrono::steady_clock;

    // The callbacks write the head and body straight into the request, which must therefore
    // outlive the transfer.
    InternetHandle& request;
    std::string upload;
    // Moved on by arriving headers and body and by growing uploads. Run measures the idle time
    // from it.
    Clock::time_point lastProgress = Clock::now();
    curl_off_t uploaded = 0;
    // Decides in Exchange whether a failure belongs to receiving the response or to reading its
    // body.
    bool headersDone = false;
    // Set by Run and seen by OnProgress at its next call, which then makes libcurl abort.
    bool stalled = false;

    // libcurl passes one header line at a time, without a terminating zero, so the length has to
    // come from size and count.
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::string_view line(data, size * count);
        transfer.lastProgress = Clock::now();
        // A new status line means that what came before was an interim response, such as 100
        // Continue. Its head is dropped and its blank line no longer counts as the end of the
        // headers.
        if (line.starts_with("HTTP/"))
        {
            transfer.request.responseHead.clear();
            transfer.headersDone = false;
        }
        transfer.request.responseHead.append(line);
        if (line == "\r\n" || line == "\n")
            transfer.headersDone = true;
        // Any count other than the one received would make libcurl fail the transfer.
        return line.size();
    }

    // Gathers the body in memory as it arrives. WinHttpReadData hands it out later, when the
    // network exchange is already over.
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        transfer.lastProgress = Clock::now();
        transfer.request.body.append(data, size * count);
        return size * count;
    }

    static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        // libcurl also calls this when nothing has moved, so only a changed count is taken as
        // progress.
        if (uploaded != transfer.uploaded)
        {
            transfer.uploaded = uploaded;
            transfer.lastProgress = Clock::now();
        }
        // A nonzero result aborts the transfer.
        return transfer.stalled ? 1 : 0;
    }
};

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Multi = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;
using List = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

DWORD ErrorOf(CURLcode code)
{
    switch (code)
    {
    case CURLE_COULDNT_RESOLVE_HOST:
        return ERROR_WINHTTP_NAME_NOT_RESOLVED;
    case CURLE_COULDNT_CONNECT:
        return ERROR_WINHTTP_CANNOT_CONNECT;
    case CURLE_OPERATION_TIMEDOUT:
    // OnProgress aborts only when Run has found a stall, so an abort means a time-out.
    case CURLE_ABORTED_BY_CALLBACK:
        return ERROR_WINHTTP_TIMEOUT;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return ERROR_WINHTTP_SECURE_FAILURE;
    case CURLE_GOT_NOTHING:
    case CURLE_WEIRD_SERVER_REPLY:
        return ERROR_WINHTTP_INVALID_SERVER_RESPONSE;
    case CURLE_OUT_OF_MEMORY:
        return ERROR_NOT_ENOUGH_MEMORY;
    // The connection broke or closed before the announced body was complete.
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        return ERROR_WINHTTP_CONNECTION_ERROR;
    default:
        return ERROR_WINHTTP_INTERNAL_ERROR;
    }
}

// Runs the transfer to its end, giving up on a phase that makes no progress within its time-out.
CURLcode Run(CURL* easy, Transfer& transfer)
{
    const Multi multi(curl_multi_init(), curl_multi_cleanup);
    // Nothing has been sent yet at this point, and the caller sees the failure as lack of memory.
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK)
        return CURLE_OUT_OF_MEMORY;
    const int* timeouts = transfer.request.timeouts;
    int running = 1;
    CURLcode result = CURLE_OK;
    while (running)
    {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK)
            break;
        if (!running)
            break;
        // Waits for network activity, but at most 20 ms, so that a silent peer cannot hold off the
        // time-out check below.
        curl_multi_poll(multi.get(), nullptr, 0, 20, nullptr);

        curl_off_t connected = 0;
        // Stays 0 until the TLS handshake is complete. Up to then the connect time-out set in
        // Exchange applies, not the idle limits.
        curl_easy_getinfo(easy, CURLINFO_APPCONNECT_TIME_T, &connected);
        curl_off_t uploaded = 0;
        curl_easy_getinfo(easy, CURLINFO_SIZE_UPLOAD_T, &uploaded);
        // The send limit holds while part of the upload is outstanding: with 40 of 100 bytes sent
        // timeouts[2] counts, with all 100 sent timeouts[3]. Without an upload the receive limit
        // counts from the start.
        const bool sending = uploaded < static_cast<curl_off_t>(transfer.upload.size());
        const int limit = sending ? timeouts[2] : timeouts[3];
        const auto idle = Transfer::Clock::now() - transfer.lastProgress;
        // Only marks the stall. The loop goes on so that the next curl_multi_perform can end the
        // transfer through OnProgress.
        if (connected > 0 && limit > 0 && idle > std::chrono::milliseconds(limit))
            transfer.stalled = true;
    }
    int left = 0;
    // The transfer's own result comes only through this queue; curl_multi_perform reports on the
    // multi handle.
    while (CURLMsg* message = curl_multi_info_read(multi.get(), &left))
        if (message->msg == CURLMSG_DONE)
            result = message->data.result;
    // Replaces the abort code that OnProgress brought about with the real cause.
    if (transfer.stalled)
        result = CURLE_OPERATION_TIMEDOUT;
    // The easy handle has to leave the multi handle before either is cleaned up. Its timings can
    // still be queried by Exchange afterwards.
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

// Makes the whole exchange. False when no connection was made; the error is then set.
bool Exchange(InternetHandle& request, const std::string& upload)
{
    StartCurl();
    const HttpsRoutes& routes = The<HttpsRoutes>();
    // A host without a route is refused as an unresolved name before any transfer is set up.
    const auto route = routes.ports.find(request.host);
    if (route == routes.ports.end())
        return Refuse(ERROR_WINHTTP_NAME_NOT_RESOLVED);

    const Easy easy(curl_easy_init(), curl_easy_cleanup);
    if (!easy)
        return Refuse(ERROR_NOT_ENOUGH_MEMORY);
    CURL* const handle = easy.get();
    Transfer transfer{request, upload};

    const std::string port = std::to_string(request.port);
    const std::string url = (request.secure ? "https://" : "http://") + request.host + ":" + port + request.path;
    const std::string connectTo = request.host + ":" + port + ":127.0.0.1:" + std::to_string(route->second);
    List target(curl_slist_append(nullptr, connectTo.c_str()), curl_slist_free_all);
    // A header with a name and no value tells libcurl to leave out its own. Without this it may
    // announce a large upload with Expect: 100-continue and wait for an answer.
    List headers(curl_slist_append(nullptr, "Expect:"), curl_slist_free_all);
    // Appending returns the list's head, usually the same pointer. The owner must release it
    // first, or reset would free the list it is about to hold.
    for (const std::string& line : request.headers)
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    // Only the platform's own headers go out beside the caller's.
    for (const char* own : {"Accept:", "Content-Type:"})
    {
        // Compares the name together with its colon and ignores case, so "accept: x" counts as
        // given but "Accept-Language: x" does not.
        const auto named = [own](const std::string& line) {
            return line.size() >= std::strlen(own) && strncasecmp(line.c_str(), own, std::strlen(own)) == 0;
        };
        if (std::none_of(request.headers.begin(), request.headers.end(), named))
            headers.reset(curl_slist_append(headers.release(), own));
    }
    // With CURL_BLOB_COPY libcurl keeps its own copy, so this local may go out of scope. The cast
    // is needed only because the field is not const.
    curl_blob trusted{const_cast<char*>(routes.trustedCertificates.data()), routes.trustedCertificates.size(),
                      CURL_BLOB_COPY};

    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_CONNECT_TO, target.get());
    // Bypasses any proxy named in the environment, which would otherwise take the connection away
    // from the loopback route.
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, request.userAgent.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    // Clears libcurl's built-in certificate locations, so that only the certificates in the blob
    // can vouch for a host.
    curl_easy_setopt(handle, CURLOPT_CAINFO, nullptr);
    curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &trusted);
    // If TLS 1.2 alone was chosen, it is both the lowest and the highest version. With any other
    // setting it is only the lowest, and newer versions may be negotiated.
    curl_easy_setopt(handle, CURLOPT_SSLVERSION,
                     request.protocols == WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2
                         ? static_cast<long>(CURL_SSLVERSION_TLSv1_2) | CURL_SSLVERSION_MAX_TLSv1_2
                         : static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max(request.timeouts[1], 0)));
    // Tells libcurl not to wait for a body, which a HEAD response lacks even when it states a
    // length.
    if (request.verb == "HEAD")
        curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    else if (request.verb != "GET" || !upload.empty())
    {
        // Makes the request a POST, whose verb is then replaced: a DELETE without data goes out as
        // DELETE with an empty body. libcurl does not copy the data, so upload must live until Run
        // returns. The explicit size allows zero bytes in it.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, upload.data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload.size()));
        if (request.verb != "POST")
            curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.verb.c_str());
    }
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, Transfer::OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Transfer::OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, Transfer::OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    // Progress calls are off by default, and without them a stall would never end the transfer.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);

    const CURLcode result = Run(handle, transfer);
    if (result == CURLE_OK)
        return true;
    curl_off_t connected = 0;
    // For HTTPS the connection counts as made only after the handshake, so a rejected certificate
    // fails in sending. For plain HTTP the TCP connection is enough.
    curl_easy_getinfo(handle, CURLINFO_APPCONNECT_TIME_T, &connected);
    if (!request.secure)
        curl_easy_getinfo(handle, CURLINFO_CONNECT_TIME_T, &connected);
    if (connected == 0)
        return Refuse(ErrorOf(result));
    // The body received so far stays readable, and the error comes after it.
    if (transfer.headersDone)
        request.bodyError = ErrorOf(result);
    else
    {
        request.receiveError = ErrorOf(result);
        // Part of a head is of no use to the caller, so nothing of this response is kept.
        request.responseHead.clear();
        request.body.clear();
    }
    // True in spite of the failure: the request did reach a connection, and the stored error shows
    // in a later call.
    return true;
}

} // namespace

HINTERNET WinHttpOpen(const wchar_t* userAgent, DWORD, const wchar_t*, const wchar_t*, DWORD flags)
{
    if (Fails("WinHttpOpen", Narrow(userAgent)))
        return RefuseHandle(ERROR_WINHTTP_INTERNAL_ERROR);
    // Only synchronous sessions exist here, so any flag is refused.
    if (flags != 0)
        return RefuseHandle(ERROR_INVALID_PARAMETER);
    auto* session = new InternetHandle{InternetHandle::Kind::Session};
    session->userAgent = Narrow(userAgent);
    return session;
}

// Connections copy the protocols when they are made, so the option must be set on the session
// before WinHttpConnect.
BOOL WinHttpSetOption(HINTERNET handle, DWORD option, void* buffer, DWORD length)
{
    if (Fails("WinHttpSetOption", option))
        return Refuse(ERROR_WINHTTP_INTERNAL_ERROR);
    if (!Is(handle, InternetHandle::Kind::Session))
        return Refuse(ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
    if (option != WINHTTP_OPTION_SECURE_PROTOCOLS || !buffer || length != sizeof(DWORD))
        return Refuse(ERROR_WINHTTP_INVALID_OPTION);
    std::memcpy(&handle->protocols, buffer, sizeof(DWORD));
    return TRUE;
}

// Opens no connection; it only records where to connect. An unknown host is therefore noticed in
// WinHttpSendRequest.
HINTERNET WinHttpConnect(HINTERNET session, const wchar_t* server, INTERNET_PORT port, DWORD)
{
    if (Fails("WinHttpConnect", Narrow(server), port))
        return RefuseHandle(ERROR_WINHTTP_INTERNAL_ERROR);
    if (!Is(session, InternetHandle::Kind::Session))
        return RefuseHandle(ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
    if (!server || !*server)
        return RefuseHandle(ERROR_INVALID_PARAMETER);
    auto* connection = new InternetHandle{InternetHandle::Kind::Connection};
    connection->userAgent = session->userAgent;
    connection->protocols = session->protocols;
    connection->host = Narrow(server);
    connection->port = port;
    return connection;
}

HINTERNET WinHttpOpenRequest(HINTERNET connection, const wchar_t* verb, const wchar_t* objectName, const wchar_t*,
                             const wchar_t*, const wchar_t**, DWORD flags)
{
    if (Fails("WinHttpOpenRequest", Narrow(verb), Narrow(objectName)))
        return RefuseHandle(ERROR_WINHTTP_INTERNAL_ERROR);
    if (!Is(connection, InternetHandle::Kind::Connection))
        return RefuseHandle(ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
    auto* request = new InternetHandle{InternetHandle::Kind::Request};
    request->userAgent = connection->userAgent;
    request->protocols = connection->protocols;
    request->host = connection->host;
    request->port = connection->port;
    // A null or empty verb means GET, and a missing object name means the root path.
    request->verb = verb && *verb ? Narrow(verb) : "GET";
    request->path = objectName && *objectName ? Narrow(objectName) : "/";
    request->secure = (flags & WINHTTP_FLAG_SECURE) != 0;
    return request;
}

BOOL WinHttpSetTimeouts(HINTERNET request, int resolveTimeout, int connectTimeout, int sendTimeout, int receiveTimeout)
{
    if (Fails("WinHttpSetTimeouts", resolveTimeout, connectTimeout, sendTimeout, receiveTimeout))
        return Refuse(ERROR_WINHTTP_INTERNAL_ERROR);
    if (!Is(request, InternetHandle::Kind::Request))
        return Refuse(ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
    const int given[4] = {resolveTimeout, connectTimeout, sendTimeout, receiveTimeout};
    for (int phase = 0; phase < 4; ++phase)
    {
        if (given[phase] < -1)
            return Refuse(ERROR_INVALID_PARAMETER);
        // -1 is the platform's "no limit" and is stored as 0, the value that Run takes as
        // unlimited.
        request->timeouts[phase] = given[phase] == -1 ? 0 : given[phase];
    }
    return TRUE;
}

BOOL WinHttpAddRequestHeaders(HINTERNET request, const wchar_t* headers, DWORD length, DWORD)
{
    if (Fails("WinHttpAddRequestHeaders"))
        return Refuse(ERROR_WINHTTP_INTERNAL_ERROR);
    if (!Is(request, InternetHandle::Kind::Request))
        return Refuse(ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
    if (!headers)
        return Refuse(ERROR_INVALID_PARAMETER);
    // A length of -1 means that the text ends at its terminating zero; otherwise exactly that many
    // characters are taken.
    const std::string text = length == static_cast<DWORD>(-1) ? Narrow(headers) : Narrow(headers, length);
    // Collected apart from the request, so one bad line keeps out the whole batch. Accepted lines
    // are appended and never replace an earlier header of the same name.
    std::vector<std::string> lines;
    if (!SplitHeaders(text, lines))
        return Refuse(ERROR_WINHTTP_INVALID_HEADER);
    request->headers.insert(request->headers.end(), lines.begin(), lines.end());
    return TRUE;
}

BOOL WinHttpSendRequest(HINTERNET request, const wchar_t* headers, DWORD headersLength, void* optional,
                        DWORD optionalLength, DWORD, DWORD_PTR)
{
    // Checked before Fails, unlike in the calls above, because the arguments for Fails are read
    // from the request.
    if (!Is(request, InternetHandle::Kind::Request))
        return Refuse(ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
    if (Fails("WinHttpSendRequest", request->host, request->verb, request->path))
        return Refuse(ERROR_WINHTTP_CANNOT_CONNECT);
    // A request is sent successfully only once. When Exchange returns false the stage is still
    // Opened, so sending may be tried again.
    if (request->stage != InternetHandle::Stage::Opened)
        return Refuse(ERROR_WINHTTP_INCORRECT_HANDLE_STATE);
    if (headers && headersLength != 0 &&
        !WinHttpAddRequestHeaders(request, headers, headersLength, WINHTTP_ADDREQ_FLAG_ADD))
        return FALSE;
    // Only the data passed here forms the upload; without a pointer its length is ignored.
    const std::string upload(static_cast<const char*>(optional), optional ? optionalLength : 0);
    if (!Exchange(*request, upload))
        return FALSE;
    request->stage = InternetHandle::Stage::Sent;
    return TRUE;
}

BOOL WinHttpReceiveResponse(HINTERNET request, void*)
{
    if (!Is(request, InternetHandle::Kind::Request))
        return Refuse(ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
    if (Fails("WinHttpReceiveResponse", request->host))
        return Refuse(ERROR_WINHTTP_CONNECTION_ERROR);
    if (request->stage != InternetHandle::Stage::Sent)
        return Refuse(ERROR_WINHTTP_INCORRECT_HANDLE_STATE);
    // Does no network work, only reveals what Exchange found. The stage stays Sent, so asking
    // again gives the same error.
    if (request->receiveError)
        return Refuse(request->receiveError);
    request->stage = InternetHandle::Stage::Received;
    return TRUE;
}

BOOL WinHttpQueryHeaders(HINTERNET request, DWORD infoLevel, const wchar_t*, void* buffer, DWORD* bufferLength, DWORD*)
{
    if (Fails("WinHttpQueryHeaders", infoLevel))
        return Refuse(ERROR_WINHTTP_INTERNAL_ERROR);
    if (!Is(request, InternetHandle::Kind::Request))
        return Refuse(ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
    if (request->stage != InternetHandle::Stage::Received)
        return Refuse(ERROR_WINHTTP_INCORRECT_HANDLE_STATE);
    if (infoLevel != WINHTTP_QUERY_RAW_HEADERS_CRLF || !bufferLength)
        return Refuse(ERROR_INVALID_PARAMETER);
    const std::string& head = request->responseHead;
    // Counted in bytes and with the terminator, while a successful call reports the length without
    // it. With a 4-byte wchar_t a head of 20 characters needs 84 and then reports 80.
    const DWORD needed = static_cast<DWORD>((head.size() + 1) * sizeof(wchar_t));
    if (!buffer || *bufferLength < needed)
    {
        *bufferLength = needed;
        return Refuse(ERROR_INSUFFICIENT_BUFFER);
    }
    auto* wide = static_cast<wchar_t*>(buffer);
    // Goes through unsigned char so that a byte such as 0xE9 becomes U+00E9 and is not
    // sign-extended.
    for (const char byte : head)
        *wide++ = static_cast<unsigned char>(byte);
    *wide = L'\0';
    *bufferLength = needed - sizeof(wchar_t);
    return TRUE;
}

// Consumes nothing; only WinHttpReadData moves on. For a body of 10000 bytes read as announced,
// the answers are 8192, 1808 and 0, where 0 marks the end.
BOOL WinHttpQueryDataAvailable(HINTERNET request, DWORD* available)
{
    constexpr std::size_t kChunk = 8192;
    if (Fails("WinHttpQueryDataAvailable"))
        return Refuse(ERROR_WINHTTP_CONNECTION_ERROR);
    if (!Is(request, InternetHandle::Kind::Request))
        return Refuse(ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
    if (request->stage != InternetHandle::Stage::Received || !available)
        return Refuse(ERROR_WINHTTP_INCORRECT_HANDLE_STATE);
    const std::size_t left = request->body.size() - request->bodyRead;
    // The stored error waits until the received bytes are used up. WinHttpReadData does not report
    // it, so a reading loop has to ask here.
    if (left == 0 && request->bodyError)
        return Refuse(request->bodyError);
    *available = static_cast<DWORD>(std::min(left, kChunk));
    return TRUE;
}

BOOL WinHttpReadData(HINTERNET request, void* buffer, DWORD bytesToRead, DWORD* bytesRead)
{
    if (Fails("WinHttpReadData"))
        return Refuse(ERROR_WINHTTP_CONNECTION_ERROR);
    if (!Is(request, InternetHandle::Kind::Request))
        return Refuse(ERROR_WINHTTP_INCORRECT_HANDLE_TYPE);
    if (request->stage != InternetHandle::Stage::Received || !bytesRead || (!buffer && bytesToRead))
        return Refuse(ERROR_WINHTTP_INCORRECT_HANDLE_STATE);
    const std::size_t count = std::min<std::size_t>(bytesToRead, request->body.size() - request->bodyRead);
    // The buffer may be null when no bytes are wanted, so memcpy is skipped for a count of 0.
    if (count)
        std::memcpy(buffer, request->body.data() + request->bodyRead, count);
    request->bodyRead += count;
    *bytesRead = static_cast<DWORD>(count);
    return TRUE;
}

BOOL WinHttpCloseHandle(HINTERNET handle)
{
    Note("WinHttpCloseHandle");
    if (!handle)
        return Refuse(ERROR_INVALID_PARAMETER);
    // Handles hold no pointers to one another, so a session may be closed before its connections
    // and requests.
    delete handle;
    return TRUE;
}
