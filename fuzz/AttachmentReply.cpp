// The batch e-mail window's reply when an attachment is opened twice. The first byte says whether the rest is two
// numbers, which the reply the window writes must carry through exactly, or any text, which may set the customer only
// when it names a "RecNum" and the transaction only when it names a "TxnId".

#include "src/trackers/email/AttachmentReply.h"
#include "fuzz/Require.h"
#include "standin/control/Calls.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = (standin::StopJournalling(), true);
    Require(quiet);
    if (size == 0)
        return 0;
    FuzzedDataProvider input(data + 1, size - 1);
    int customer = -1;
    int transaction = -1;
    if (data[0] & 1)
    {
        const int wantedCustomer = input.ConsumeIntegral<int>();
        const int wantedTransaction = input.ConsumeIntegral<int>();
        const std::string reply = "<OpenAttachment><Attachment><TxnId>" + std::to_string(wantedTransaction) +
                                  "</TxnId><Kind>Invoice</Kind><RecNum>" + std::to_string(wantedCustomer) +
                                  "</RecNum></Attachment></OpenAttachment>";
        ProcessXmlForOpeningAttachment(reply.c_str(), customer, transaction);
        Require(customer == wantedCustomer && transaction == wantedTransaction);
        return 0;
    }
    const std::string reply = input.ConsumeRemainingBytesAsString().c_str();
    ProcessXmlForOpeningAttachment(reply.c_str(), customer, transaction);
    Require(customer == -1 || reply.find("RecNum") != reply.npos);
    Require(transaction == -1 || reply.find("TxnId") != reply.npos);
    return 0;
}
