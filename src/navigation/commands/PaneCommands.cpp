// The commands that the left navigation pane asks for by their subject.

#include "platform/host/AppServicesLib/NudgeHighlighter.h"
#include "platform/host/ListsLib/CMemRpt.h"
#include "platform/host/ReportsLib/QuickReport.h"
#include "platform/host/UtilitiesLib/Uri.h"
#include "platform/windows/CString.h"
#include "src/foundation/Commands.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/Text.h"
#include "tessara/navigation.h"

#include <algorithm>

namespace {

constexpr int kMemorizedReport = 0;
constexpr int kStandardReport = 1;

constexpr AccntTypeType kTypesWithRegister[] = {AccntTypeType::AnyAsset, AccntTypeType::AnyLiability,
                                                AccntTypeType::Equity};

CCommandAndArgs StandardReportCommand(Util::TString id)
{
    Util::EncodeURIComponent(id, Util::UriRules::Standard);
    return {"morvw:stdreport_byid", Formatted("id=%s&origin=reportnav", id)};
}

CCommandAndArgs MemorizedReportCommand(const Util::TString& id)
{
    // A number beyond 32 bits stops at the limit, or it would wrap round to another report.
    CArguments arguments;
    arguments.PutEdListElem("RecordNumber", CMemRpt(LeadingNumberOrZero(id), FeatureType::Read));
    return {"morvw:memorized_rpt", arguments};
}

bool HasRegister(const CAccnt& account)
{
    return std::any_of(std::begin(kTypesWithRegister), std::end(kTypesWithRegister),
                       [&](AccntTypeType type) { return DoAccntTypesMatch(account.GetType(), type); });
}

} // namespace

void DisplayReport(const char* reportId, int kind)
{
    Util::TString text;
    if (kind == kStandardReport)
        text = StandardReportCommand(reportId);
    else if (kind == kMemorizedReport)
        text = MemorizedReportCommand(reportId);
    RunCommandText(text.c_str());
}

void EnableHelp(const char* topicId)
{
    CString topic(topicId);
    if (topic.Trim(' ').IsEmpty())
        return;
    topic += "*";

    CArguments arguments;
    arguments.PutString("action", "show");
    arguments.PutString("scope", "topic");
    arguments.PutString("mode", "default");
    arguments.PutString("hapid", topic.GetString());
    ExecuteCommand({"morvw:morvhelp", arguments});
}

void EnableSearch(const char* searchText)
{
    CNotify<CNotifyNudgeHighlighter>::NotifyAll({.name = "SearchFormOpened"});

    CString text(searchText);
    if (text.Trim(' ').IsEmpty())
        return;
    CArguments arguments;
    arguments.PutString("searchtext", text.GetString());
    ExecuteCommandInCurrentContext({"morvw:morvsearch", arguments});
}

void ShowAccountRegister(int accountRecNum)
{
    const CAccnt account(accountRecNum, FeatureType::Read);
    if (!account.IsValid())
        return;
    if (!HasRegister(account))
        return RptQuick(StandardReportType::AccountQuickReport, nullptr, GetAccntListPtr(), 0, account);

    CArguments arguments;
    arguments.PutEdListElem("Account", account);
    ExecuteCommandInCurrentContext({"morvw:OpenAccountRegister", arguments});
}
