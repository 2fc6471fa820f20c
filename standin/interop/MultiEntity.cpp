#include "platform/interop/MultiEntity.h"

#include "standin/control/Calls.h"

int MultiEntityInterop::SendTransactionToService(std::string ownRealm, std::string partnerRealm, std::string amount,
                                                 std::string currency, std::string requestId, short txnType,
                                                 std::string toName, std::string transactionDate)
{
    return standin::Ask("MultiEntityInterop::SendTransactionToService", ownRealm, partnerRealm, amount, currency,
                        requestId, txnType, toName, transactionDate)
        .Or(1, 0);
}

int MultiEntityInterop::NeedSyncUp(std::string realmId)
{
    return standin::Ask("MultiEntityInterop::NeedSyncUp", realmId).Or(int{kMEServerInSync}, int{kMEServerUnknown});
}
