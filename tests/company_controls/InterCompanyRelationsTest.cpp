/*
 * Creates, lists, reads, changes and deletes relations between companies through the exports, and
 * compares the JSON text, the status codes and what is sent to the library. Reading a relation
 * takes two steps, fetching it and then looking up the names of its due-from and due-to accounts,
 * and the two status arguments report on these. The exports share the library's stored relations,
 * so within a test each call builds on the ones before it. A table at the end checks what each
 * export leaves after an exception, and a sweep runs them all under faults.
 */
#include "platform/host/InterCompanyLib/MultiEntityDriver.h"
#include "standin/control/Clock.h"
#include "standin/control/Company.h"
#include "standin/control/InterCompany.h"
#include "standin/control/Lists.h"
#include "tessara/company_controls.h"
#include "tests/company_controls/CaughtAtBoundary.h"
#include "tests/support/FaultSweep.h"

#include <functional>
#include <string>

namespace {

class InterCompanyRelations : public HostTest
{
protected:
    InterCompanyRelations()
    {
        // The company has to be open before accounts are added. Both record numbers are then
        // passed to the exports in each test.
        OpenCompany();
        dueFrom = AddAccount({.name = "Due from", .type = AccntTypeType::OtherCurrentAsset});
        dueTo = AddAccount({.name = "Due to", .type = AccntTypeType::OtherCurrentLiability});
    }

    int dueFrom = 0;
    int dueTo = 0;
};

std::string AllRelations(int& status, int& accountStatus)
{
    // Neither status is -7 in any expected result, so a value that is still -7 afterwards was
    // never written by the export.
    status = -7;
    accountStatus = -7;
    return TakeLocal(GetAllRelationsInJSON(status, accountStatus));
}

std::string OneRelation(const char* realm, int& status, int& accountStatus)
{
    status = -7;
    accountStatus = -7;
    return TakeLocal(GetRelation(status, realm, accountStatus));
}

// The look-up answers `code` at its n-th call from now, and as usual otherwise.
void NameLookUpAnswers(int n, int code)
{
    // The counter is shared because the handler captures by value and can't change its own copies.
    // Each call of this helper starts again from zero.
    auto count = std::make_shared<int>(0);
    OnCall("GetAccountNameForRecNum", [=](const Values&) { return ++*count == n ? Values{code} : Values{}; });
}

TEST_F(InterCompanyRelations, ARelationIsListedWithItsAccountsNamedAndItsDates)
{
    // Must come before the relations are made, as today's date is stored with them and compared as
    // text below.
    SetToday({2026, 3, 15});
    int status = 0, accountStatus = 0;
    EXPECT_EQ(AllRelations(status, accountStatus), "{}\n");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(accountStatus, 0);

    EXPECT_EQ(CreateMERelation("9130", "Kestrel Ltd", 0, 3, "Due from", "Due to", dueFrom, dueTo), 1);
    // Type 2, no names and only a due-to account: -1 stands for no account and is shown as "-" in
    // the list.
    EXPECT_EQ(CreateMERelation("9131", "Wren", 2, 3, nullptr, nullptr, -1, dueTo), 1);
    // The realm alone makes a relation a duplicate. The refused one must not show up in the list
    // that follows.
    EXPECT_EQ(CreateMERelation("9130", "Again", 0, 3, "", "", -1, -1), kMEAlreadyExists);
    EXPECT_EQ(AllRelations(status, accountStatus),
              "{\"relationList\":[{\"relationId\":\"1\",\"partnerRealm\":\"9130\",\"relationType\":\"0\","
              "\"relationState\":\"3\",\"companyName\":\"Kestrel Ltd\",\"modifiedDate\":\"2026-03-15 00:00:00\","
              "\"createdDate\":\"2026-03-15 00:00:00\",\"dueFrom\":\"Due from\",\"dueTo\":\"Due to\"},"
              "{\"relationId\":\"2\",\"partnerRealm\":\"9131\",\"relationType\":\"2\",\"relationState\":\"3\","
              "\"companyName\":\"Wren\",\"modifiedDate\":\"2026-03-15 00:00:00\",\"createdDate\":\"2026-03-15 "
              "00:00:00\",\"dueFrom\":\"-\",\"dueTo\":\"Due to\"}]}\n");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(accountStatus, 0) << "no account is no failure to name one";

    // The single form gives the bare relation, with no list around it and without the two dates.
    EXPECT_EQ(OneRelation("9130", status, accountStatus),
              "{\"relationId\":\"1\",\"partnerRealm\":\"9130\",\"relationType\":\"0\",\"relationState\":\"3\","
              "\"companyName\":\"Kestrel Ltd\",\"dueFrom\":\"Due from\",\"dueTo\":\"Due to\"}\n");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(accountStatus, 0);
    // The single form gives -1 to the look-up as it is.
    EXPECT_EQ(OneRelation("9131", status, accountStatus),
              "{\"relationId\":\"2\",\"partnerRealm\":\"9131\",\"relationType\":\"2\",\"relationState\":\"3\","
              "\"companyName\":\"Wren\",\"dueFrom\":\"-\",\"dueTo\":\"Due to\"}\n");
    // The same relation left this at 0 in the list form, where -1 is not looked up. The failed
    // look-up must not stop the second one, as the next check shows.
    EXPECT_EQ(accountStatus, 2);
    EXPECT_EQ(CallsTo("GetAccountNameForRecNum").back(), Texts{std::to_string(dueTo)});
    // TakeLocal shows a null pointer as "<null>", so an unknown realm gives no text at all, unlike
    // the empty text after an exception.
    EXPECT_EQ(OneRelation("7777", status, accountStatus), "<null>");
    EXPECT_EQ(status, kMENotFound);
}

TEST_F(InterCompanyRelations, TheNameLookUpEndsTheListWhenItCannotNameAccountsAndMarksAnUnnamedOne)
{
    // Each relation has two accounts and so takes two look-ups, due-from first: relation 1 uses
    // look-ups 1 and 2, relation 2 uses 3 and 4, and so on.
    for (const char* realm : {"1", "2", "3", "4", "5"})
        CreateMERelation(realm, realm, 0, 3, "", "", dueFrom, dueTo);
    int status = 0, accountStatus = 0;

    // The third relation's first account is the fifth look-up.
    NameLookUpAnswers(5, 4);
    // Code 4 stops the list at the third relation, but the two finished before it are still
    // returned, together with status 3.
    const std::string two = AllRelations(status, accountStatus);
    EXPECT_THAT(two, HasSubstr("\"partnerRealm\":\"2\""));
    EXPECT_THAT(two, Not(HasSubstr("\"partnerRealm\":\"3\"")));
    EXPECT_EQ(status, 3);

    // Look-up 4 is the due-to account of relation 2. Code 2 only marks that account with "-" and
    // sets the account status, and the list goes on to relation 5.
    NameLookUpAnswers(4, 2);
    const std::string all = AllRelations(status, accountStatus);
    EXPECT_THAT(all, HasSubstr("{\"relationId\":\"2\",\"partnerRealm\":\"2\",\"relationType\":\"0\""));
    EXPECT_THAT(all, HasSubstr("\"dueFrom\":\"Due from\",\"dueTo\":\"-\"}"));
    EXPECT_THAT(all, HasSubstr("\"partnerRealm\":\"5\""));
    EXPECT_EQ(status, 1);
    EXPECT_EQ(accountStatus, 2);

    // In the single form the account that cannot be named is left out, and the other is still named.
    NameLookUpAnswers(1, 4);
    // The dueFrom key is missing altogether here, not shown as "-". Only the first status tells of
    // it, since the account status is 0.
    EXPECT_THAT(OneRelation("1", status, accountStatus), HasSubstr("\"companyName\":\"1\",\"dueTo\":\"Due to\"}"));
    EXPECT_EQ(status, 3);
    EXPECT_EQ(accountStatus, 0);
}

TEST_F(InterCompanyRelations, ARelationCountsAsExistingUnlessEndedOrWithoutAccounts)
{
    EXPECT_EQ(DoesRelationExist("9130"), 0);
    CreateMERelation("9130", "Kestrel", 0, 3, "", "", dueFrom, dueTo);
    CreateMERelation("9131", "Ended", 0, 1, "", "", dueFrom, dueTo);
    CreateMERelation("9132", "Bare", 0, 4, "Due from", "Due to", dueFrom, dueTo);
    // State 3 with accounts counts, states 1 and 4 don't. "913" and "9130 " show that the realm
    // must match in full, with no prefix taken and no blank trimmed.
    const struct
    {
        const char* realm;
        int exists;
    } cases[] = {{"9130", 1}, {"9131", 0}, {"9132", 0}, {"913", 0}, {"9130 ", 0}, {nullptr, 0}};
    for (const auto& check : cases)
        EXPECT_EQ(DoesRelationExist(check.realm), check.exists) << (check.realm ? check.realm : "<null>");

    Fail("MultiEntityDriver::GetRelationsList");
    EXPECT_EQ(DoesRelationExist("9999"), 1) << "a failed read counts as existing";
}

TEST_F(InterCompanyRelations, ARelationMadeWithoutAccountsSendsNone)
{
    // State 4 is what drops the accounts: names and record numbers are passed, but the library is
    // sent a count of 0 and no account entry.
    EXPECT_EQ(CreateMERelation("9132", "Bare", 1, 4, "Due from", "Due to", dueFrom, dueTo), 1);
    EXPECT_EQ(LastCallTo("MultiEntityDriver::CreateRelation"), (Texts{"9132", "Bare", "1", "4", "0"}));
    EXPECT_EQ(CallCount("MultiEntityDriver::CreateRelation.account"), 0u);
    int type = -1, state = -1, status = 0;
    GetRelationTypeAndState(status, type, state, "9132");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(state, 4);

    // Markers to show that an unknown realm changes the status only; callers keep whatever type
    // and state they had.
    type = state = -9;
    GetRelationTypeAndState(status, type, state, "7777");
    EXPECT_EQ(status, kMENotFound);
    EXPECT_EQ(type, -9);
    EXPECT_EQ(state, -9);
}

TEST_F(InterCompanyRelations, TheLiabilityAccountIsTheDueToAccountOfTheRelation)
{
    CreateMERelation("9130", "Kestrel", 0, 3, "", "", dueFrom, dueTo);
    // Has a due-from account only, for the case where the relation is found but the liability
    // account is not.
    CreateMERelation("9131", "Wren", 0, 3, "", "", dueFrom, -1);
    int status = -7;
    EXPECT_EQ(TakeLocal(GetRelationLiabilityAccount("9130", status)), "Due to");
    EXPECT_EQ(status, 1);

    // Each miss gives empty text and status 0, so only the log tells them apart. A null realm logs
    // two lines, one for the argument and one for the read that was given up.
    const struct
    {
        const char* realm;
        std::vector<std::string> errors;
    } misses[] = {
        {"7777", {"MULTIENTITY_ERROR::GetRelationLiabilityAccount failed to find relation with 7777"}},
        {"9131", {"MULTIENTITY_ERROR::GetRelationLiabilityAccount, Failed to fetch account from account recnum"}},
        {nullptr,
         {"MULTIENTITY_ERROR::GetRelationLiabilityAccount, szPartnerRealm is null",
          "MULTIENTITY_ERROR::GetRelationLiabilityAccount get relations failed with error code 0"}},
    };
    for (const auto& miss : misses)
    {
        // Journal and log are emptied for each case, because the error lines are compared as a
        // whole.
        ClearJournal();
        The<standin::Log>().lines.clear();
        status = -7;
        EXPECT_EQ(TakeLocal(GetRelationLiabilityAccount(miss.realm, status)), "");
        EXPECT_EQ(status, 0);
        EXPECT_EQ(LoggedErrors(), miss.errors);
    }

    The<standin::Log>().lines.clear();
    // Here the library's own code reaches the caller, and the logged line ends with its number, 8,
    // where the misses left 0.
    Fail("MultiEntityDriver::GetRelationsList");
    EXPECT_EQ(TakeLocal(GetRelationLiabilityAccount("9130", status)), "");
    EXPECT_EQ(status, kMEDatabaseError);
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("MULTIENTITY_ERROR::GetRelationLiabilityAccount get relations failed with error code 8"));
}

TEST_F(InterCompanyRelations, TheChangeExportsChangeOneThingEach)
{
    const int other = AddAccount({.name = "Other", .type = AccntTypeType::OtherCurrentLiability});
    // Starts in state 4 without accounts, so the next two calls have to supply both before the
    // relation can count as existing.
    CreateMERelation("9130", "Kestrel", 0, 4, "", "", -1, -1);
    // The due-to account comes first here.
    EXPECT_EQ(UpdateRelationAccount("9130", "Other", "Due from", other, dueFrom), 1);
    EXPECT_EQ(UpdateRelationState("9130", 3), 1);
    EXPECT_EQ(UpdateRelationRealm("9130", "7001"), 1);
    // The realm is the key, so the old one finds nothing once it has been changed, even though the
    // state asked for is valid.
    EXPECT_EQ(UpdateRelationState("9130", 3), kMENotFound);

    int status = 0, accountStatus = 0;
    // All three changes show up in one relation with its first id: new accounts, state 3 and realm
    // 7001.
    EXPECT_EQ(OneRelation("7001", status, accountStatus),
              "{\"relationId\":\"1\",\"partnerRealm\":\"7001\",\"relationType\":\"0\",\"relationState\":\"3\","
              "\"companyName\":\"Kestrel\",\"dueFrom\":\"Due from\",\"dueTo\":\"Other\"}\n");
    EXPECT_EQ(DoesRelationExist("7001"), 1);

    // With false the relation stops counting as existing but stays stored, which is why the call
    // with true still finds it. After that it is gone from the list, and one more deletion reports
    // that it is not found.
    EXPECT_EQ(DeleteRelation("7001", false), 1);
    EXPECT_EQ(DoesRelationExist("7001"), 0);
    EXPECT_EQ(DeleteRelation("7001", true), 1);
    EXPECT_EQ(AllRelations(status, accountStatus), "{}\n");
    EXPECT_EQ(DeleteRelation("7001", true), kMENotFound);
}

// The library keeps a relation's accounts by direction, so only the entries as sent show their names and order.
TEST_F(InterCompanyRelations, TheAccountEntriesAreSentWithTheirNamesTheDueFromAccountFirst)
{
    const int other = AddAccount({.name = "Other", .type = AccntTypeType::OtherCurrentLiability});
    const std::string from = std::to_string(dueFrom);
    EXPECT_EQ(CreateMERelation("9130", "Kestrel", 0, 3, "Due from", "Due to", dueFrom, dueTo), 1);
    // A missing account is still sent as an entry, with an empty name and -1, so that each
    // relation made in state 3 sends two.
    CreateMERelation("9131", "Wren", 0, 3, nullptr, "Due to", -1, dueTo);
    // An entry reads name, -1, record number and direction, where direction 0 is due from and 1 is
    // due to.
    EXPECT_EQ(CallsTo("MultiEntityDriver::CreateRelation.account"),
              (std::vector<Texts>{{"Due from", "-1", from, "0"},
                                  {"Due to", "-1", std::to_string(dueTo), "1"},
                                  {"", "-1", "-1", "0"},
                                  {"Due to", "-1", std::to_string(dueTo), "1"}}));

    // The change takes the due-to account first, and sends it second.
    EXPECT_EQ(UpdateRelationAccount("9130", "Other", "Due from", other, dueFrom), 1);
    // These two send no account entries, so the list below must hold only the pair from the
    // account change.
    UpdateRelationState("9130", 3);
    UpdateRelationRealm("9130", "7001");
    EXPECT_EQ(CallsTo("MultiEntityDriver::UpdateRelation.account"),
              (std::vector<Texts>{{"Due from", "-1", from, "0"}, {"Other", "-1", std::to_string(other), "1"}}));
}

// What each export leaves after an exception of the library, of either kind.
int StatusOf(char* (*getter)(int&, int&))
{
    // Starts at 0, so that 14 shows that the export wrote it. The text must be empty and not null.
    int status = 0, accountStatus = 0;
    EXPECT_EQ(TakeLocal(getter(status, accountStatus)), "");
    return status;
}

// Each entry holds the library call that throws, the export, the value it leaves and whether it
// tells a standard exception from a foreign one. Where the last is false, both kinds are logged as
// generic. The neutral value depends on the export: 14 where a status is reported, 0 for deletions
// and updates, and 1 for DoesRelationExist, in line with its answer to a failed read.
const CaughtAtBoundary kCaught[] = {
    {"MultiEntityDriver::CreateRelation", [] { return CreateMERelation("1", "", 0, 3, "", "", 1, 2); }, 14, true},
    {"MultiEntityDriver::DeleteRelation", [] { return DeleteRelation("1", true); }, 0, false},
    {"MultiEntityDriver::GetRelationsList", [] { return DoesRelationExist("1"); }, 1, false},
    {"MultiEntityDriver::UpdateRelation", [] { return UpdateRelationAccount("1", "", "", 1, 2); }, 0, false},
    {"MultiEntityDriver::UpdateRelation", [] { return UpdateRelationRealm("1", "2"); }, 0, false},
    {"MultiEntityDriver::UpdateRelation", [] { return UpdateRelationState("1", 3); }, 0, false},
    {"MultiEntityDriver::GetRelationsList", [] { return StatusOf(GetAllRelationsInJSON); }, 14, true},
    {"MultiEntityDriver::GetRelation",
     [] {
         // Written out because the realm stands between the two statuses, so this export does not
         // fit the helper above.
         int status = 0, accountStatus = 0;
         EXPECT_EQ(TakeLocal(GetRelation(status, "1", accountStatus)), "");
         return status;
     },
     14, true},
    {"MultiEntityDriver::GetRelationsList",
     [] {
         int status = 0;
         EXPECT_EQ(TakeLocal(GetRelationLiabilityAccount("1", status)), "");
         return status;
     },
     14, false},
    {"MultiEntityDriver::GetRelation",
     [] {
         // This export returns nothing, so its status is the only thing to compare.
         int status = 0, type = 0, state = 0;
         GetRelationTypeAndState(status, type, state, "1");
         return status;
     },
     14, false},
};

TEST_F(InterCompanyRelations, AnExceptionIsLoggedAtTheBoundaryAndGivesTheNeutralValue)
{
    // Runs each of the ten entries twice, once with a standard exception and once with a foreign
    // one, and expects exactly one error line each time.
    ExpectEachCaughtAtBoundary(kCaught);
}

void UseEveryRelationExport()
{
    int status = 0, accountStatus = 0, type = 0, state = 0;
    // Uses a realm other than the arranged 9130, because a second relation with that one would be
    // refused as a duplicate.
    CreateMERelation("9131", "Wren", 0, 3, "Due from", "Due to", 1, 2);
    DoesRelationExist("9130");
    TakeLocal(GetAllRelationsInJSON(status, accountStatus));
    TakeLocal(GetRelation(status, "9130", accountStatus));
    TakeLocal(GetRelationLiabilityAccount("9130", status));
    GetRelationTypeAndState(status, type, state, "9130");
    UpdateRelationAccount("9130", "Due to", "Due from", 2, 1);
    UpdateRelationState("9130", 3);
    // Comes after the other uses of 9130 and before the deletion, which asks for the new realm
    // 7001.
    UpdateRelationRealm("9130", "7001");
    DeleteRelation("7001", true);
}

FAULT_SWEEP(InterCompanyRelations, {.name = "EveryExport",
                                    .arrange =
                                        [] {
                                            // The relation below names its accounts by record
                                            // numbers 1 and 2, so these two must be the first
                                            // accounts added, in this order.
                                            OpenCompany();
                                            AddAccount({.name = "Due from", .type = AccntTypeType::OtherCurrentAsset});
                                            AddAccount({.name = "Due to"});
                                            // Made through the library, so that the exports under
                                            // test have a relation to read and change even when a
                                            // fault stops their own creation.
                                            MultiEntityDriver::CreateRelation("9130", "Kestrel", kMERelationPartner,
                                                                              kMEStateActive,
                                                                              {{.accountRecNum = 1, .direction = 0},
                                                                               {.accountRecNum = 2, .direction = 1}});
                                        },
                                    .act = UseEveryRelationExport});

} // namespace
