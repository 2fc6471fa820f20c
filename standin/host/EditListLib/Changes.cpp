#include "platform/host/EditListLib/Changes.h"

#include "standin/control/Calls.h"
#include "standin/control/Ledger.h"

namespace {

constexpr const char* kChangeBrackets = "list change bracket";
constexpr const char* kUndelayedNotices = "undelayed list notices";

} // namespace

void EdListBeginChanges(EdListTag* list)
{
    standin::Record("EdListBeginChanges", list->type);
    standin::AccountOf(kChangeBrackets).Lend();
}

void EdListEndChanges(EdListTag* list, int recNum)
{
    standin::Note("EdListEndChanges", list->type, recNum);
    standin::AccountOf(kChangeBrackets).TakeBack();
}

CAbstractEdListElement* EdListUIGetEditElement(EdListTag* list, int row)
{
    standin::Record("EdListUIGetEditElement", list->type, row);
    return nullptr;
}

void AddOnListEdListItemMerge(const CAbstractEdListElement& merged, const CAbstractEdListElement& into)
{
    standin::Record("AddOnListEdListItemMerge", merged.GetRecNum(), into.GetRecNum());
}

DelayEdlistNotifications::DoNotDelayEdlistNotifications::DoNotDelayEdlistNotifications()
{
    standin::Note("DoNotDelayEdlistNotifications");
    standin::AccountOf(kUndelayedNotices).Lend();
}

DelayEdlistNotifications::DoNotDelayEdlistNotifications::~DoNotDelayEdlistNotifications()
{
    standin::Note("~DoNotDelayEdlistNotifications");
    standin::AccountOf(kUndelayedNotices).TakeBack();
}
