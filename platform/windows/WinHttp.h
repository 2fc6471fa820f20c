#pragma once

// The platform's synchronous HTTP client: a session, a connection to one server under it, and one request at a time
// under that. Every handle is closed with WinHttpCloseHandle. A call that fails returns null or FALSE, and
// GetLastError gives the reason, one of the ERROR_WINHTTP_ codes below.

#include "platform/windows/Types.h"

using HINTERNET = struct InternetHandle*;
using INTERNET_PORT = WORD;
using DWORD_PTR = std::uintptr_t;

inline constexpr DWORD WINHTTP_ACCESS_TYPE_DEFAULT_PROXY = 0;
inline constexpr DWORD WINHTTP_OPTION_SECURE_PROTOCOLS = 84;
inline constexpr DWORD WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2 = 0x800;
inline constexpr INTERNET_PORT INTERNET_DEFAULT_HTTPS_PORT = 443;
inline constexpr DWORD WINHTTP_FLAG_SECURE = 0x800000;
inline constexpr DWORD WINHTTP_ADDREQ_FLAG_ADD = 0x20000000;
inline constexpr DWORD WINHTTP_QUERY_RAW_HEADERS_CRLF = 22;

inline constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;
inline constexpr DWORD ERROR_WINHTTP_TIMEOUT = 12002;
inline constexpr DWORD ERROR_WINHTTP_INTERNAL_ERROR = 12004;
inline constexpr DWORD ERROR_WINHTTP_NAME_NOT_RESOLVED = 12007;
inline constexpr DWORD ERROR_WINHTTP_INVALID_OPTION = 12009;
inline constexpr DWORD ERROR_WINHTTP_INCORRECT_HANDLE_TYPE = 12018;
inline constexpr DWORD ERROR_WINHTTP_INCORRECT_HANDLE_STATE = 12019;
inline constexpr DWORD ERROR_WINHTTP_CANNOT_CONNECT = 12029;
inline constexpr DWORD ERROR_WINHTTP_CONNECTION_ERROR = 12030;
inline constexpr DWORD ERROR_WINHTTP_INVALID_HEADER = 12153;
inline constexpr DWORD ERROR_WINHTTP_INVALID_SERVER_RESPONSE = 12152;
inline constexpr DWORD ERROR_WINHTTP_SECURE_FAILURE = 12175;

// The proxy texts may be null. Only synchronous use (flags 0) is offered.
HINTERNET WinHttpOpen(const wchar_t* userAgent, DWORD accessType, const wchar_t* proxy, const wchar_t* proxyBypass,
                      DWORD flags);
// Only the secure protocols of a session can be set: a DWORD of protocol flags.
BOOL WinHttpSetOption(HINTERNET handle, DWORD option, void* buffer, DWORD length);
HINTERNET WinHttpConnect(HINTERNET session, const wchar_t* server, INTERNET_PORT port, DWORD reserved);
// The object name is the path and query. A null version is HTTP/1.1; the referrer and accept types may be null.
HINTERNET WinHttpOpenRequest(HINTERNET connection, const wchar_t* verb, const wchar_t* objectName,
                             const wchar_t* version, const wchar_t* referrer, const wchar_t** acceptTypes, DWORD flags);
// Milliseconds for each phase of the request; 0 waits without limit.
BOOL WinHttpSetTimeouts(HINTERNET request, int resolveTimeout, int connectTimeout, int sendTimeout, int receiveTimeout);
// Header lines separated by CR LF; a length of -1 (as a DWORD) reads up to the terminating zero.
BOOL WinHttpAddRequestHeaders(HINTERNET request, const wchar_t* headers, DWORD length, DWORD modifiers);
// Connects and sends the request with the optional data as its body. The additional headers may be null.
BOOL WinHttpSendRequest(HINTERNET request, const wchar_t* headers, DWORD headersLength, void* optional,
                        DWORD optionalLength, DWORD totalLength, DWORD_PTR context);
// Waits for the status line and the response headers.
BOOL WinHttpReceiveResponse(HINTERNET request, void* reserved);
// With a null buffer, or one too small, fails with ERROR_INSUFFICIENT_BUFFER and sets the size needed in bytes.
// The raw headers come as wide text, the terminator included in that size.
BOOL WinHttpQueryHeaders(HINTERNET request, DWORD infoLevel, const wchar_t* name, void* buffer, DWORD* bufferLength,
                         DWORD* index);
// The number of body bytes that can be read now; 0 once the body has been read whole.
BOOL WinHttpQueryDataAvailable(HINTERNET request, DWORD* available);
BOOL WinHttpReadData(HINTERNET request, void* buffer, DWORD bytesToRead, DWORD* bytesRead);
BOOL WinHttpCloseHandle(HINTERNET handle);
