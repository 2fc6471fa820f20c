// A transaction's history: the engine's document as text, and the control that shows it.

#include "platform/host/TxnAuditEngine/TxnHistory.h"
#include "platform/interop/TxnHistory.h"
#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/email.h"

#include <cstring>

// The engine's classes whose copies the bridge compiles and exports.
TxnHistory::TxnHistory(const TxnHistory&) = default;
TxnHistory& TxnHistory::operator=(const TxnHistory&) = default;

// Delegates with -1 for both codes and an empty text, so a default status never holds
// indeterminate values.
TxnHistoryStatus::TxnHistoryStatus()
    : TxnHistoryStatus(static_cast<TxnHistoryStatusType>(-1), static_cast<TxnHistoryStatusCodeType>(-1), std::string())
{
}

TxnHistoryStatus::TxnHistoryStatus(const TxnHistoryStatus&) = default;
TxnHistoryStatus& TxnHistoryStatus::operator=(const TxnHistoryStatus&) = default;

namespace {

// Builds the history, turns it into JSON and copies that. Each of the three steps can fail; all
// give null, so only the log tells them apart.
char* HistoryText(ULONG recNum, TViewType type)
{
    TxnHistoryBuilder builder;
    TxnHistory history;
    std::string json;
    if (!builder.GetTxnHistory(recNum, type, history))
    {
        LogError("TxnHist: Unable to get TxnHistory from UI");
        return nullptr;
    }
    if (!history.ToJson(json))
    {
        LogError("TxnHist: Unable to get Json from TxnHistory");
        return nullptr;
    }
    // The copy outlives the local string, whose buffer ends with this function.
    char* text = LocalCopy(json);
    if (!text)
        LogError("TxnHist: Unable to allocate buffer for JSON");
    return text;
}

// The block holds the transaction's type, then its record number.
HWND OpenHistory(HWND parent, int x, int y, int width, int height, const char* arguments)
{
    // Without arguments no control is loaded and the parent's own handle comes back, so a non-null
    // result does not prove that a history window exists.
    if (!arguments)
    {
        LogError("TxnHist: Callback arguments found to be null");
        return parent;
    }
    std::int32_t type = 0;
    std::uint32_t recNum = 0;
    // The block must hold at least 8 bytes: bytes 0 to 3 are the type, 4 to 7 the record number.
    // Copying bytes avoids any demand on the block's alignment.
    std::memcpy(&type, arguments, sizeof type);
    std::memcpy(&recNum, arguments + sizeof type, sizeof recNum);
    // The control takes the record number before the type, the reverse of their order in the
    // block.
    return TxnHistoryInterop::LoadHistoryUserControl(parent, x, y, width, height, recNum, type);
}

} // namespace

char* GetTxnHistoryData(ULONG recNum, TViewType type)
{
    return Guarded<char*>(nullptr, "TxnHist: Unable to get the history", [&] { return HistoryText(recNum, type); });
}

HWND LaunchTxnHistoryWindow(HWND parent, int x, int y, int width, int height, char* arguments)
{
    return Guarded<HWND>(nullptr, "TxnHist: Unable to open the history",
                         [&] { return OpenHistory(parent, x, y, width, height, arguments); });
}
