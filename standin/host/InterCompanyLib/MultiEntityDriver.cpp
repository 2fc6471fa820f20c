// The inter-company library keeps its relations, journal entries, target entries and rejected transactions as rows
// of the stand-in's database, each looked up by its key through an index.

#include "platform/host/InterCompanyLib/MultiEntityDriver.h"

#include "standin/control/Calls.h"
#include "standin/control/Clock.h"
#include "standin/control/Database.h"
#include "standin/control/InterCompany.h"
#include "standin/control/ListRecords.h"
#include "standin/control/ListStore.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/Transactions.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

using standin::Database;
using standin::Fails;
using standin::Prepared;
using standin::The;

namespace {

constexpr const char* kTables = R"(
CREATE TABLE IF NOT EXISTS me_relations (
    id INTEGER PRIMARY KEY AUTOINCREMENT, realm TEXT NOT NULL UNIQUE, company TEXT NOT NULL, type INTEGER NOT NULL,
    state INTEGER NOT NULL, created TEXT NOT NULL, modified TEXT NOT NULL, due_from INTEGER NOT NULL,
    due_to INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS me_relations_due_from ON me_relations (due_from);
CREATE INDEX IF NOT EXISTS me_relations_due_to ON me_relations (due_to);
CREATE TABLE IF NOT EXISTS me_journal (
    entry INTEGER PRIMARY KEY, realm TEXT NOT NULL, account TEXT NOT NULL, account_recnum INTEGER,
    account_kind INTEGER, cents INTEGER, currency TEXT, date TEXT, name TEXT, name_kind INTEGER, name_number INTEGER);
CREATE TABLE IF NOT EXISTS me_targets (
    seq INTEGER PRIMARY KEY AUTOINCREMENT, txn_id INTEGER NOT NULL, target_id INTEGER NOT NULL, type INTEGER NOT NULL,
    state INTEGER NOT NULL, realm TEXT NOT NULL, company TEXT NOT NULL, request_id TEXT NOT NULL, amount TEXT NOT NULL,
    currency TEXT NOT NULL, to_name TEXT NOT NULL, due_from TEXT NOT NULL, due_to TEXT NOT NULL, expense TEXT NOT NULL,
    date TEXT NOT NULL, day TEXT NOT NULL, UNIQUE (txn_id, target_id));
-- The period list reads its rows from this index alone, in its order, without a look-up in the table for each.
CREATE INDEX IF NOT EXISTS me_targets_day ON me_targets (day, seq, txn_id, target_id, type, state, realm, company,
    request_id, amount, currency, to_name, due_from, due_to, expense, date);
CREATE INDEX IF NOT EXISTS me_targets_request ON me_targets (realm, request_id);
CREATE TABLE IF NOT EXISTS me_rejected (
    seq INTEGER PRIMARY KEY AUTOINCREMENT, request_id TEXT NOT NULL UNIQUE, type INTEGER NOT NULL,
    state INTEGER NOT NULL, realm TEXT NOT NULL, company TEXT NOT NULL, currency TEXT NOT NULL, amount TEXT NOT NULL,
    to_name TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS me_settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);
)";

constexpr std::size_t kRealmSize = sizeof(DMMultiEntityRelation::DBMultiEntityRelation::partnerRealm);
constexpr std::size_t kCompanySize = sizeof(DMMultiEntityRelation::DBMultiEntityRelation::companyName);

Database& Tables()
{
    static const bool made = (standin::TheDatabase().Run(kTables), true);
    (void)made;
    return standin::TheDatabase();
}

Prepared& Statement(const char* sql)
{
    return Tables().Statement(sql);
}

void CopyText(char* into, std::size_t size, std::string_view text)
{
    const std::size_t length = std::min(text.size(), size - 1);
    std::memcpy(into, text.data(), length);
    into[length] = '\0';
}

// The host's clock, as the relations keep it.
std::string Stamp()
{
    const DateType32 today = GetSystemDate();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d 00:00:00", today.GetFullYear(), today.GetMonth(), today.GetDay());
    return text;
}

// Year first, so that the days sort as the dates do.
std::string DayKey(DateType32 date)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.GetFullYear(), date.GetMonth(), date.GetDay());
    return text;
}

std::string DateText(DateType32 date)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.GetMonth(), date.GetDay(), date.GetFullYear());
    return text;
}

// "MM/DD/YYYY" and nothing else.
bool ParseDateText(std::string_view text, DateType32& date)
{
    int month = 0, day = 0, year = 0;
    char tail = 0;
    const std::string copy(text);
    if (text.size() != 10 || std::sscanf(copy.c_str(), "%2d/%2d/%4d%c", &month, &day, &year, &tail) != 3)
        return false;
    date = DateType32(year, month, day);
    return date.ValidDate();
}

std::string AccountName(LONG recNum)
{
    const EdListEntry* entry = recNum > 0 ? standin::ListStore::Of(EdListTypeType::Accounts).Find(recNum) : nullptr;
    return entry ? entry->qualifiedName : std::string();
}

void ReadRelation(const Prepared& row, DMMultiEntityRelation::DBMultiEntityRelation& relation)
{
    relation = {};
    relation.relationId = static_cast<LONG>(row.Number(0));
    CopyText(relation.partnerRealm, sizeof relation.partnerRealm, row.Text(1));
    CopyText(relation.companyName, sizeof relation.companyName, row.Text(2));
    relation.relationType = static_cast<short>(row.Number(3));
    relation.relationState = static_cast<short>(row.Number(4));
    CopyText(relation.createdDate, sizeof relation.createdDate, row.Text(5));
    CopyText(relation.modifiedDate, sizeof relation.modifiedDate, row.Text(6));
    relation.dueFromAccount = static_cast<LONG>(row.Number(7));
    relation.dueToAccount = static_cast<LONG>(row.Number(8));
}

bool FindRelation(const Util::TString& partnerRealm, DMMultiEntityRelation::DBMultiEntityRelation& relation)
{
    Prepared& found = Statement("SELECT id, realm, company, type, state, created, modified, due_from, due_to "
                                "FROM me_relations WHERE realm = ?");
    const bool exists = found.Bind(1, partnerRealm).Step();
    if (exists)
        ReadRelation(found, relation);
    found.Reset();
    return exists;
}

// The texts of a target entry, in the order of the columns that follow its numbers.
constexpr Util::TString METxnInfo::*kTargetTexts[] = {
    &METxnInfo::partnerRealm,   &METxnInfo::companyName,    &METxnInfo::requestId, &METxnInfo::amount,
    &METxnInfo::currency,       &METxnInfo::toName,         &METxnInfo::dueFrom,   &METxnInfo::dueTo,
    &METxnInfo::expenseAccount, &METxnInfo::transactionDate};

// A text that the entry before has in the same field shares its block, as the host's strings do when copied: the
// accounts, the currency and the date of a period's entries repeat from one row to the next.
void ReadTargets(Prepared& rows, std::vector<METxnInfo>& entries)
{
    while (rows.Step())
    {
        METxnInfo& entry = entries.emplace_back();
        const METxnInfo* before = entries.size() > 1 ? &entries[entries.size() - 2] : nullptr;
        entry.txnId = static_cast<LONG>(rows.Number(0));
        entry.targetId = static_cast<LONG>(rows.Number(1));
        entry.txnType = static_cast<short>(rows.Number(2));
        entry.state = static_cast<short>(rows.Number(3));
        for (int column = 0; column < static_cast<int>(std::size(kTargetTexts)); ++column)
        {
            const std::string_view text = rows.Text(4 + column);
            Util::TString& field = entry.*kTargetTexts[column];
            if (before && std::string_view(before->*kTargetTexts[column]) == text)
                field = before->*kTargetTexts[column];
            else
                field = Util::TString(text.data(), text.size());
        }
    }
}

bool ParseId(const Util::TString& text, LONG& id)
{
    const std::string_view view = text;
    const auto [stop, error] = std::from_chars(view.data(), view.data() + view.size(), id);
    return !view.empty() && error == std::errc() && stop == view.data() + view.size();
}

// The account entries that a call carries, each journalled under the call's name with ".account", in the order sent.
void JournalAccounts(std::string_view call, const std::vector<MEAccountInfo>& accounts)
{
    const std::string name = std::string(call) + ".account";
    for (const MEAccountInfo& account : accounts)
        standin::Record(name, account.accountName, account.accountKind, account.accountRecNum, account.direction);
}

// Runs a change and answers 1, or the code of what broke.
template <class Work>
MEStatusCode Changing(Work work)
{
    try
    {
        return work();
    }
    catch (const standin::DatabaseFailure&)
    {
        return kMEDatabaseError;
    }
}

} // namespace

MEStatusCode MultiEntityDriver::CreateRelation(Util::TString partnerRealm, Util::TString companyName,
                                               MERelationType type, MEState state, std::vector<MEAccountInfo> accounts)
{
    if (Fails("MultiEntityDriver::CreateRelation", partnerRealm, companyName, type, state, accounts.size()))
        return kMEDatabaseError;
    JournalAccounts("MultiEntityDriver::CreateRelation", accounts);
    if (partnerRealm.Length() == 0 || partnerRealm.Length() >= kRealmSize || companyName.Length() >= kCompanySize)
        return kMEInvalidArgument;
    LONG dueFrom = -1;
    LONG dueTo = -1;
    if (state != kMEStateNoAccounts)
        for (const MEAccountInfo& account : accounts)
            (account.direction == kMEDirectionDueTo ? dueTo : dueFrom) = account.accountRecNum;
    DMMultiEntityRelation::DBMultiEntityRelation existing;
    if (FindRelation(partnerRealm, existing))
        return kMEAlreadyExists;
    return Changing([&] {
        const std::string stamp = Stamp();
        Statement("INSERT INTO me_relations (realm, company, type, state, created, modified, due_from, due_to) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
            .Bind(1, partnerRealm)
            .Bind(2, companyName)
            .Bind(3, std::int64_t{type})
            .Bind(4, std::int64_t{state})
            .Bind(5, stamp)
            .Bind(6, stamp)
            .Bind(7, std::int64_t{dueFrom})
            .Bind(8, std::int64_t{dueTo})
            .Run();
        return kMESuccess;
    });
}

MEStatusCode MultiEntityDriver::DeleteRelation(Util::TString partnerRealm, bool remove)
{
    if (Fails("MultiEntityDriver::DeleteRelation", partnerRealm, remove))
        return kMEDatabaseError;
    Prepared& change = remove ? Statement("DELETE FROM me_relations WHERE realm = ?")
                              : Statement("UPDATE me_relations SET state = 1, modified = ? WHERE realm = ?");
    if (remove)
        change.Bind(1, partnerRealm);
    else
        change.Bind(1, Stamp()).Bind(2, partnerRealm);
    change.Run();
    return Tables().Changes() ? kMESuccess : kMENotFound;
}

MEStatusCode MultiEntityDriver::GetRelation(Util::TString partnerRealm,
                                            DMMultiEntityRelation::DBMultiEntityRelation& relation)
{
    if (Fails("MultiEntityDriver::GetRelation", partnerRealm))
        return kMEDatabaseError;
    return FindRelation(partnerRealm, relation) ? kMESuccess : kMENotFound;
}

MEStatusCode MultiEntityDriver::GetRelationsList(std::vector<DMMultiEntityRelation::DBMultiEntityRelation>& relations)
{
    if (Fails("MultiEntityDriver::GetRelationsList"))
        return kMEDatabaseError;
    Prepared& rows = Statement("SELECT id, realm, company, type, state, created, modified, due_from, due_to "
                               "FROM me_relations ORDER BY id");
    while (rows.Step())
        ReadRelation(rows, relations.emplace_back());
    return kMESuccess;
}

MEStatusCode MultiEntityDriver::UpdateRelation(MERelationInfo change)
{
    if (Fails("MultiEntityDriver::UpdateRelation", change.partnerRealm, change.newPartnerRealm, change.state,
              change.accounts.size(), change.realmChanged))
        return kMEDatabaseError;
    JournalAccounts("MultiEntityDriver::UpdateRelation", change.accounts);
    Prepared& found = Statement("SELECT id FROM me_relations WHERE realm = ?");
    if (!found.Bind(1, change.partnerRealm).Step())
        return kMENotFound;
    const std::int64_t id = found.Number(0);
    found.Reset();
    if (change.realmChanged && (change.newPartnerRealm.Length() == 0 || change.newPartnerRealm.Length() >= kRealmSize))
        return kMEInvalidArgument;
    return Changing([&] {
        standin::SavePoint whole(Tables());
        const std::string stamp = Stamp();
        if (change.realmChanged)
        {
            Prepared& taken = Statement("SELECT 1 FROM me_relations WHERE realm = ? AND id <> ?");
            if (taken.Bind(1, change.newPartnerRealm).Bind(2, id).Step())
            {
                taken.Reset();
                return kMEAlreadyExists;
            }
            Statement("UPDATE me_relations SET realm = ? WHERE id = ?")
                .Bind(1, change.newPartnerRealm)
                .Bind(2, id)
                .Run();
        }
        if (change.state != kMEStateUnchanged)
            Statement("UPDATE me_relations SET state = ? WHERE id = ?")
                .Bind(1, std::int64_t{change.state})
                .Bind(2, id)
                .Run();
        for (const MEAccountInfo& account : change.accounts)
            Statement(account.direction == kMEDirectionDueTo ? "UPDATE me_relations SET due_to = ? WHERE id = ?"
                                                             : "UPDATE me_relations SET due_from = ? WHERE id = ?")
                .Bind(1, std::int64_t{account.accountRecNum})
                .Bind(2, id)
                .Run();
        Statement("UPDATE me_relations SET modified = ? WHERE id = ?").Bind(1, stamp).Bind(2, id).Run();
        whole.Keep();
        return kMESuccess;
    });
}

MEStatusCode MultiEntityDriver::GetRelationRealmIdList(std::vector<Util::TString>& realmIds, bool all)
{
    if (Fails("MultiEntityDriver::GetRelationRealmIdList", all))
        return kMEDatabaseError;
    Prepared& rows = all ? Statement("SELECT realm FROM me_relations ORDER BY id")
                         : Statement("SELECT realm FROM me_relations WHERE state NOT IN (1, 4) ORDER BY id");
    while (rows.Step())
    {
        const std::string_view realm = rows.Text(0);
        realmIds.emplace_back(realm.data(), realm.size());
    }
    return kMESuccess;
}

namespace {

const char* AccountTypeText(AccntTypeType type)
{
    static constexpr const char* kNames[] = {
        "Bank",
        "Accounts Receivable",
        "Other Current Asset",
        "Fixed Asset",
        "Other Asset",
        "Accounts Payable",
        "Credit Card",
        "Other Current Liability",
        "Long Term Liability",
        "Equity",
        "Income",
        "Cost of Goods Sold",
        "Expense",
        "Other Income",
        "Other Expense",
        "Non-Posting",
    };
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kNames) ? kNames[index] : "";
}

// Calls `visit` with each account of the company that is in use, in list order.
template <class Visit>
void ForEachAccount(Visit visit)
{
    const standin::ListStore& list = standin::ListStore::Of(EdListTypeType::Accounts);
    for (const int recNum : list.InOrder())
    {
        const auto& entry = static_cast<const standin::Stored<standin::AccountRecord>&>(list.At(recNum));
        visit(static_cast<LONG>(recNum), entry.qualifiedName, entry.record);
    }
}

} // namespace

MEStatusCode MultiEntityDriver::GetAccountsList(MEAccountMap& accounts, MEAccountFilter filter,
                                                Util::TString partnerRealm)
{
    if (Fails("MultiEntityDriver::GetAccountsList", filter, partnerRealm))
        return kMEDatabaseError;
    if (filter < kMEAllAccounts || filter > kMEUnusedAccountsForRealm)
        return kMEInvalidArgument;
    std::unordered_set<LONG> used;
    if (filter != kMEAllAccounts)
    {
        Prepared& rows =
            filter == kMEUnusedAccounts
                ? Statement("SELECT due_from, due_to FROM me_relations")
                : Statement("SELECT due_from, due_to FROM me_relations WHERE realm = ?").Bind(1, partnerRealm);
        while (rows.Step())
            used.insert({static_cast<LONG>(rows.Number(0)), static_cast<LONG>(rows.Number(1))});
    }
    ForEachAccount([&](LONG recNum, const std::string& name, const standin::AccountRecord& account) {
        if (!used.contains(recNum))
            accounts[recNum] = {Util::TString(name), Util::TString(AccountTypeText(account.type))};
    });
    return kMESuccess;
}

MEStatusCode MultiEntityDriver::GetAccountListByType(short accountType,
                                                     std::vector<std::pair<Util::TString, LONG>>& accounts)
{
    if (Fails("MultiEntityDriver::GetAccountListByType", accountType))
        return kMEDatabaseError;
    ForEachAccount([&](LONG recNum, const std::string& name, const standin::AccountRecord& account) {
        if (static_cast<short>(account.type) == accountType)
            accounts.emplace_back(Util::TString(name), recNum);
    });
    return kMESuccess;
}

const char* MultiEntityDriver::GetMECacheRealmId(Util::TString realmId, bool& matches)
{
    auto& cached = The<standin::InterCompany>().cachedRealmId;
    if (Fails("MultiEntityDriver::GetMECacheRealmId", realmId))
    {
        matches = false;
        cached.clear();
        return cached.c_str();
    }
    Prepared& found = Statement("SELECT value FROM me_settings WHERE key = 'cached realm id'");
    cached = found.Step() ? std::string(found.Text(0)) : std::string();
    found.Reset();
    if (cached != std::string_view(realmId))
        matches = false;
    return cached.c_str();
}

bool MultiEntityDriver::SetMECacheRealmId(Util::TString realmId)
{
    if (Fails("MultiEntityDriver::SetMECacheRealmId", realmId) || realmId.Length() == 0)
        return false;
    Statement("INSERT OR REPLACE INTO me_settings (key, value) VALUES ('cached realm id', ?)").Bind(1, realmId).Run();
    return true;
}

bool MultiEntityDriver::HasMEPermission(int permissionType, int programFeature)
{
    const bool held = The<standin::InterCompany>().permissions.contains({permissionType, programFeature});
    return standin::Ask("MultiEntityDriver::HasMEPermission", permissionType, programFeature).Or(held);
}

int MultiEntityDriver::SybaseRelationsUserPersonaForRole(LONG roleId)
{
    const auto& personas = The<standin::InterCompany>().personas;
    const auto found = personas.find(roleId);
    const int persona = found == personas.end() ? 0 : found->second;
    return standin::Ask("MultiEntityDriver::SybaseRelationsUserPersonaForRole", roleId).Or(persona);
}

bool MultiEntityDriver::IsFeatureEnabled(MESupportCheckKey supportCheck, MEKillSwitchKey killSwitch)
{
    const bool enabled = The<standin::InterCompany>().featureEnabled;
    return standin::Ask("MultiEntityDriver::IsFeatureEnabled", supportCheck, killSwitch).Or(enabled);
}

namespace {

void InsertTarget(const standin::TargetEntry& entry, const std::string& dateText)
{
    Statement("INSERT INTO me_targets (txn_id, target_id, type, state, realm, company, request_id, amount, currency, "
              "to_name, due_from, due_to, expense, date, day) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(1, std::int64_t{entry.txnId})
        .Bind(2, std::int64_t{entry.targetId})
        .Bind(3, std::int64_t{entry.txnType})
        .Bind(4, std::int64_t{entry.state})
        .Bind(5, entry.partnerRealm)
        .Bind(6, entry.companyName)
        .Bind(7, entry.requestId)
        .Bind(8, entry.amount)
        .Bind(9, entry.currency)
        .Bind(10, entry.toName)
        .Bind(11, entry.dueFrom)
        .Bind(12, entry.dueTo)
        .Bind(13, entry.expenseAccount)
        .Bind(14, dateText)
        .Bind(15, DayKey(entry.date))
        .Run();
}

// A transaction id is the record number of a transaction of any type, so a new journal entry takes a number that
// neither the company's transactions nor the target entries use.
LONG FreeTransactionNumber()
{
    const auto& transactions = standin::AllTransactions();
    ULONG highest = transactions.empty() ? 0 : transactions.rbegin()->first.first;
    Prepared& targets = Statement("SELECT MAX(txn_id) FROM me_targets");
    if (targets.Step())
        highest = std::max(highest, static_cast<ULONG>(targets.Number(0)));
    targets.Reset();
    return static_cast<LONG>(highest + 1);
}

std::string Cents(LONG cents)
{
    const std::int64_t whole = cents;
    char text[32];
    std::snprintf(text, sizeof text, "%s%lld.%02lld", whole < 0 ? "-" : "",
                  static_cast<long long>(std::abs(whole) / 100), static_cast<long long>(std::abs(whole) % 100));
    return text;
}

} // namespace

MEStatusCode MultiEntityDriver::RecordGeneralJournalEntry(Util::TString partnerRealm, MEAccountInfo account, LONG cents,
                                                          Util::TString currency, Util::TString transactionDate,
                                                          MECNameInfo name, LONG& entryNumber)
{
    if (Fails("MultiEntityDriver::RecordGeneralJournalEntry", partnerRealm, account.accountName, account.accountRecNum,
              cents, currency, transactionDate, name.name, name.number))
        return kMEDatabaseError;
    DateType32 date;
    if (!ParseDateText(transactionDate, date))
        return kMEInvalidArgument;
    DMMultiEntityRelation::DBMultiEntityRelation relation;
    if (!FindRelation(partnerRealm, relation))
        return kMENotFound;
    return Changing([&] {
        standin::SavePoint whole(Tables());
        const LONG number = FreeTransactionNumber();
        Statement("INSERT INTO me_journal (entry, realm, account, account_recnum, account_kind, cents, currency, date, "
                  "name, name_kind, name_number) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .Bind(1, std::int64_t{number})
            .Bind(2, partnerRealm)
            .Bind(3, account.accountName)
            .Bind(4, std::int64_t{account.accountRecNum})
            .Bind(5, std::int64_t{account.accountKind})
            .Bind(6, std::int64_t{cents})
            .Bind(7, currency)
            .Bind(8, transactionDate)
            .Bind(9, name.name)
            .Bind(10, std::int64_t{name.kind})
            .Bind(11, std::int64_t{name.number})
            .Run();
        char requestId[24];
        std::snprintf(requestId, sizeof requestId, "JE-%08ld", static_cast<long>(number));
        InsertTarget({.txnId = number,
                      .txnType = 8,
                      .state = kMEStateNew,
                      .partnerRealm = std::string(partnerRealm),
                      .companyName = relation.companyName,
                      .requestId = requestId,
                      .amount = Cents(cents),
                      .currency = std::string(currency),
                      .toName = std::string(name.name),
                      .dueFrom = AccountName(relation.dueFromAccount),
                      .dueTo = AccountName(relation.dueToAccount),
                      .expenseAccount = std::string(account.accountName),
                      .date = date},
                     std::string(transactionDate));
        // The entry itself, in the company, as the user would have saved it.
        const BalType amount = BalType::FromCents(cents);
        standin::SaveTransaction({.recNum = static_cast<ULONG>(number),
                                  .type = TViewType::GeneralJournal,
                                  .date = date,
                                  .name = static_cast<int>(name.number),
                                  .amount = amount,
                                  .memo = "Inter-company entry for " + std::string(partnerRealm),
                                  .lines = {{.name = static_cast<int>(name.number),
                                             .account = static_cast<int>(account.accountRecNum),
                                             .amount = amount},
                                            {.name = static_cast<int>(name.number),
                                             .account = static_cast<int>(std::max<LONG>(relation.dueToAccount, 0)),
                                             .amount = BalNegate(amount)}}});
        whole.Keep();
        entryNumber = number;
        return kMESuccess;
    });
}

MEStatusCode MultiEntityDriver::RemoveGeneralJournalEntry(LONG entryNumber)
{
    if (Fails("MultiEntityDriver::RemoveGeneralJournalEntry", entryNumber))
        return kMEDatabaseError;
    return Changing([&] {
        standin::SavePoint whole(Tables());
        Statement("DELETE FROM me_journal WHERE entry = ?").Bind(1, std::int64_t{entryNumber}).Run();
        if (!Tables().Changes())
            return kMENotFound;
        Statement("DELETE FROM me_targets WHERE txn_id = ? AND type = 8").Bind(1, std::int64_t{entryNumber}).Run();
        if (standin::FindTransaction(static_cast<ULONG>(entryNumber), TViewType::GeneralJournal))
            standin::DeleteTransaction(static_cast<ULONG>(entryNumber), TViewType::GeneralJournal);
        whole.Keep();
        return kMESuccess;
    });
}

MEStatusCode MultiEntityDriver::GetListOfTxnTargetEntries(std::vector<METxnInfo>& entries, LONG txnId)
{
    if (Fails("MultiEntityDriver::GetListOfTxnTargetEntries", txnId))
        return kMEDatabaseError;
    ReadTargets(Statement("SELECT txn_id, target_id, type, state, realm, company, request_id, amount, currency, "
                          "to_name, due_from, due_to, expense, date FROM me_targets WHERE txn_id = ? "
                          "ORDER BY target_id")
                    .Bind(1, std::int64_t{txnId}),
                entries);
    return kMESuccess;
}

MEStatusCode MultiEntityDriver::GetListOfTxnTargetEntries(std::vector<METxnInfo>& entries, DateType32 start,
                                                          DateType32 end)
{
    if (Fails("MultiEntityDriver::GetListOfTxnTargetEntries", DayKey(start), DayKey(end)))
        return kMEDatabaseError;
    // A null bound is the lowest or the highest day there is.
    const std::string first = start.IsZero() ? std::string() : DayKey(start);
    const std::string last = end.IsZero() ? std::string("9999-99-99") : DayKey(end);
    // Counted first, from the index alone, so that a long period is read into the list without moving it.
    Prepared& count = Statement("SELECT COUNT(*) FROM me_targets WHERE day BETWEEN ? AND ?");
    if (count.Bind(1, first).Bind(2, last).Step())
        entries.reserve(entries.size() + static_cast<std::size_t>(count.Number(0)));
    count.Reset();
    ReadTargets(Statement("SELECT txn_id, target_id, type, state, realm, company, request_id, amount, currency, "
                          "to_name, due_from, due_to, expense, date FROM me_targets WHERE day BETWEEN ? AND ? "
                          "ORDER BY day, seq")
                    .Bind(1, first)
                    .Bind(2, last),
                entries);
    return kMESuccess;
}

MEStatusCode MultiEntityDriver::UpdateTransactionWithState(Util::TString txnId, Util::TString targetId, LONG state)
{
    if (Fails("MultiEntityDriver::UpdateTransactionWithState", txnId, targetId, state))
        return kMEDatabaseError;
    LONG txn = 0;
    LONG target = 0;
    if (!ParseId(txnId, txn) || !ParseId(targetId, target))
        return kMEInvalidArgument;
    return UpdateTransactionWithState(txn, target, static_cast<MEState>(state));
}

MEStatusCode MultiEntityDriver::UpdateTransactionWithState(LONG txnId, LONG targetId, MEState state)
{
    if (Fails("MultiEntityDriver::UpdateTransactionWithState", txnId, targetId, state))
        return kMEDatabaseError;
    Statement("UPDATE me_targets SET state = ? WHERE txn_id = ? AND target_id = ?")
        .Bind(1, std::int64_t{state})
        .Bind(2, std::int64_t{txnId})
        .Bind(3, std::int64_t{targetId})
        .Run();
    return Tables().Changes() ? kMESuccess : kMENotFound;
}

MEStatusCode MultiEntityDriver::DoesTransactionExist(Util::TString partnerRealm, Util::TString requestId)
{
    if (Fails("MultiEntityDriver::DoesTransactionExist", partnerRealm, requestId))
        return kMEDatabaseError;
    Prepared& found = Statement("SELECT 1 FROM me_targets WHERE realm = ? AND request_id = ? LIMIT 1");
    const bool exists = found.Bind(1, partnerRealm).Bind(2, requestId).Step();
    found.Reset();
    return exists ? kMESuccess : kMENotFound;
}

MEStatusCode MultiEntityDriver::GetAllRejectedTransaction(std::vector<MERejectedTxnInfo>& rejected)
{
    if (Fails("MultiEntityDriver::GetAllRejectedTransaction"))
        return kMEDatabaseError;
    Prepared& rows = Statement("SELECT type, state, realm, company, request_id, currency, amount, to_name "
                               "FROM me_rejected ORDER BY seq");
    while (rows.Step())
    {
        MERejectedTxnInfo& record = rejected.emplace_back();
        record.txnType = static_cast<short>(rows.Number(0));
        record.state = static_cast<short>(rows.Number(1));
        Util::TString* texts[] = {&record.partnerRealm, &record.companyName, &record.requestId,
                                  &record.currency,     &record.amount,      &record.toName};
        for (int column = 0; column < 6; ++column)
        {
            const std::string_view text = rows.Text(2 + column);
            *texts[column] = Util::TString(text.data(), text.size());
        }
    }
    return kMESuccess;
}

namespace {

// A rejection is of a transaction that the company sent the partner, under the request id of its target entry, and so
// in that entry's currency; a rejection of nothing the company holds is in its home currency.
std::string RejectedCurrency(const Util::TString& partnerRealm, const Util::TString& requestId)
{
    Prepared& sent =
        Statement("SELECT currency FROM me_targets WHERE realm = ? AND request_id = ? ORDER BY seq LIMIT 1");
    if (sent.Bind(1, partnerRealm).Bind(2, requestId).Step())
    {
        std::string currency(sent.Text(0));
        sent.Reset();
        return currency;
    }
    const auto* home = standin::FoundInList<standin::CurrencyRecord>(standin::Pref("HomeCurrency").As<int>());
    return home && !home->code.empty() ? home->code : std::string(standin::kDollars);
}

} // namespace

MEStatusCode MultiEntityDriver::SaveRejectedTransaction(Util::TString partnerRealm, short txnType,
                                                        Util::TString requestId, Util::TString amount,
                                                        Util::TString toName)
{
    if (Fails("MultiEntityDriver::SaveRejectedTransaction", partnerRealm, txnType, requestId, amount, toName))
        return kMEDatabaseError;
    if (requestId.Length() == 0)
        return kMEInvalidArgument;
    Prepared& taken = Statement("SELECT 1 FROM me_rejected WHERE request_id = ?");
    const bool exists = taken.Bind(1, requestId).Step();
    taken.Reset();
    if (exists)
        return kMEAlreadyExists;
    DMMultiEntityRelation::DBMultiEntityRelation relation;
    FindRelation(partnerRealm, relation);
    const std::string currency = RejectedCurrency(partnerRealm, requestId);
    return Changing([&] {
        Statement("INSERT INTO me_rejected (request_id, type, state, realm, company, currency, amount, to_name) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
            .Bind(1, requestId)
            .Bind(2, std::int64_t{txnType})
            .Bind(3, std::int64_t{kMEStateRejected})
            .Bind(4, partnerRealm)
            .Bind(5, std::string_view(relation.companyName))
            .Bind(6, currency)
            .Bind(7, amount)
            .Bind(8, toName)
            .Run();
        return kMESuccess;
    });
}

MEStatusCode MultiEntityDriver::DeleteRejectedTransaction(Util::TString requestId)
{
    if (Fails("MultiEntityDriver::DeleteRejectedTransaction", requestId))
        return kMEDatabaseError;
    Statement("DELETE FROM me_rejected WHERE request_id = ?").Bind(1, requestId).Run();
    return Tables().Changes() ? kMESuccess : kMENotFound;
}

void standin::AddTargetEntry(const TargetEntry& entry)
{
    InsertTarget(entry, DateText(entry.date));
}

void standin::AddTargetEntries(const std::vector<TargetEntry>& entries)
{
    SavePoint whole(Tables());
    for (const TargetEntry& entry : entries)
        InsertTarget(entry, DateText(entry.date));
    whole.Keep();
}

void standin::ClearInterCompany()
{
    Tables().Run("DELETE FROM me_relations; DELETE FROM me_journal; DELETE FROM me_targets; DELETE FROM me_rejected; "
                 "DELETE FROM me_settings;");
    The<InterCompany>() = {};
}
