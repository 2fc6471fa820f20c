#include "platform/host/AppServicesLib/ListRights.h"

#include "standin/control/Calls.h"
#include "standin/control/Lists.h"

bool ListPermissionAvailable(EdListTypeType list, EdListView view, ListAction action,
                             const CAbstractEdListElement& element, bool showMessage, short options)
{
    return standin::Ask("ListPermissionAvailable", list, view, action, element.GetRecNum(), showMessage, options)
        .Or(!standin::IsListDenied(list, view, action), false);
}

bool PasswordShowBalances(const CAbstractEdListElement& element)
{
    return standin::Ask("PasswordShowBalances", element.GetRecNum())
        .Or(!standin::RecordOf<standin::AccountRecord>(element).balanceSecret, false);
}
