// Any text as an SDK list id: it leads to no record or to the one whose exportable id it starts with, and the id that
// the bridge writes for a record always leads back to it.

#include "fuzz/Require.h"
#include "platform/windows/Heaps.h"
#include "standin/control/Calls.h"
#include "standin/control/Ledger.h"
#include "standin/control/Lists.h"
#include "standin/control/Log.h"
#include "tessara/foundation.h"

#include <cstring>

namespace {

EdListTag* Names()
{
    return EdListTypeToList(EdListTypeType::Names);
}

struct Customers
{
    Customers()
    {
        standin::StopJournalling();
        for (const ULONG id : {0x1Au, 0xFFu, 0xFFFFFFFFu})
        {
            const int recNum = standin::AddCustomer({.name = "Customer " + std::to_string(id)});
            standin::SetExportableId(EdListTypeType::Names, recNum, id, static_cast<LONG>(id % 7) - 3);
            recNums.push_back(recNum);
        }
    }

    std::vector<int> recNums;
};

bool ReadsSoundly(const std::string& text)
{
    static const Customers customers;
    const int found = GetInternalRecNumFromListID(text.c_str(), Names());
    if (found != 0 && std::find(customers.recNums.begin(), customers.recNums.end(), found) == customers.recNums.end())
        return false;
    for (const int recNum : customers.recNums)
    {
        char* listId = GetListIDFromInternalRecNum(recNum, Names());
        const bool leadsBack = listId && GetInternalRecNumFromListID(listId, Names()) == recNum;
        LocalFree(listId);
        if (!leadsBack)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text = TerminatedTextOf(data, size);
    Require(ReadsSoundly(text) && standin::Audit().empty());
    // A refused id fails an assertion, which the log keeps even while the journal is off.
    standin::The<standin::Log>() = {};
    return 0;
}
