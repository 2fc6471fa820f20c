// What the ribbon of a transaction form shows of the host's message database and configuration.

#include "src/navigation/formnavbar/FormButtons.h"

#include "platform/host/ConfigEngineLib/ACEAccess.h"
#include "platform/host/ShellWindowLib/Instance.h"
#include "platform/host/ToolsLib/StartupDir.h"
#include "platform/windows/Com.h"
#include "platform/windows/Files.h"
#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/messages/ButtonDescription.h"
#include "tessara/navigation.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::pair<int, const char*> kContexts[] = {
    {1, "CCARDIPDButtons"},          {3, "CheckIPDButtons"},      {4, "InvoiceIPDButtons"},
    {5, "SalesReceiptIPDButtons"},   {6, "CreditMemoIPDButtons"}, {7, "AppPayIPDButtons"},
    {8, "GeneralJournalIPDButtons"}, {9, "BillIPDButtons"},       {10, "ReceiveItemIPDButtons"},
    {17, "PurchOrderIPDButtons"},    {24, "EstimateIPDButtons"},  {27, "SalesOrderIPDButtons"},
};

constexpr WORD kSearchStrings = 14573;
constexpr WORD kSearchAddressStart = 17;
constexpr WORD kSearchAddressEnd = 14;

// A step up out of the folder, in either kind of separator.
bool LeavesFolder(std::string_view path)
{
    for (std::size_t start = 0; start <= path.size();)
    {
        const std::size_t end = std::min(path.find_first_of("\\/", start), path.size());
        if (path.substr(start, end - start) == "..")
            return true;
        start = end + 1;
    }
    return false;
}

// A button's icon is a file of the program's folder. A source that would lead out of it names none, for the window
// must not be sent to look at files elsewhere.
std::string LocateIcon(const std::string& iconSource)
{
    const TextView folder(GetStartupDir());
    if (folder.empty() || iconSource.empty() || LeavesFolder(iconSource))
        return {};
    std::string path = std::string(folder) + iconSource;
    return GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES ? std::string() : path;
}

void ReportIpdFailure(const Failure& failure)
{
    if (failure.IsCom())
        LogError("CatchError: Unrecoverable Error : COM Error in morvformnavbar file, GetIpdData method, "
                 "GetLastError:%d, ErrorCode:%08lx, Msg:%s",
                 GetLastError(), failure.result, _com_error(failure.result).ErrorMessage());
    else
        LogError("CatchError: Unrecoverable Error : Error in morvformnavbar file, GetIpdData method, GetLastError - %d",
                 GetLastError());
}

// A part that cannot be had is empty, and the address is made of the others.
template <std::invocable Read>
Util::TString SearchPart(const Read& read)
{
    return Guarded(Util::TString(), Silently, read);
}

Util::TString LoadSearchString(WORD entry)
{
    return SearchPart([entry] {
        Util::TString text;
        text.LoadStringA(GetMorvWinInstance(), kSearchStrings, entry);
        return text;
    });
}

} // namespace

bool GetButtonContextName(int kind, Util::TString& context)
{
    const auto found = std::ranges::find(kContexts, kind, &std::pair<int, const char*>::first);
    context = found != std::end(kContexts) ? found->second : "";
    return found != std::end(kContexts);
}

void GetIpdData(Util::TString context, Util::TString& description)
{
    description = Guarded(Util::TString(), ReportIpdFailure, [&] { return DescribeButtons(context, LocateIcon); });
}

TESSARA_EXPORT char* GetIPDSearchTransURL()
{
    Util::TString address = LoadSearchString(kSearchAddressStart);
    address += SearchPart([] { return ACE::ACEAccess::GetURLAddress("MAS.InitPortletURL"); });
    address += LoadSearchString(kSearchAddressEnd);
    return LocalCopy(address);
}
