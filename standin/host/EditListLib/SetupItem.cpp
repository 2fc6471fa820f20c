#include "platform/host/EditListLib/SetupItem.h"

#include "standin/control/Calls.h"
#include "standin/control/Lists.h"

using namespace standin;

// The user accepts the name given, unless a script has them type another (output 1) or cancel (result false). With no
// name at all they cancel. Only accounts are set up here.
int EdListSetupItem(CAbstractEdListElement& element, EdListTag* list, int, HWND, char* name, int, EdListAddNewMiscData&)
{
    const std::string given = name ? name : "";
    const Reply user = Ask("EdListSetupItem", given);
    const std::string typed = user.Output<std::string>(1, given);
    if (!user.Or(true) || typed.empty() || !list || list->type != EdListTypeType::Accounts)
        return 0;
    element.SetRecNum(AddAccount({.name = typed}));
    return 1;
}
