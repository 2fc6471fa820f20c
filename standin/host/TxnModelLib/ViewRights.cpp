#include "platform/host/TxnModelLib/ViewRights.h"

#include "standin/control/Calls.h"
#include "standin/host/TxnModelLib/TransactionStore.h"

using namespace standin;

const TViewBitset* PermittedTransactionTypes()
{
    const auto& permitted = The<TransactionStore>().permitted;
    return Fails("PermittedTransactionTypes") || !permitted ? nullptr : &*permitted;
}

ProgramFeature TViewToFeature(TViewType type)
{
    // Each type has a feature of its own, above those that have names.
    constexpr int kFirstTransactionFeature = 1000;
    return static_cast<ProgramFeature>(kFirstTransactionFeature + static_cast<int>(type));
}

void standin::PermitTransactionTypes(std::initializer_list<TViewType> types)
{
    TViewBitset& permitted = The<TransactionStore>().permitted.emplace();
    for (const TViewType type : types)
        permitted.set(type);
}

void standin::ForgetPermittedTransactionTypes()
{
    The<TransactionStore>().permitted.reset();
}
