// The host's way to online services: each export hands its texts, in the order given, to one call of the managed
// network layer and gives back that call's code as it stands. None of them guards: a text that cannot be made a BSTR
// raises _com_error(E_OUTOFMEMORY) to the caller.

#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/interop/NetworkCalls.h"
#include "src/foundation/Text.h"
#include "tessara/foundation.h"

namespace {

// The request's time-out when the caller gives none, in the managed layer's unit.
constexpr int kDefaultTimeout = 100;
// The number that the next-version check passes in third place.
constexpr int kNextVersionNumber = 10;

// For the std::string variant: a null reply leaves the caller's text as it was.
void AssignManagedReply(std::string& target, BSTR text)
{
    if (!text)
        return;
    Util::TString reply;
    ::AssignManagedReply(reply, text);
    target.assign(reply.c_str(), reply.Length());
}

} // namespace

TESSARA_EXPORT int SendRequest(Util::TString url, Util::TString body, Util::TString headers, Util::TString method,
                               Util::TString& reply)
{
    return SendRequestWithTimeout(url, body, headers, method, kDefaultTimeout, reply);
}

TESSARA_EXPORT int SendRequestWithTimeout(Util::TString url, Util::TString body, Util::TString headers,
                                          Util::TString method, int timeout, Util::TString& reply)
{
    CComBSTR answer;
    const int code = NetworkCalls().sendCommand(ToBstr(url).Get(), ToBstr(body).Get(), ToBstr(headers).Get(),
                                                ToBstr(method).Get(), timeout, answer);
    AssignManagedReply(reply, answer);
    return code;
}

TESSARA_EXPORT int SendRequestWithTimeoutAndGetHttpStausCode(Util::TString url, Util::TString body,
                                                             Util::TString headers, Util::TString method, int timeout,
                                                             Util::TString& reply, Util::TString& statusCode)
{
    CComBSTR answer, status;
    const int code = NetworkCalls().sendCommand(ToBstr(url).Get(), ToBstr(body).Get(), ToBstr(headers).Get(),
                                                ToBstr(method).Get(), timeout, answer, status);
    AssignManagedReply(reply, answer);
    AssignManagedReply(statusCode, status);
    return code;
}

TESSARA_EXPORT int SendRequestWithTimeoutAndGetHttpStatusCodeAndResponseHeaders(
    const std::string& url, const std::string& body, const std::string& headers, const std::string& method, int timeout,
    std::string& reply, std::map<std::string, std::string>& responseHeaders, std::string& statusCode)
{
    CComBSTR answer, status;
    const int code = NetworkCalls().sendCommand(ToBstr(url).Get(), ToBstr(body).Get(), ToBstr(headers).Get(),
                                                ToBstr(method).Get(), timeout, answer, responseHeaders, status);
    AssignManagedReply(reply, answer);
    AssignManagedReply(statusCode, status);
    return code;
}

TESSARA_EXPORT int SendCommandForNextVersionEoC(Util::TString first, Util::TString second, Util::TString third,
                                                Util::TString& reply)
{
    CComBSTR answer;
    const int code = NetworkCalls().SendCommandForNextVersionEoC(ToBstr(first).Get(), ToBstr(second).Get(),
                                                                 kNextVersionNumber, ToBstr(third).Get(), answer);
    AssignManagedReply(reply, answer);
    return code;
}

TESSARA_EXPORT int UploadFileToAWSS3UsingPreSignedUrl(Util::TString first, Util::TString second, Util::TString third,
                                                      int firstNumber, int secondNumber, Util::TString& reply)
{
    CComBSTR answer;
    const int code = NetworkCalls().UploadFileToAWSS3UsingPreSignedUrl(
        ToBstr(first).Get(), ToBstr(second).Get(), ToBstr(third).Get(), firstNumber, secondNumber, answer);
    AssignManagedReply(reply, answer);
    return code;
}

// The document service names the attachment that it will hold; the company keeps that name for the upload that
// follows. Without a reply nothing is kept.
TESSARA_EXPORT int FetchPreSignedUrlFromMorvDM(Util::TString first, Util::TString second, int number,
                                               Util::TString& reply)
{
    CComBSTR answer, attachmentId;
    const int code = NetworkCalls().FetchPreSignedUrlFromMorvDM(ToBstr(first).Get(), ToBstr(second).Get(), number,
                                                                answer, attachmentId);
    if (!answer)
        return code;
    AssignManagedReply(reply, answer);
    DBPreferences::SetCompanyDBPreference("ATTACHMENT_IDX_ID", ToNarrow(attachmentId).c_str());
    return code;
}
