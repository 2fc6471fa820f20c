#pragma once

// The host's inter-company library: relations with partner companies, the target entries of inter-company
// transactions with their states, the rejected transactions, and what the signed-in user may do with them. Every
// operation is static and answers an MEStatusCode; records handed in are filled only on success.

#include "platform/host/ToolsLib/Date.h"
#include "platform/host/UtilitiesLib/TString.h"
#include "platform/windows/Types.h"

#include <unordered_map>
#include <utility>
#include <vector>

enum MEStatusCode : int
{
    kMEFailure = 0,
    kMESuccess = 1,
    kMENotFound = 5,        // no relation, entry or rejected transaction of that key
    kMEAlreadyExists = 6,   // a relation with the realm, or a rejected transaction with the request id
    kMEInvalidArgument = 7, // an empty key, a text too long for its record, an id that is not a number
    kMEDatabaseError = 8,
};

// A relation's state, or a target entry's.
enum MEState : int
{
    kMEStateNew = 0,
    // A relation that was ended; a target entry that the partner's service accepted.
    kMEStateEnded = 1,
    kMEStateSent = 1,
    kMEStateSendFailed = 2, // a target entry that the service refused
    kMEStateActive = 3,
    kMEStateNoAccounts = 4, // a relation made without its two accounts
    kMEStateRejected = 5,
    kMEStateUnchanged = 6, // in a change order: leave the state as it is
};

enum MERelationType : int
{
    kMERelationPartner = 0,
    kMERelationParent = 1,
    kMERelationChild = 2,
};

// Which accounts GetAccountsList gives: all, those of no relation, those of no relation with the given realm.
enum MEAccountFilter : int
{
    kMEAllAccounts = 0,
    kMEUnusedAccounts = 1,
    kMEUnusedAccountsForRealm = 2,
};

enum MESupportCheckKey : int
{
    kMESupportCheckNone = 0,
    kMESupportCheckFeature = 1,
};

enum MEKillSwitchKey : int
{
    kMEKillSwitchFeature = 0,
};

namespace DMMultiEntityRelation {

// One stored relation. The texts are zero-terminated within their arrays.
struct DBMultiEntityRelation
{
    LONG relationId = 0;
    char partnerRealm[21] = {};
    char companyName[61] = {};
    short relationType = 0;
    short relationState = 0;
    char createdDate[20] = {}; // "YYYY-MM-DD HH:MM:SS" by the host's clock
    char modifiedDate[20] = {};
    LONG dueFromAccount = -1; // record numbers of this company's accounts; -1 for none
    LONG dueToAccount = -1;   // the relation's liability account
};

} // namespace DMMultiEntityRelation

inline constexpr short kMEDirectionDueFrom = 0;
inline constexpr short kMEDirectionDueTo = 1;

// An account of a relation or of a journal entry. The kind is an AccntTypeType; the direction says which of a
// relation's two accounts it is.
struct MEAccountInfo
{
    Util::TString accountName;
    short accountKind = -1;
    LONG accountRecNum = -1;
    short direction = -1;
};

// A change to one relation: its realm, its state or its accounts.
struct MERelationInfo
{
    Util::TString partnerRealm;
    Util::TString newPartnerRealm;
    LONG state = kMEStateUnchanged;
    LONG reserved = 0;
    std::vector<MEAccountInfo> accounts;
    bool realmChanged = false;
};

// The name of a journal entry's line; kind 1 is a name of the name list.
struct MECNameInfo
{
    Util::TString name;
    LONG kind = 0;
    LONG number = 0;
};

// One target entry of an inter-company transaction.
struct METxnInfo
{
    LONG txnId = 0;
    LONG targetId = 0;
    short txnType = 0;
    short state = 0;
    Util::TString partnerRealm;
    Util::TString companyName;
    Util::TString requestId;
    Util::TString amount;
    Util::TString currency;
    Util::TString toName;
    Util::TString dueFrom; // account names
    Util::TString dueTo;
    Util::TString expenseAccount;
    Util::TString transactionDate; // MM/DD/YYYY
};

// One inter-company transaction that a partner rejected.
struct MERejectedTxnInfo
{
    short txnType = 0;
    short state = kMEStateRejected;
    Util::TString partnerRealm;
    Util::TString companyName;
    Util::TString requestId;
    Util::TString currency;
    Util::TString amount;
    Util::TString toName;
};

// Record number to (label, type text).
using MEAccountMap = std::unordered_map<LONG, std::pair<Util::TString, Util::TString>>;

class MultiEntityDriver
{
public:
    // Relations, each known by its partner's realm id. A relation made in state 4 keeps no accounts.
    static MEStatusCode CreateRelation(Util::TString partnerRealm, Util::TString companyName, MERelationType type,
                                       MEState state, std::vector<MEAccountInfo> accounts);
    // With the flag the relation is removed; without, it stays, ended (state 1).
    static MEStatusCode DeleteRelation(Util::TString partnerRealm, bool remove);
    static MEStatusCode GetRelation(Util::TString partnerRealm, DMMultiEntityRelation::DBMultiEntityRelation& relation);
    // Appends every relation, in the order they were made.
    static MEStatusCode GetRelationsList(std::vector<DMMultiEntityRelation::DBMultiEntityRelation>& relations);
    static MEStatusCode UpdateRelation(MERelationInfo change);
    // Appends the partners' realm ids in the order the relations were made; with the flag, those of ended relations
    // and of relations without accounts too.
    static MEStatusCode GetRelationRealmIdList(std::vector<Util::TString>& realmIds, bool all);

    // The type text is the account type's name, as "Bank" or "Other Current Liability".
    static MEStatusCode GetAccountsList(MEAccountMap& accounts, MEAccountFilter filter, Util::TString partnerRealm);
    // Appends (name, record number) of the accounts of that AccntTypeType, in list order.
    static MEStatusCode GetAccountListByType(short accountType, std::vector<std::pair<Util::TString, LONG>>& accounts);

    // The realm id cached for the company file. The flag is cleared when it is not `realmId`. The text is the
    // library's, valid until the cache changes; it is empty while nothing is cached.
    static const char* GetMECacheRealmId(Util::TString realmId, bool& matches);
    // False for an empty id.
    static bool SetMECacheRealmId(Util::TString realmId);

    static bool HasMEPermission(int permissionType, int programFeature);
    // 1 to 3, 3 the highest; 0 for a role without one.
    static int SybaseRelationsUserPersonaForRole(LONG roleId);
    static bool IsFeatureEnabled(MESupportCheckKey supportCheck, MEKillSwitchKey killSwitch);

    // Records a general journal entry for the partner realm and gives it a target entry, new (state 0); the entry's
    // number is the transaction id of its target entries.
    //   partner realm, expense account, amount in cents, currency, transaction date (MM/DD/YYYY), to-name
    static MEStatusCode RecordGeneralJournalEntry(Util::TString partnerRealm, MEAccountInfo account, LONG cents,
                                                  Util::TString currency, Util::TString transactionDate,
                                                  MECNameInfo name, LONG& entryNumber);
    // Removes the entry and its target entries.
    static MEStatusCode RemoveGeneralJournalEntry(LONG entryNumber);

    // Appends the target entries of one transaction, in target order.
    static MEStatusCode GetListOfTxnTargetEntries(std::vector<METxnInfo>& entries, LONG txnId);
    // Appends the target entries dated within the bounds, both included, by date and then as they were made. A null
    // bound leaves that side open.
    static MEStatusCode GetListOfTxnTargetEntries(std::vector<METxnInfo>& entries, DateType32 start, DateType32 end);
    // The ids as decimal texts.
    static MEStatusCode UpdateTransactionWithState(Util::TString txnId, Util::TString targetId, LONG state);
    static MEStatusCode UpdateTransactionWithState(LONG txnId, LONG targetId, MEState state);
    // 1 when a target entry for the partner realm carries the request id.
    static MEStatusCode DoesTransactionExist(Util::TString partnerRealm, Util::TString requestId);

    // Appends the rejected transactions in the order they were saved.
    static MEStatusCode GetAllRejectedTransaction(std::vector<MERejectedTxnInfo>& rejected);
    // The request id is the key. The company name comes from the partner's relation, when there is one; the currency
    // is that of the company's target entry for the partner with the request id, or else the company's home currency.
    //   partner realm, type, request id, amount, to-name
    static MEStatusCode SaveRejectedTransaction(Util::TString partnerRealm, short txnType, Util::TString requestId,
                                                Util::TString amount, Util::TString toName);
    static MEStatusCode DeleteRejectedTransaction(Util::TString requestId);
};
