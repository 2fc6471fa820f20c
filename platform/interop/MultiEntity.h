#pragma once

// The managed inter-company layer: it hands transactions to the partners' inter-company service.

#include <string>

enum MEServerStatus : int
{
    kMEServerUnknown = 0,
    kMEServerInSync = 1,
    kMEServerNeedsSync = 2,
};

class MultiEntityInterop
{
public:
    // 1 when the service accepted the transaction for the partner realm.
    static int SendTransactionToService(std::string ownRealm, std::string partnerRealm, std::string amount,
                                        std::string currency, std::string requestId, short txnType, std::string toName,
                                        std::string transactionDate);
    // Whether the company's data must be brought up to date with the service: an MEServerStatus.
    static int NeedSyncUp(std::string realmId);
};
