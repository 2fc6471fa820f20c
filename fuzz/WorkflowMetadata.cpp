// A workflow's metadata from the approvals windows, as the workflow exports take it from a fuzzer's bytes: saved,
// edited, switched on or off and deleted. Whatever the text holds, a save that succeeds adds one workflow that keeps
// the text as it was given, an edit or a switch changes no more than that workflow, and its deletion leaves none.

#include "fuzz/Log.h"
#include "fuzz/Require.h"
#include "standin/control/Approvals.h"
#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Ledger.h"
#include "tessara/company_controls.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool opened = (standin::StopJournalling(), standin::OpenCompany(), true);
    Require(opened);
    ForgetTheLog();
    const std::string metadata = TerminatedTextOf(data, size);

    Require(standin::Workflows().empty());
    const int saved = SaveWorkflowMetadata(metadata.c_str());
    Require(saved == 0 || saved == 1);
    Require(standin::Workflows().size() == static_cast<std::size_t>(saved));
    if (saved)
    {
        const std::string id = standin::Workflows().front().id;
        Require(standin::FindWorkflow(id)->metadata == metadata);
        EditWorkflowMetadata(metadata.c_str());
        SetWorkflowsEnablement(metadata.c_str());
        Require(standin::Workflows().size() == 1 && standin::Workflows().front().id == id);
        Require(DeleteWorkflowMetadata(id.c_str()) == 1);
    }
    Require(standin::Workflows().empty());
    Require(standin::Audit().empty());
    return 0;
}
