#pragma once

// Where transaction rows come from: the host's lists for a load, and its notices afterwards.

#include "platform/host/TxnModelLib/TransChanged.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Transactions.h"

#include <span>

inline constexpr TViewType kDueTypes[] = {TViewType::Bill, TViewType::Invoice, TViewType::StatementCharge,
                                          TViewType::SalesOrder};

// False when the host does not know the user's rights. An empty set of permitted types restricts nothing.
bool MayViewTransactions(TViewType type);

template <std::predicate<TViewType> Test>
TViewBitset TypesWhere(std::span<const TViewType> types, const Test& test)
{
    TViewBitset chosen;
    for (const TViewType type : types)
        chosen.set(type, test(type));
    return chosen;
}

// The host's criteria record, set to its defaults and these types. Throws when it cannot be had.
TCritType& CriteriaFor(const TViewBitset& types);
// The same, for what falls due between the two dates. The calendar and the left pane ask alike.
TCritType& DueCriteriaFor(const TViewBitset& types, const DateType32& from, const DateType32& to);

// The list procedure that hands each listed target to a member of the object given as the list's reference value.
template <class Helper, void (Helper::*Push)(TargType*)>
LPARAM PushListedTargets(TxListTag* list, TxListProcMsgTag message, LPARAM first, LPARAM)
{
    if (TargType* target = ListedTarget(message, first))
        (static_cast<Helper*>(TxListGetRefCon(list))->*Push)(target);
    return 0;
}

struct RowUpdaters
{
    void (*added)(TargType*);
    void (*changed)(TargType*);
    void (*deleted)(TargType*);
};

// Hands the main target of the notice's transaction to the matching updater; draft paychecks are left out.
// A failure is logged, and never reaches the host.
void UpdateRows(const CNotifyDataTransChanged& notice, const RowUpdaters& updaters);
