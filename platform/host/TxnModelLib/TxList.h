#pragma once

// Lists of transactions, chosen by criteria and delivered row by row to a procedure.

#include "platform/host/ToolsLib/Date.h"
#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/windows/Types.h"

#include <array>

class TargType;
struct TxListTag;
struct TxListSortBag;

// Both ends belong to the range, and a null date leaves its end open. Only a range that is open at both ends admits a
// transaction that lacks the date.
struct TCritDateRange
{
    DateType32 from;
    DateType32 to;
};

// The targets that a list sends.
enum class TCritTargets : BYTE
{
    Main = 0,
    Lines = 1,
    InventoryLines = 2, // of inventory and assembly items
};

enum class TCritPaid : BYTE
{
    Either = 0,
    Paid = 1,
    Unpaid = 2,
};

struct TCritType
{
    void SetView(const TViewBitset& types) { view = types; }

    TViewBitset view; // empty for every type
    TCritDateRange txnDate;
    TCritDateRange dueDate;
    LONG dayCount = -1;    // from 0 up: carries the due range on by so many days
    bool openOnly = false; // leaves out what is paid, received, invoiced or closed
    TCritTargets targets = TCritTargets::Main;
    TCritPaid paid = TCritPaid::Either;
    int name = 0;    // of the transaction; 0 for any
    int account = 0; // of a line, when lines are listed; 0 for any
    int item = 0;    // of a line, when lines are listed; 0 for any
    // The host's own switches, which some lists set and the stand-in does not read.
    std::array<BYTE, 10> switches{};
    ULONG flags = 0x180;
};

// The host's one criteria record, set to its defaults; null when it cannot be had.
TCritType* GetTCrit();
void DefaultTCrit(TCritType* criteria);
// Ends a caller's use of the record. A caller may also just leave it to the next one.
void DisposeTCrit(TCritType* criteria);

enum class TxListProcMsgTag : std::int32_t
{
    Begin = 256,
    Row = 261, // the first parameter points to a TxListEntry
    End = 262,
};

// Lent, with its target, for the length of the message.
struct TxListEntry
{
    TxListTag* list;
    std::size_t row;
    std::size_t rowCount;
    TargType* target;
};

using TxListProc = LPARAM (*)(TxListTag* list, TxListProcMsgTag message, LPARAM first, LPARAM second);

// Sends `proc` the main target of each transaction that meets the criteria, or its lines that do, in the order of
// their record numbers and then of the lines.
// Once `*list` is set it must be closed, even when the procedure throws.
HRESULT CreateTxList(TCritType* criteria, TxListProc proc, TxListProc filterProc, TxListProc sortProc, void* refCon,
                     short sortColumn, LONG sortOrder, TxListTag** list, TxListSortBag* sortBag, BYTE readNow,
                     bool* cancelled);
void* TxListGetRefCon(TxListTag* list);
void CloseTxList(TxListTag* list);
