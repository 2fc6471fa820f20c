#include "platform/host/TransactionsLib/AccountNames.h"

#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/ListStore.h"

EdlistStatusCode GetAccountNameForRecNum(LONG recNum, std::string& name)
{
    // By its number, as the list keeps it.
    const EdListEntry* account =
        recNum > 0 ? standin::ListStore::Of(EdListTypeType::Accounts).Find(static_cast<int>(recNum)) : nullptr;
    const EdlistStatusCode usual = !standin::The<standin::CompanyState>().open ? kEdlistNoCompany
                                   : account                                   ? kEdlistFound
                                                                               : kEdlistNotFound;
    const EdlistStatusCode code = standin::Ask("GetAccountNameForRecNum", recNum).Or(usual, kEdlistFailed);
    if (code == kEdlistFound)
        name = account ? account->qualifiedName : std::string();
    return code;
}
