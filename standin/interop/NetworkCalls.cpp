#include "platform/interop/NetworkCalls.h"

#include "standin/control/Calls.h"
#include "standin/control/Network.h"

using namespace standin;

namespace {

constexpr int kFailed = -1;

template <class... Arguments>
int Answer(std::string_view call, CComBSTR& reply, CComBSTR* further, const char* furtherUsual,
           const Arguments&... arguments)
{
    const Reply answer = Ask(call, arguments...);
    reply.Attach(answer.Bstr("", 1));
    if (further)
        further->Attach(answer.Bstr(furtherUsual, 2));
    return answer.Or(0, kFailed);
}

} // namespace

int NetworkCalls::sendCommand(BSTR url, BSTR body, BSTR headers, BSTR method, int timeout, CComBSTR& reply)
{
    return Answer("NetworkCalls::sendCommand", reply, nullptr, nullptr, url, body, headers, method, timeout);
}

int NetworkCalls::sendCommand(BSTR url, BSTR body, BSTR headers, BSTR method, int timeout, CComBSTR& reply,
                              CComBSTR& statusCode)
{
    const char* usual = The<NetworkLayer>().statusCode.c_str();
    return Answer("NetworkCalls::sendCommand", reply, &statusCode, usual, url, body, headers, method, timeout);
}

int NetworkCalls::sendCommand(BSTR url, BSTR body, BSTR headers, BSTR method, int timeout, CComBSTR& reply,
                              std::map<std::string, std::string>& responseHeaders, CComBSTR& statusCode)
{
    const NetworkLayer& layer = The<NetworkLayer>();
    const int code = Answer("NetworkCalls::sendCommand", reply, &statusCode, layer.statusCode.c_str(), url, body,
                            headers, method, timeout, responseHeaders.size());
    if (code != kFailed)
        responseHeaders.insert(layer.responseHeaders.begin(), layer.responseHeaders.end());
    return code;
}

int NetworkCalls::SendCommandForNextVersionEoC(BSTR first, BSTR second, int number, BSTR third, CComBSTR& reply)
{
    return Answer("NetworkCalls::SendCommandForNextVersionEoC", reply, nullptr, nullptr, first, second, number, third);
}

int NetworkCalls::UploadFileToAWSS3UsingPreSignedUrl(BSTR first, BSTR second, BSTR third, int firstNumber,
                                                     int secondNumber, CComBSTR& reply)
{
    return Answer("NetworkCalls::UploadFileToAWSS3UsingPreSignedUrl", reply, nullptr, nullptr, first, second, third,
                  firstNumber, secondNumber);
}

int NetworkCalls::FetchPreSignedUrlFromMorvDM(BSTR first, BSTR second, int number, CComBSTR& reply,
                                              CComBSTR& attachmentId)
{
    return Answer("NetworkCalls::FetchPreSignedUrlFromMorvDM", reply, &attachmentId, "", first, second, number);
}
