/*
 * Tests the simulated store of relations between companies and of the transactions exchanged
 * between them. A relation is found by the partner's realm id, a target entry by its transaction
 * and target ids, and a rejected transaction by its request id. The driver's operations mostly
 * return a status code and deliver results through reference parameters, so the tests check both.
 * Journal entries need an existing relation, which is why CreateRelation comes first there.
 * Schedulers do not go through the driver's status codes: they wait in the message loop until it
 * is pumped or they are withdrawn.
 */
#include "platform/host/AppServicesLib/AppMsg.h"
#include "platform/host/InterCompanyLib/MultiEntityDriver.h"
#include "platform/host/InterCompanyLib/MultiEntityScheduler.h"
#include "standin/control/Clock.h"
#include "standin/control/InterCompany.h"
#include "standin/control/Lists.h"
#include "standin/control/MessageLoop.h"
#include "tests/support/HostTest.h"

#include <string>
#include <vector>

namespace {

using InterCompanyLib = HostTest;
using Relation = DMMultiEntityRelation::DBMultiEntityRelation;

// Checks the status itself, so a test that uses the list also fails when the listing does.
std::vector<Relation> Relations()
{
    std::vector<Relation> relations;
    EXPECT_EQ(MultiEntityDriver::GetRelationsList(relations), kMESuccess);
    return relations;
}

// Puts an entry into one short text, transaction id, target id and state, so that 7/1:2 means
// target 1 of transaction 7 in state 2.
std::vector<std::string> Ids(const std::vector<METxnInfo>& entries)
{
    std::vector<std::string> ids;
    for (const METxnInfo& entry : entries)
        ids.push_back(std::to_string(entry.txnId) + "/" + std::to_string(entry.targetId) + ":" +
                      std::to_string(entry.state));
    return ids;
}

TEST_F(InterCompanyLib, ARelationIsStoredChangedAndRemovedByItsRealm)
{
    const int dueFrom = AddAccount({.name = "Due from Kestrel", .type = AccntTypeType::OtherCurrentAsset});
    const int dueTo = AddAccount({.name = "Due to Kestrel", .type = AccntTypeType::OtherCurrentLiability});
    // The accounts are given with the due-to one first; the direction of each, not its position,
    // decides which side of the relation it fills.
    EXPECT_EQ(MultiEntityDriver::CreateRelation("9130", "Kestrel Ltd", kMERelationPartner, kMEStateActive,
                                                {{.accountRecNum = dueTo, .direction = kMEDirectionDueTo},
                                                 {.accountRecNum = dueFrom, .direction = kMEDirectionDueFrom}}),
              kMESuccess);
    // The realm alone decides whether a relation exists already: a different name does not make it
    // a new one.
    EXPECT_EQ(MultiEntityDriver::CreateRelation("9130", "Again", kMERelationPartner, kMEStateActive, {}),
              kMEAlreadyExists);
    // An account is passed along, but the state says that the relation has none, so it is not
    // stored. The listing further down confirms this with -1.
    EXPECT_EQ(MultiEntityDriver::CreateRelation("9131", "Wren", kMERelationChild, kMEStateNoAccounts,
                                                {{.accountRecNum = dueTo, .direction = kMEDirectionDueTo}}),
              kMESuccess);
    EXPECT_EQ(MultiEntityDriver::CreateRelation("", "Nobody", kMERelationPartner, kMEStateActive, {}),
              kMEInvalidArgument);
    EXPECT_EQ(
        MultiEntityDriver::CreateRelation("123456789012345678901", "Long", kMERelationPartner, kMEStateActive, {}),
        kMEInvalidArgument);

    Relation kestrel;
    ASSERT_EQ(MultiEntityDriver::GetRelation("9130", kestrel), kMESuccess);
    EXPECT_STREQ(kestrel.companyName, "Kestrel Ltd");
    EXPECT_EQ(kestrel.dueFromAccount, dueFrom);
    EXPECT_EQ(kestrel.dueToAccount, dueTo);
    EXPECT_EQ(kestrel.relationState, kMEStateActive);
    const auto relations = Relations();
    ASSERT_THAT(relations, SizeIs(2));
    EXPECT_STREQ(relations[1].partnerRealm, "9131");
    EXPECT_EQ(relations[1].dueToAccount, -1) << "a relation made without accounts keeps none";

    std::vector<Util::TString> realms;
    // Wren is left out of this list because its relation still has the state without accounts;
    // only the active one is returned.
    EXPECT_EQ(MultiEntityDriver::GetRelationRealmIdList(realms, false), kMESuccess);
    EXPECT_THAT(realms, ElementsAre("9130"));

    // Direction 0 is the due-from side, as the check of dueFromAccount below confirms. The update
    // both activates the relation and supplies the account it lacked.
    EXPECT_EQ(MultiEntityDriver::UpdateRelation({.partnerRealm = "9131",
                                                 .state = kMEStateActive,
                                                 .accounts = {{.accountRecNum = dueFrom, .direction = 0}}}),
              kMESuccess);
    EXPECT_EQ(
        MultiEntityDriver::UpdateRelation({.partnerRealm = "9130", .newPartnerRealm = "9131", .realmChanged = true}),
        kMEAlreadyExists);
    EXPECT_EQ(
        MultiEntityDriver::UpdateRelation({.partnerRealm = "9130", .newPartnerRealm = "7001", .realmChanged = true}),
        kMESuccess);
    // After the rename the old realm id no longer finds anything; the same record answers under
    // the new one.
    EXPECT_EQ(MultiEntityDriver::GetRelation("9130", kestrel), kMENotFound);
    ASSERT_EQ(MultiEntityDriver::GetRelation("7001", kestrel), kMESuccess);
    EXPECT_EQ(kestrel.dueToAccount, dueTo) << "a new realm keeps the accounts";
    Relation wren;
    ASSERT_EQ(MultiEntityDriver::GetRelation("9131", wren), kMESuccess);
    EXPECT_EQ(wren.relationState, kMEStateActive);
    EXPECT_EQ(wren.dueFromAccount, dueFrom);

    // With false the relation is only marked as ended and can still be read. With true, as for
    // 7001 below, the record goes away and a second attempt finds nothing. That leaves one
    // relation, the ended one.
    EXPECT_EQ(MultiEntityDriver::DeleteRelation("9131", false), kMESuccess);
    ASSERT_EQ(MultiEntityDriver::GetRelation("9131", wren), kMESuccess);
    EXPECT_EQ(wren.relationState, kMEStateEnded);
    EXPECT_EQ(MultiEntityDriver::DeleteRelation("7001", true), kMESuccess);
    EXPECT_EQ(MultiEntityDriver::DeleteRelation("7001", true), kMENotFound);
    EXPECT_THAT(Relations(), SizeIs(1));
}

TEST_F(InterCompanyLib, AccountsAreListedAllOrThoseNoRelationUses)
{
    const int bank = AddAccount({.name = "Checking", .type = AccntTypeType::Bank});
    const int dueTo = AddAccount({.name = "Due to", .type = AccntTypeType::OtherCurrentLiability});
    const int dueFrom = AddAccount({.name = "Due from", .type = AccntTypeType::OtherCurrentAsset});
    // Each relation takes one of the two due accounts, direction 1 for due-to and 0 for due-from.
    // The bank account stays free.
    MultiEntityDriver::CreateRelation("9130", "Kestrel", kMERelationPartner, kMEStateActive,
                                      {{.accountRecNum = dueTo, .direction = 1}});
    MultiEntityDriver::CreateRelation("9131", "Wren", kMERelationPartner, kMEStateActive,
                                      {{.accountRecNum = dueFrom, .direction = 0}});

    const auto listed = [](MEAccountFilter filter, const char* realm) {
        MEAccountMap accounts;
        EXPECT_EQ(MultiEntityDriver::GetAccountsList(accounts, filter, realm), kMESuccess);
        std::vector<LONG> recNums;
        for (const auto& [recNum, texts] : accounts)
            recNums.push_back(recNum);
        // Sorting makes the comparison independent of the map's order. Accounts get rising numbers
        // as they are added, so the expected order is that of their creation.
        std::sort(recNums.begin(), recNums.end());
        return recNums;
    };
    EXPECT_THAT(listed(kMEAllAccounts, ""), ElementsAre(bank, dueTo, dueFrom));
    EXPECT_THAT(listed(kMEUnusedAccounts, ""), ElementsAre(bank));
    // With a realm given, only the accounts of that relation are held back: dueTo is missing
    // because 9130 uses it, while dueFrom appears although 9131 uses it.
    EXPECT_THAT(listed(kMEUnusedAccountsForRealm, "9130"), ElementsAre(bank, dueFrom));

    MEAccountMap accounts;
    MultiEntityDriver::GetAccountsList(accounts, kMEAllAccounts, "");
    // The first text is the account's name and the second its type in words.
    EXPECT_EQ(accounts.at(dueTo).first, "Due to");
    EXPECT_EQ(accounts.at(dueTo).second, "Other Current Liability");

    std::vector<std::pair<Util::TString, LONG>> banks;
    // Type 0 selects the bank accounts, so neither of the due accounts may appear.
    EXPECT_EQ(MultiEntityDriver::GetAccountListByType(0, banks), kMESuccess);
    ASSERT_THAT(banks, SizeIs(1));
    EXPECT_EQ(banks[0].second, bank);
}

TEST_F(InterCompanyLib, AJournalEntryHasATargetEntryWhoseStateIsKeptUntilTheEntryIsRemoved)
{
    SetToday({2026, 3, 15});
    const int dueTo = AddAccount({.name = "Due to", .type = AccntTypeType::OtherCurrentLiability});
    MultiEntityDriver::CreateRelation("9130", "Kestrel", kMERelationPartner, kMEStateActive,
                                      {{.accountRecNum = dueTo, .direction = 1}});
    LONG entry = 0;
    // The amount is given in hundredths, so 1250 is read back as 12.50 below. The date has to be
    // written month first.
    EXPECT_EQ(MultiEntityDriver::RecordGeneralJournalEntry("9130", {.accountName = "Travel", .accountKind = 12}, 1250,
                                                           "USD", "03/14/2026", {.name = "Kestrel", .kind = 1}, entry),
              kMESuccess);
    // Both refused calls get the same entry variable. They must leave it alone, because the steps
    // below still use it as the number of the entry recorded first.
    EXPECT_EQ(MultiEntityDriver::RecordGeneralJournalEntry("9999", {}, 1, "USD", "03/14/2026", {}, entry), kMENotFound);
    EXPECT_EQ(MultiEntityDriver::RecordGeneralJournalEntry("9130", {}, 1, "USD", "2026-03-14", {}, entry),
              kMEInvalidArgument);

    std::vector<METxnInfo> entries;
    ASSERT_EQ(MultiEntityDriver::GetListOfTxnTargetEntries(entries, entry), kMESuccess);
    ASSERT_THAT(entries, SizeIs(1));
    EXPECT_EQ(entries[0].txnType, 8);
    EXPECT_EQ(entries[0].amount, "12.50");
    // The due-to name comes from the account stored in the relation, whereas the expense account
    // name is the one passed to the call.
    EXPECT_EQ(entries[0].dueTo, "Due to");
    EXPECT_EQ(entries[0].expenseAccount, "Travel");
    EXPECT_EQ(entries[0].companyName, "Kestrel");
    // The request id is looked up together with the realm, so the right id under another realm is
    // not found.
    EXPECT_EQ(MultiEntityDriver::DoesTransactionExist("9130", entries[0].requestId), kMESuccess);
    EXPECT_EQ(MultiEntityDriver::DoesTransactionExist("9131", entries[0].requestId), kMENotFound);

    EXPECT_EQ(MultiEntityDriver::UpdateTransactionWithState(entry, 1, kMEStateSendFailed), kMESuccess);
    // The entry has one target, number 1, so a state for target 2 has nowhere to go.
    EXPECT_EQ(MultiEntityDriver::UpdateTransactionWithState(entry, 2, kMEStateSendFailed), kMENotFound);
    // The overload that takes texts has to turn them into numbers first; x is no number, which is
    // a bad argument and not a missing entry.
    EXPECT_EQ(MultiEntityDriver::UpdateTransactionWithState("x", "1", 1), kMEInvalidArgument);
    // Emptied before each new listing, so the checks see only what that listing delivers.
    entries.clear();
    MultiEntityDriver::GetListOfTxnTargetEntries(entries, entry);
    EXPECT_THAT(Ids(entries), ElementsAre(std::to_string(entry) + "/1:2"));
    // The overload with texts reaches the same entry as the one with numbers: the state goes from
    // 2 to 1.
    EXPECT_EQ(MultiEntityDriver::UpdateTransactionWithState(std::to_string(entry), "1", 1), kMESuccess);
    entries.clear();
    MultiEntityDriver::GetListOfTxnTargetEntries(entries, entry);
    EXPECT_THAT(Ids(entries), ElementsAre(std::to_string(entry) + "/1:1"));

    // Removing the journal entry takes its target entries along, as the empty list below shows.
    EXPECT_EQ(MultiEntityDriver::RemoveGeneralJournalEntry(entry), kMESuccess);
    EXPECT_EQ(MultiEntityDriver::RemoveGeneralJournalEntry(entry), kMENotFound);
    entries.clear();
    MultiEntityDriver::GetListOfTxnTargetEntries(entries, entry);
    EXPECT_THAT(entries, IsEmpty());
}

TEST_F(InterCompanyLib, APeriodHoldsTheEntriesDatedWithinItsBoundsByDate)
{
    // Entries without a targetId belong to target 1. Transaction 1 therefore has two entries, 1/1
    // and 1/2.
    AddTargetEntries({{.txnId = 1, .txnType = 9, .date = {2026, 3, 10}},
                      {.txnId = 2, .txnType = 3, .date = {2026, 3, 1}},
                      {.txnId = 3, .txnType = 9, .date = {2026, 3, 20}},
                      {.txnId = 1, .targetId = 2, .txnType = 9, .date = {2026, 3, 10}}});
    const auto period = [](DateType32 start, DateType32 end) {
        std::vector<METxnInfo> entries;
        EXPECT_EQ(MultiEntityDriver::GetListOfTxnTargetEntries(entries, start, end), kMESuccess);
        return Ids(entries);
    };
    // Both bounds are included: 1 March and 10 March are the bounds themselves. The result is
    // ordered by date, so transaction 2 comes first although it was added second.
    EXPECT_THAT(period({2026, 3, 1}, {2026, 3, 10}), ElementsAre("2/1:0", "1/1:0", "1/2:0"));
    EXPECT_THAT(period({2026, 3, 11}, {2026, 3, 20}), ElementsAre("3/1:0"));
    // Null dates set no bounds, so the whole store is returned.
    EXPECT_THAT(period(NullDate, NullDate), SizeIs(4));
    EXPECT_THAT(period({2026, 3, 21}, {2026, 3, 31}), IsEmpty());
    // Transaction 1 already has an entry for target 1, the target used when none is named.
    EXPECT_THROW(AddTargetEntry({.txnId = 1, .txnType = 9}), std::exception) << "the pair of ids is the key";
}

TEST_F(InterCompanyLib, RejectedTransactionsAreKeptByTheirRequestId)
{
    MultiEntityDriver::CreateRelation("9130", "Kestrel", kMERelationPartner, kMEStateActive, {});
    EXPECT_EQ(MultiEntityDriver::SaveRejectedTransaction("9130", 9, "R-1", "40.00", "Ada"), kMESuccess);
    EXPECT_EQ(MultiEntityDriver::SaveRejectedTransaction("9131", 3, "R-2", "5.00", "Bo"), kMESuccess);
    // The request id is taken, so the call is refused even with another amount, and the stored
    // 40.00 stays as the check below shows.
    EXPECT_EQ(MultiEntityDriver::SaveRejectedTransaction("9130", 9, "R-1", "1.00", "Ada"), kMEAlreadyExists);
    std::vector<MERejectedTxnInfo> rejected;
    ASSERT_EQ(MultiEntityDriver::GetAllRejectedTransaction(rejected), kMESuccess);
    ASSERT_THAT(rejected, SizeIs(2));
    EXPECT_EQ(rejected[0].companyName, "Kestrel");
    EXPECT_EQ(rejected[0].amount, "40.00");
    EXPECT_EQ(rejected[1].txnType, 3);
    // The company name is found through the relation of the realm. No relation exists for 9131, so
    // the name is empty, but the transaction is kept all the same.
    EXPECT_EQ(rejected[1].companyName, "");

    EXPECT_EQ(MultiEntityDriver::DeleteRejectedTransaction("R-1"), kMESuccess);
    EXPECT_EQ(MultiEntityDriver::DeleteRejectedTransaction("R-1"), kMENotFound);
    rejected.clear();
    MultiEntityDriver::GetAllRejectedTransaction(rejected);
    ASSERT_THAT(rejected, SizeIs(1));
    // Deleting one transaction must leave the other untouched.
    EXPECT_EQ(rejected[0].requestId, "R-2");
}

TEST_F(InterCompanyLib, TheCachedRealmIdIsComparedWithTheCompanysOwn)
{
    // Starts as true so that the check proves the call sets it to false.
    bool matches = true;
    EXPECT_STREQ(MultiEntityDriver::GetMECacheRealmId("9130", matches), "");
    EXPECT_FALSE(matches);
    // An empty id is refused and does not count as a cached one.
    EXPECT_FALSE(MultiEntityDriver::SetMECacheRealmId(""));
    EXPECT_TRUE(MultiEntityDriver::SetMECacheRealmId("9130"));
    matches = true;
    EXPECT_STREQ(MultiEntityDriver::GetMECacheRealmId("9130", matches), "9130");
    EXPECT_TRUE(matches);
    // The call returns the cached id even when the one passed in differs; only the flag tells the
    // caller about the mismatch.
    EXPECT_STREQ(MultiEntityDriver::GetMECacheRealmId("7001", matches), "9130");
    EXPECT_FALSE(matches);
}

TEST_F(InterCompanyLib, TheUsersRightsPersonasAndTheFeatureSwitchAreTheHosts)
{
    // The permission is a pair: 4 with 20 is granted, and 4 with 16 is not.
    The<InterCompany>().permissions = {{4, 20}};
    The<InterCompany>().personas = {{7, 3}};
    The<InterCompany>().featureEnabled = true;
    EXPECT_TRUE(MultiEntityDriver::HasMEPermission(4, 20));
    EXPECT_FALSE(MultiEntityDriver::HasMEPermission(4, 16));
    EXPECT_EQ(MultiEntityDriver::SybaseRelationsUserPersonaForRole(7), 3);
    // A role without an entry gives 0 instead of an error.
    EXPECT_EQ(MultiEntityDriver::SybaseRelationsUserPersonaForRole(8), 0);
    EXPECT_TRUE(MultiEntityDriver::IsFeatureEnabled(kMESupportCheckFeature, kMEKillSwitchFeature));
}

TEST_F(InterCompanyLib, EveryOperationCanFailAndThrow)
{
    // An operation is chosen by its full name. By default the fault comes back as a status code;
    // with Fault::Exception it is thrown past the caller's status check.
    Fail("MultiEntityDriver::GetRelationsList");
    std::vector<Relation> relations;
    EXPECT_EQ(MultiEntityDriver::GetRelationsList(relations), kMEDatabaseError);
    Fail("MultiEntityDriver::GetAllRejectedTransaction", Fault::Exception);
    std::vector<MERejectedTxnInfo> rejected;
    EXPECT_THROW(MultiEntityDriver::GetAllRejectedTransaction(rejected), InjectedFault);
}

TEST_F(InterCompanyLib, SchedulersWaitInTheMessageLoopUntilTheyRunOrAreWithdrawn)
{
    // The pointer is not kept, because a scheduler puts itself into the message loop when it is
    // constructed.
    new MultiEntityScheduler;
    new MultiEntityScheduler;
    EXPECT_EQ(PendingMessages(), 2u);
    EXPECT_EQ(PumpMessages(), 2u);
    EXPECT_EQ(The<InterCompany>().schedulerRuns, 2);

    new MultiEntityScheduler;
    new MultiEntityScheduler;
    // Withdraws both waiting schedulers at once. The pump then has nothing to run, and the count
    // of runs stays at 2.
    MESchedulerUtil::KillAnyExistingScheduler();
    EXPECT_EQ(PendingMessages(), 0u);
    EXPECT_EQ(PumpMessages(), 0u);
    EXPECT_EQ(The<InterCompany>().schedulerRuns, 2);
}

} // namespace
