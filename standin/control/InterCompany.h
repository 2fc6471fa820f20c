#pragma once

// The host's inter-company library: what tests and the runner set up, and what its engine keeps besides its rows in
// the stand-in's database (standin/control/Database.h).
//
//     The<InterCompany>().featureEnabled = true;
//     AddTargetEntry({.txnId = bill, .txnType = 9, .partnerRealm = "9130", .amount = "12.50", .date = today});
//
// The account entries that making or changing a relation sends are journalled one call each, in the order sent, as
// "MultiEntityDriver::CreateRelation.account" or "MultiEntityDriver::UpdateRelation.account" with the name, kind,
// record number and direction. A rejected transaction keeps the currency of the target entry it rejects (the same
// partner realm and request id), or else the home currency of the company (the preference "HomeCurrency"), "USD" for
// a company that names none.

#include "platform/host/ToolsLib/Date.h"
#include "platform/windows/Types.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class MultiEntityScheduler;

namespace standin {

// The currency of a company that names no home currency, and of an entry that names none.
inline constexpr std::string_view kDollars = "USD";

struct InterCompany
{
    bool featureEnabled = false;
    // The (permission type, program feature) pairs that the signed-in user holds.
    std::set<std::pair<int, int>> permissions;
    // The relations persona of each role id; others have none.
    std::map<LONG, int> personas;

    // The engine's own.
    std::set<MultiEntityScheduler*> schedulers; // queued and not yet run
    int schedulerRuns = 0;
    std::string cachedRealmId; // the text that GetMECacheRealmId hands out
};

// A target entry as the host keeps it when a check, bill or journal entry for a partner is saved.
struct TargetEntry
{
    LONG txnId = 0;
    LONG targetId = 1;
    short txnType = 0;
    short state = 0;
    std::string partnerRealm;
    std::string companyName;
    std::string requestId;
    std::string amount;
    std::string currency = std::string(kDollars);
    std::string toName;
    std::string dueFrom;
    std::string dueTo;
    std::string expenseAccount;
    DateType32 date;
};

// Throws when the pair of ids is taken.
void AddTargetEntry(const TargetEntry& entry);
// Many at once, as one change of the database.
void AddTargetEntries(const std::vector<TargetEntry>& entries);
// Empties the library's tables, for a fresh company.
void ClearInterCompany();

} // namespace standin
