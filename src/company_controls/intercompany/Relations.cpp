// The relations with partner companies: flat texts and numbers in, the inter-company library's records out, and the
// records back as JSON, each account named through the host's transaction library.

#include "platform/host/InterCompanyLib/MultiEntityDriver.h"
#include "platform/host/TransactionsLib/AccountNames.h"
#include "src/company_controls/intercompany/ExportFrame.h"
#include "src/company_controls/intercompany/ListJson.h"
#include "src/foundation/Json.h"
#include "src/foundation/Text.h"
#include "tessara/company_controls.h"

#include <algorithm>
#include <string>

using boost::property_tree::ptree;
using DMMultiEntityRelation::DBMultiEntityRelation;

namespace {

constexpr int kAccountLookUpFailed = 3; // the look-up answered that it cannot name accounts at all
constexpr int kAccountUnnamed = 2;
constexpr const char* kNoAccount = "-";

// How the look-up named one account of a relation.
enum class Naming
{
    Named,
    Unnamed,   // it has no name: "-"
    LookUpOff, // the look-up cannot name accounts: the JSON getters stop or leave the key out
};

Naming NameAccount(LONG recNum, std::string& name)
{
    switch (GetAccountNameForRecNum(recNum, name))
    {
    case kEdlistFound:
        return Naming::Named;
    case kEdlistNoCompany:
        return Naming::LookUpOff;
    default:
        name = kNoAccount;
        return Naming::Unnamed;
    }
}

void PutRelationHead(ptree& object, const DBMultiEntityRelation& relation, bool withDates)
{
    AppendText(object, "relationId", std::to_string(relation.relationId));
    AppendText(object, "partnerRealm", relation.partnerRealm);
    AppendText(object, "relationType", std::to_string(relation.relationType));
    AppendText(object, "relationState", std::to_string(relation.relationState));
    AppendText(object, "companyName", relation.companyName);
    if (withDates)
    {
        AppendText(object, "modifiedDate", relation.modifiedDate);
        AppendText(object, "createdDate", relation.createdDate);
    }
}

struct RelationAccount
{
    const char* key;
    LONG DBMultiEntityRelation::*recNum;
};

// The due-from account comes first in every object.
constexpr RelationAccount kRelationAccounts[] = {
    {"dueFrom", &DBMultiEntityRelation::dueFromAccount},
    {"dueTo", &DBMultiEntityRelation::dueToAccount},
};

MERelationInfo ChangeOf(const char* partnerRealm)
{
    MERelationInfo change;
    change.partnerRealm = Util::TString(partnerRealm);
    return change;
}

} // namespace

int CreateMERelation(const char* partnerRealm, const char* companyName, int relationType, int state,
                     const char* dueFromName, const char* dueToName, int dueFromRecNum, int dueToRecNum)
{
    return Guarded(kMECaughtException, MultiEntityComplaint("CreateMERelation", MECatch::Standard), [&] {
        std::vector<MEAccountInfo> accounts;
        if (state != kMEStateNoAccounts)
        {
            accounts.push_back(
                {.accountName = Util::TString(dueFromName), .accountRecNum = dueFromRecNum, .direction = 0});
            accounts.push_back({.accountName = Util::TString(dueToName), .accountRecNum = dueToRecNum, .direction = 1});
        }
        return static_cast<int>(MultiEntityDriver::CreateRelation(
            Util::TString(partnerRealm), Util::TString(companyName), static_cast<MERelationType>(relationType),
            static_cast<MEState>(state), std::move(accounts)));
    });
}

int DeleteRelation(const char* partnerRealm, bool remove)
{
    return Guarded(0, MultiEntityComplaint("DeleteRelation", MECatch::Any), [&] {
        return static_cast<int>(MultiEntityDriver::DeleteRelation(Util::TString(partnerRealm), remove));
    });
}

int DoesRelationExist(const char* partnerRealm)
{
    return Guarded(1, MultiEntityComplaint("DoesRelationExist", MECatch::Any), [&] {
        std::vector<DBMultiEntityRelation> relations;
        if (MultiEntityDriver::GetRelationsList(relations) != kMESuccess)
            return 1;
        const std::string_view wanted = partnerRealm ? partnerRealm : "";
        return std::any_of(relations.begin(), relations.end(),
                           [&](const DBMultiEntityRelation& relation) {
                               return relation.partnerRealm == wanted && relation.relationState != kMEStateEnded &&
                                      relation.relationState != kMEStateNoAccounts;
                           })
                   ? 1
                   : 0;
    });
}

char* GetAllRelationsInJSON(int& status, int& accountStatus)
{
    return MultiEntityText("GetAllRelationsInJSON", &status, [&]() -> char* {
        accountStatus = 0;
        std::vector<DBMultiEntityRelation> relations;
        status = MultiEntityDriver::GetRelationsList(relations);
        if (status != kMESuccess)
            return nullptr;
        ptree list;
        for (const DBMultiEntityRelation& relation : relations)
        {
            ptree object;
            PutRelationHead(object, relation, true);
            bool stopped = false;
            for (const RelationAccount& account : kRelationAccounts)
            {
                std::string name = kNoAccount;
                const LONG recNum = relation.*account.recNum;
                const Naming naming = recNum == -1 ? Naming::Named : NameAccount(recNum, name);
                if (naming == Naming::LookUpOff)
                {
                    stopped = true;
                    break;
                }
                if (naming == Naming::Unnamed)
                    accountStatus = kAccountUnnamed;
                AppendText(object, account.key, name);
            }
            if (stopped)
            {
                // This relation and all later ones are left out.
                status = kAccountLookUpFailed;
                break;
            }
            AppendChild(list, {}, std::move(object));
        }
        ptree document;
        PutListIfAny(document, "relationList", list);
        return LocalCopy(MultiEntityJson(document));
    });
}

char* GetRelation(int& status, const char* partnerRealm, int& accountStatus)
{
    return MultiEntityText("GetRelation", &status, [&]() -> char* {
        accountStatus = 0;
        DBMultiEntityRelation relation;
        status = MultiEntityDriver::GetRelation(Util::TString(partnerRealm), relation);
        if (status != kMESuccess)
            return nullptr;
        ptree object;
        PutRelationHead(object, relation, false);
        // Every record number goes to the look-up as it is, -1 too.
        for (const RelationAccount& account : kRelationAccounts)
        {
            std::string name;
            const Naming naming = NameAccount(relation.*account.recNum, name);
            if (naming == Naming::LookUpOff)
            {
                status = kAccountLookUpFailed;
                continue;
            }
            if (naming == Naming::Unnamed)
                accountStatus = kAccountUnnamed;
            AppendText(object, account.key, name);
        }
        return LocalCopy(MultiEntityJson(object));
    });
}

char* GetRelationLiabilityAccount(const char* partnerRealm, int& status)
{
    constexpr const char* kName = "GetRelationLiabilityAccount";
    std::string name;
    const bool ran = Guarded(MultiEntityComplaint(kName, MECatch::Any), [&] {
        status = 0;
        if (!partnerRealm)
        {
            LogError("MULTIENTITY_ERROR::%s, szPartnerRealm is null", kName);
            LogError("MULTIENTITY_ERROR::%s get relations failed with error code %d", kName, 0);
            return;
        }
        std::vector<DBMultiEntityRelation> relations;
        const MEStatusCode read = MultiEntityDriver::GetRelationsList(relations);
        if (read != kMESuccess)
        {
            LogError("MULTIENTITY_ERROR::%s get relations failed with error code %d", kName, read);
            status = read;
            return;
        }
        const auto relation = std::find_if(relations.begin(), relations.end(), [&](const DBMultiEntityRelation& one) {
            return std::string_view(one.partnerRealm) == partnerRealm;
        });
        if (relation == relations.end())
        {
            LogError("MULTIENTITY_ERROR::%s failed to find relation with %s", kName, partnerRealm);
            return;
        }
        if (GetAccountNameForRecNum(relation->dueToAccount, name) == kEdlistFound)
            status = kMESuccess;
        else
        {
            name.clear();
            LogError("MULTIENTITY_ERROR::%s, Failed to fetch account from account recnum", kName);
        }
    });
    if (!ran)
    {
        status = kMECaughtException;
        name.clear();
    }
    return LocalCopy(name);
}

void GetRelationTypeAndState(int& status, int& relationType, int& state, const char* partnerRealm)
{
    if (!Guarded(MultiEntityComplaint("GetRelationTypeAndState", MECatch::Any), [&] {
            status = 0;
            DBMultiEntityRelation relation;
            status = MultiEntityDriver::GetRelation(Util::TString(partnerRealm), relation);
            if (status == kMESuccess)
            {
                relationType = relation.relationType;
                state = relation.relationState;
            }
        }))
        status = kMECaughtException;
}

int UpdateRelationAccount(const char* partnerRealm, const char* dueToName, const char* dueFromName, int dueToRecNum,
                          int dueFromRecNum)
{
    return Guarded(0, MultiEntityComplaint("UpdateRelationAccount", MECatch::Any), [&] {
        MERelationInfo change = ChangeOf(partnerRealm);
        change.accounts.push_back(
            {.accountName = Util::TString(dueFromName), .accountRecNum = dueFromRecNum, .direction = 0});
        change.accounts.push_back(
            {.accountName = Util::TString(dueToName), .accountRecNum = dueToRecNum, .direction = 1});
        return static_cast<int>(MultiEntityDriver::UpdateRelation(std::move(change)));
    });
}

int UpdateRelationRealm(const char* partnerRealm, const char* newPartnerRealm)
{
    return Guarded(0, MultiEntityComplaint("UpdateRelationRealm", MECatch::Any), [&] {
        MERelationInfo change = ChangeOf(partnerRealm);
        change.newPartnerRealm = Util::TString(newPartnerRealm);
        change.realmChanged = true;
        return static_cast<int>(MultiEntityDriver::UpdateRelation(std::move(change)));
    });
}

int UpdateRelationState(const char* partnerRealm, int state)
{
    return Guarded(0, MultiEntityComplaint("UpdateRelationState", MECatch::Any), [&] {
        MERelationInfo change = ChangeOf(partnerRealm);
        change.state = state;
        return static_cast<int>(MultiEntityDriver::UpdateRelation(std::move(change)));
    });
}
