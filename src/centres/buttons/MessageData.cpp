// The in-product buttons of a context, as the host asks for them.

#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/messages/ButtonDescription.h"
#include "tessara/centres.h"

namespace {

void ReportFailure(const Failure& failure)
{
    LogError(failure.IsCom() ? "Unrecoverable Error: Error in RecommendattionMgr, GetIPDMessageData function"
                             : "Unrecoverable Error: Error in RecommendattionMgr, getIPDMessageData function");
}

// A failure is logged and empties the description.
void GetIPDMessageData(Util::TString context, Util::TString& description)
{
    description = Guarded(Util::TString(), ReportFailure, [&] { return DescribeButtons(context); });
}

} // namespace

TESSARA_EXPORT char* GetMessgeDataFromMsgDB(const char* context)
{
    Util::TString description;
    GetIPDMessageData(context, description);
    return TaskCopy(description);
}
