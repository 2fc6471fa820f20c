/*
 * Calls the exports that give accounts and vendors as JSON text and the one that makes a new
 * account, and checks text, status and log. The fixture opens a company with three accounts and
 * ties two of them to a relation, so the filtered lists have something to leave out. The status
 * argument goes both ways: tests set it to a known value first, to see whether the export wrote
 * it. Failures come in two forms, a code returned by the library and an exception thrown by it,
 * and the exports answer them differently.
 */
#include "platform/host/InterCompanyLib/MultiEntityDriver.h"
#include "src/foundation/Json.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "tessara/company_controls.h"
#include "tests/support/FaultSweep.h"

#include <map>
#include <set>

namespace {

// Record numbers of the current test's accounts. They are globals because the fixture and the
// sweep both fill them through the same free function, which overwrites them on each run.
int g_bank = 0;
int g_dueFrom = 0;
int g_dueTo = 0;

// Three accounts, two of them the accounts of a relation with realm 9130.
void AddAccountsAndRelation()
{
    OpenCompany();
    // Drops the lines logged while the company opened, since a later test compares the information
    // lines exactly.
    ClearLog();
    g_bank = AddAccount({.name = "Checking", .type = AccntTypeType::Bank});
    g_dueFrom = AddAccount({.name = "Due from Nord", .type = AccntTypeType::OtherCurrentAsset});
    g_dueTo = AddAccount({.name = "Due to Nord", .type = AccntTypeType::OtherCurrentLiability});
    // Goes to the library directly, so the lists can be tested without the exports that make
    // relations. Checking stays outside the relation and is the one account that counts as unused.
    MultiEntityDriver::CreateRelation("9130", "Nord Café", kMERelationPartner, kMEStateActive,
                                      {{.accountRecNum = g_dueFrom, .direction = kMEDirectionDueFrom},
                                       {.accountRecNum = g_dueTo, .direction = kMEDirectionDueTo}});
}

class AccountLists : public HostTest
{
protected:
    AccountLists() { AddAccountsAndRelation(); }
};

// The account map's entries by record number, as "value|label|type"; the map's order is its own.
std::map<std::string, std::string> Accounts(const std::string& text)
{
    // Keyed by recNum with label and type joined, as in "Checking|Bank". The values are gathered
    // apart, because which account gets which number depends on the map's order.
    std::map<std::string, std::string> accounts;
    std::set<std::string> values;
    const auto document = ReadJson(text);
    // A missing accountList throws here, so the text "{}" fails the test instead of passing as an
    // empty list.
    for (const auto& [key, entry] : document.get_child("accountList"))
    {
        std::vector<std::string> keys;
        for (const auto& field : entry)
            keys.push_back(field.first);
        // The order of the keys is part of the format that is checked, not only their presence.
        EXPECT_THAT(keys, ElementsAre("recNum", "value", "label", "type"));
        values.insert(entry.get<std::string>("value"));
        accounts[entry.get<std::string>("recNum")] =
            entry.get<std::string>("label") + "|" + entry.get<std::string>("type");
    }
    // For three accounts the values must be 1, 2 and 3 in some order. Both sides are sets of text,
    // so a repeated value leaves one side smaller and the comparison fails.
    std::set<std::string> running;
    for (std::size_t value = 1; value <= accounts.size(); ++value)
        running.insert(std::to_string(value));
    EXPECT_EQ(values, running);
    return accounts;
}

TEST_F(AccountLists, TheFiltersLeaveOutTheAccountsOfRelations)
{
    int status = 0;
    const std::string all = TakeLocal(GetAllAccountList(status));
    EXPECT_EQ(status, 1);
    EXPECT_EQ(all.back(), '\n');
    EXPECT_EQ(Accounts(all), (std::map<std::string, std::string>{
                                 {std::to_string(g_bank), "Checking|Bank"},
                                 {std::to_string(g_dueFrom), "Due from Nord|Other Current Asset"},
                                 {std::to_string(g_dueTo), "Due to Nord|Other Current Liability"},
                             }));

    // Reset so that the 1 checked below comes from this call. With a single account left, the
    // whole text can be compared without depending on the map's order.
    status = 0;
    EXPECT_EQ(TakeLocal(GetUnusedAccountList(status)),
              "{\"accountList\":[{\"recNum\":\"" + std::to_string(g_bank) +
                  "\",\"value\":\"1\",\"label\":\"Checking\",\"type\":\"Bank\"}]}\n");
    EXPECT_EQ(status, 1);

    // Only the accounts of the relation with the given realm are left out: 9130 leaves Checking
    // alone, while an unknown realm or none leaves all three.
    EXPECT_THAT(Accounts(TakeLocal(GetUnusedAccountListForRealm("9130", status))), SizeIs(1));
    EXPECT_THAT(LastCallTo("MultiEntityDriver::GetAccountsList"), ElementsAre("2", "9130"));
    EXPECT_THAT(Accounts(TakeLocal(GetUnusedAccountListForRealm("4400", status))), SizeIs(3));
    EXPECT_THAT(Accounts(TakeLocal(GetUnusedAccountListForRealm(nullptr, status))), SizeIs(3));
}

TEST_F(AccountLists, ALibraryFailureIsItsCodeAndNoText)
{
    int status = 0;
    // A code from the library is passed on in the status and the result is a null pointer, unlike
    // the empty text that follows an exception.
    Fail("MultiEntityDriver::GetAccountsList");
    EXPECT_EQ(GetAllAccountList(status), nullptr);
    EXPECT_EQ(status, kMEDatabaseError);
    Fail("MultiEntityDriver::GetAccountListByType");
    EXPECT_EQ(GetAccountListByType(static_cast<short>(AccntTypeType::Bank), status), nullptr);
    EXPECT_EQ(status, kMEDatabaseError);

    MEAccountMap none;
    // The incoming status decides: with 1 an empty map becomes an empty document, with another
    // value there is no text and the status stays as it was.
    status = 1;
    EXPECT_EQ(TakeLocal(GenerateAccountListInJson(status, none)), "{}\n");
    status = 5;
    EXPECT_EQ(GenerateAccountListInJson(status, none), nullptr);
    EXPECT_EQ(status, 5);
}

// Mended: the library's exception used to leave the export.
TEST_F(AccountLists, AnExceptionOfTheLibraryIsCaughtAtTheBoundary)
{
    // The names must be spelled as the exports spell them, because they are also looked for in the
    // log line.
    const std::vector<std::pair<const char*, std::function<char*(int&)>>> getters = {
        {"GetAllAccountList", [](int& status) { return GetAllAccountList(status); }},
        {"GetUnusedAccountList", [](int& status) { return GetUnusedAccountList(status); }},
        {"GetUnusedAccountListForRealm", [](int& status) { return GetUnusedAccountListForRealm("9130", status); }},
    };
    Fail("MultiEntityDriver::GetAccountsList", Fault::Exception);
    for (const auto& [name, getter] : getters)
    {
        // Starts at the success value, so 14 can only have been written after the exception.
        int status = 1;
        EXPECT_EQ(TakeLocal(getter(status)), "") << name;
        EXPECT_EQ(status, 14) << name;
        EXPECT_THAT(LoggedErrors(),
                    Contains("MULTIENTITY_ERROR::Exiting " + std::string(name) + ", due to exception: injected fault"));
    }
    // A foreign exception is not a standard one, so the line has no text of its own to quote.
    Fail("MultiEntityDriver::GetAccountListByType", Fault::Foreign);
    int status = 1;
    EXPECT_EQ(TakeLocal(GetAccountListByType(0, status)), "");
    EXPECT_EQ(status, 14);
    EXPECT_THAT(LoggedErrors(), Contains("MULTIENTITY_ERROR::Exiting GetAccountListByType, due to generic exception"));
}

TEST_F(AccountLists, TheAccountsOfATypeAndTheVendorsComeInListOrder)
{
    int status = 0;
    const int savings = AddAccount({.name = "Savings", .type = AccntTypeType::Bank});
    // The keys come in another order here than in the account map's lists, with label first and no
    // type. The whole text is compared, so that order counts.
    EXPECT_EQ(TakeLocal(GetAccountListByType(static_cast<short>(AccntTypeType::Bank), status)),
              "{\"accountList\":[{\"label\":\"Checking\",\"value\":\"1\",\"recNum\":\"" + std::to_string(g_bank) +
                  "\"},{\"label\":\"Savings\",\"value\":\"2\",\"recNum\":\"" + std::to_string(savings) + "\"}]}\n");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(TakeLocal(GetAccountListByType(static_cast<short>(AccntTypeType::Equity), status)), "{}\n");

    // A marker that the vendor export must leave alone, both when it succeeds and when the library
    // gives a failure code.
    status = 77;
    EXPECT_EQ(TakeLocal(GetMEVendorList(status)), "{}\n");
    // Added out of alphabetical order to show that nothing sorts them. The hidden vendor is listed
    // too, and the customer is not.
    const int zoe = AddVendor({.name = "Zoë & Daughters"});
    const int abe = AddVendor({.name = "Abe"});
    AddCustomer({.name = "Not a vendor"});
    const int cy = AddVendor({.name = "Cy", .hidden = true});
    EXPECT_EQ(TakeLocal(GetMEVendorList(status)),
              "{\"nameList\":[{\"label\":\"Zoë & Daughters\",\"value\":\"1\",\"recNum\":\"" + std::to_string(zoe) +
                  "\"},{\"label\":\"Abe\",\"value\":\"2\",\"recNum\":\"" + std::to_string(abe) +
                  "\"},{\"label\":\"Cy\",\"value\":\"3\",\"recNum\":\"" + std::to_string(cy) + "\"}]}\n");
    Fail("GetListOfCName");
    EXPECT_EQ(GetMEVendorList(status), nullptr);
    EXPECT_EQ(status, 77) << "written only after an exception";
}

TEST_F(AccountLists, ANewAccountStartsFromTheNameWhenItFits)
{
    // The longest name that is accepted: 209 characters reach the setup dialog, and 210 are
    // refused as a whole instead of being cut.
    const std::string longest(209, 'n');
    EXPECT_TRUE(CreateNewAccount(longest.c_str()));
    EXPECT_THAT(LastCallTo("EdListSetupItem"), ElementsAre(longest));
    EXPECT_THAT(Logged(Util::kLogInformation),
                ElementsAre("MULTIENTITY::CreateNewAccount, Creating new account",
                            "MULTIENTITY::CreateNewAccount, succcessfully created new account"));
    int status = 0;
    // Checking and the new account, which belongs to no relation yet.
    EXPECT_THAT(Accounts(TakeLocal(GetUnusedAccountList(status))), SizeIs(2));

    // The dialog still opens, but with an empty name, so nothing is created and the result is
    // false.
    EXPECT_FALSE(CreateNewAccount((longest + "n").c_str())) << "the user has no name to accept";
    EXPECT_THAT(LastCallTo("EdListSetupItem"), ElementsAre(""));
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("MULTIENTITY_ERROR::Error in CreateNewAccount, failed to copy passed account name "));
    EXPECT_THAT(Logged(Util::kLogInformation), Contains("MULTIENTITY::CreateNewAccount, No new account created"));

    // Makes the dialog answer with a name of its own, so an account can be created though the
    // caller passed none.
    Script("EdListSetupItem", true, {"Due to Sud"});
    EXPECT_TRUE(CreateNewAccount(nullptr)) << "the user typed a name";
    EXPECT_THAT(Accounts(TakeLocal(GetUnusedAccountList(status))), SizeIs(3));

    Fail("EdListSetupItem", Fault::Exception);
    EXPECT_FALSE(CreateNewAccount("Due to Sud"));
    EXPECT_THAT(LoggedErrors(),
                Contains("MULTIENTITY_ERROR::Exiting CreateNewAccount, due to exception: injected fault"));
}

void ReadEveryList()
{
    // The results are not looked at, as only the way the exports behave under faults matters here.
    // Each text still goes through TakeLocal, also when it is null.
    int status = 0;
    TakeLocal(GetAllAccountList(status));
    TakeLocal(GetUnusedAccountList(status));
    TakeLocal(GetUnusedAccountListForRealm("9130", status));
    TakeLocal(GetAccountListByType(0, status));
    TakeLocal(GetMEVendorList(status));
    CreateNewAccount("Due to Sud");
}

FAULT_SWEEP(AccountLists, {.name = "ReadEveryList",
                           .arrange =
                               [] {
                                   AddAccountsAndRelation();
                                   // Gives the vendor list an entry, so the sweep also reaches the
                                   // code that writes one.
                                   AddVendor({.name = "Abe"});
                               },
                           .act = ReadEveryList});

} // namespace
