#pragma once

// The managed network layer. Each call is made on an object of its own, and answers with the managed layer's code;
// what the codes, the time-outs and the request texts mean is the managed layer's. Replies come back in the CComBSTRs,
// which it may leave null.

#include "platform/windows/ComBstr.h"

#include <map>
#include <string>

class NetworkCalls
{
public:
    int sendCommand(BSTR url, BSTR body, BSTR headers, BSTR method, int timeout, CComBSTR& reply);
    int sendCommand(BSTR url, BSTR body, BSTR headers, BSTR method, int timeout, CComBSTR& reply, CComBSTR& statusCode);
    // Fills `responseHeaders`, by name.
    int sendCommand(BSTR url, BSTR body, BSTR headers, BSTR method, int timeout, CComBSTR& reply,
                    std::map<std::string, std::string>& responseHeaders, CComBSTR& statusCode);

    int SendCommandForNextVersionEoC(BSTR first, BSTR second, int number, BSTR third, CComBSTR& reply);
    int UploadFileToAWSS3UsingPreSignedUrl(BSTR first, BSTR second, BSTR third, int firstNumber, int secondNumber,
                                           CComBSTR& reply);
    int FetchPreSignedUrlFromMorvDM(BSTR first, BSTR second, int number, CComBSTR& reply, CComBSTR& attachmentId);
};
