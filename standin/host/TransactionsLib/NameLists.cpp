/*
 * Gathers the name and record number of each name record in one view, appending to the caller's
 * vector without clearing it first.
 */
#include "platform/host/TransactionsLib/NameLists.h"

#include "standin/control/Calls.h"
#include "standin/control/Lists.h"

using namespace standin;

bool GetListOfCName(EdListView view, std::vector<std::pair<Util::TString, LONG>>& names)
{
    if (Fails("GetListOfCName", view))
        return false;
    for (const NameRecord* name : AllInList<NameRecord>())
        if (name->View() == view)
            names.emplace_back(name->name, name->recNum);
    return true;
}
