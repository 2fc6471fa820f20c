/*
 * Checks which transaction types may be viewed, prepares the host's criteria for a list, and
 * passes change notices to row updaters. UpdateRows picks the updater by the notice's kind; Update
 * or UpdateModified then finds the target to hand it.
 */
#include "src/foundation/rows/RowSources.h"

#include "platform/host/TxnModelLib/TransTag.h"

#include <stdexcept>

namespace {

bool IsDraftPaycheck(const TargType& target)
{
    // Both must hold: a pending invoice still gets through, and so does a paycheck that is no
    // longer pending.
    return target.GetPending() && target.GetViewType() == TViewType::Paycheck;
}

void Update(const CNotifyDataTransChanged& notice, void (*updater)(TargType*))
{
    if (!notice.trans)
        return;
    TargType* target = notice.trans->GetTargetByIndex(0);
    if (Verify(target != nullptr, "targ != NULL") && !IsDraftPaycheck(*target))
        updater(target);
}

// Receiving goods changes a purchase order without the host holding it, so that notice has only its number.
void UpdateModified(const CNotifyDataTransChanged& notice, void (*updater)(TargType*))
{
    // Only a purchase order with a record number is read by number here. Other notices go to
    // Update, which drops those without a transaction.
    if (notice.trans || notice.recNum == 0 || notice.type != TViewType::PurchaseOrder)
        return Update(notice, updater);
    TargType order(TargetLookup::ByTransaction, notice.recNum, FeatureType::Report, ReadFailSafeType::EmptyIfMissing,
                   notice.type);
    // The order is a local object, so an updater must not keep the pointer.
    updater(&order);
}

} // namespace

bool MayViewTransactions(TViewType type)
{
    TViewBitset wanted(type);
    const TViewBitset* permitted = PermittedTransactionTypes();
    // An empty wanted set passes too. The last test narrows wanted itself, so it must stay behind
    // wanted.none().
    return permitted && (permitted->none() || wanted.none() || (wanted &= *permitted).any());
}

TCritType& CriteriaFor(const TViewBitset& types)
{
    TCritType* criteria = GetTCrit();
    if (!criteria)
        throw std::runtime_error("no transaction criteria");
    // Defaults go first, as they could otherwise overwrite the types set next.
    DefaultTCrit(criteria);
    criteria->SetView(types);
    return *criteria;
}

TCritType& DueCriteriaFor(const TViewBitset& types, const DateType32& from, const DateType32& to)
{
    TCritType& criteria = CriteriaFor(types);
    criteria.dueDate = {from, to};
    return criteria;
}

void UpdateRows(const CNotifyDataTransChanged& notice, const RowUpdaters& updaters)
{
    const auto handle = [&](const char* event, auto update, auto updater) {
        Guarded([&] { LogError("MorvCalendar: Error when handling Morv transaction event - %s, \n", event); },
                [&] { update(notice, updater); });
    };
    switch (notice.kind)
    {
    case TransChangedNotifyMsg::Added:
        return handle("Transaction added", Update, updaters.added);
    case TransChangedNotifyMsg::Modified:
    case TransChangedNotifyMsg::ModifiedIndirectly:
        return handle("Transaction modify", UpdateModified, updaters.changed);
    case TransChangedNotifyMsg::AboutToDelete:
        return handle("Transaction about to be deleted", Update, updaters.deleted);
    default:
        return;
    }
}
