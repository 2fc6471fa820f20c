// Company set-up: a new company from the quick set-up's business XML, the set-up tasks window with its lists and
// counts, and the imports of accounts, contacts and items from the window.

#include "tessara/setup.h"
#include "platform/windows/CodePage.h"
#include "runner/Scenario.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"
#include "standin/control/Preferences.h"
#include "standin/control/SetUpTasks.h"

using namespace runner;
using namespace standin;

namespace {

// A list as the set-up tasks window received it; "?" before it came.
std::string Shown(const std::optional<std::wstring>& xml)
{
    return xml ? AnsiFromWide(*xml) : "?";
}

// Joins the counts with commas, so that {1, 1, 0} reads "1, 1, 0". The size is a parameter because
// the lists need not have the same number of counts. Counts that never came are shown as
// "unchanged".
template <std::size_t Size>
std::string Counts(const std::optional<std::array<int, Size>>& counts)
{
    if (!counts)
        return "unchanged";
    std::string text;
    for (const int count : *counts)
        text += (text.empty() ? "" : ", ") + std::to_string(count);
    return text;
}

void CreateTheCompany()
{
    // \xE9 is the accented e of the Windows ANSI code page. Each hex escape here is followed by a
    // character that is no hex digit, "<" or a blank, and so ends there.
    const char* business = "\x01<?xml version=\"1.0\"?><BusinessContact BusinessName=\"Caf\xE9 Noir\" "
                           "Address1=\"3 Quai Claude\" City=\"Lyon\" Zip=\"69002\" CompanyType=\"1255\" "
                           "MaxSkipDays=\"7\"/>";
    Require(BRIDGE(CreateCompany)("C:\\Companies\\Caf\xE9 Noir", business, nullptr, 0, nullptr), "the new company");
    Require(Pref("CompanyName").Text() == "Caf\xE9 Noir", "the accented name");
    Say("The quick set-up makes \"" + Pref("CompanyName").Text() + "\" at " + Pref("Addr1").Text() + ", " +
        The<PrefsValues>().addressLines[1].data() + ".");
}

// Opens the window and has it load once before any import, so that ShowTheLists can show by the
// same two calls what the imports added.
void OpenTheWindow()
{
    Require(BRIDGE(LaunchSetUpUIFromESI)(nullptr, 0, 0, 900, 700) != nullptr, "the set-up tasks window");
    CallBack("RegisterForSetUpTasksLoadDataCommandEvent");
    BRIDGE(getData)();
    Say("The set-up tasks window opens with " + Shown(The<SetUpTasks>().accounts) + " and " +
        Shown(The<SetUpTasks>().contacts));
}

// Runs the three imports, each of which returns 0 when it succeeds, and checks what they left
// behind in the lists.
void Import()
{
    const LONG accounts = BRIDGE(MorvImportAccounts)(
        R"(<Accounts><MorvAccount AccountName="Checking" AccountOpenBal="19.99" AccountOpenMon="1" )"
        R"(AccountOpenDay="1" AccountOpenYear="2025"/><MorvAccount AccountName="Visa"/></Accounts>)");
    Require(accounts == 0, "the accounts imported");
    // The third contact has the first one's name in small letters but is a vendor. It is passed
    // over without failing the import, which still returns 0.
    const LONG contacts = BRIDGE(MorvImportContacts)(
        R"(<Contacts><Contact name="Ada Lovelace" contacttype="Customer" openingBalance="19.99" month="1" )"
        R"(date="1" year="2025"/><Contact name="Bolt Supply" contacttype="Vendor"/>)"
        R"(<Contact name="ada lovelace" contacttype="Vendor" phone="lost"/></Contacts>)");
    Require(contacts == 0, "the contacts imported");
    const LONG items = BRIDGE(MorvImportItems)(
        R"(<Items><Item itemname="Design" description="An hour of design" salespricexml="85.00"/></Items>)", 1);
    Require(items == 0, "the items imported");
    Require(HeldLocks().empty(), "every lock given back");

    const int ada = FindInList(EdListTypeType::Names, "Ada Lovelace");
    // The type proves that the second entry did not overwrite the first: it would have made Ada a
    // vendor.
    Require(ada != 0 && InList<NameRecord>(ada).type == NameType::Customer, "the duplicate left alone");
    // Compared in whole cents, where a careless conversion shows: in binary floating point 19.99 x
    // 100 falls just short of 1999, and cutting it off would give 1998.
    Require(InList<NameRecord>(ada).balance == BalType::FromCents(1999), "the balance of 19.99");
    Say("Imported: Checking and Visa, Ada Lovelace with 19.99 owed and Bolt Supply (the second Ada is a duplicate), "
        "and the Design service.");
}

void ShowTheLists()
{
    // Loads again, because the lists kept from OpenTheWindow are older than the imports.
    CallBack("RegisterForSetUpTasksLoadDataCommandEvent");
    BRIDGE(getData)();
    Say("The accounts: " + Shown(The<SetUpTasks>().accounts));
    Say("The contacts: " + Shown(The<SetUpTasks>().contacts));
    Say("The items: " + Shown(The<SetUpTasks>().items));
    // An optional without a value equals no array, so counts that never came fail here as well.
    // Three contacts were sent, but the duplicate adds nothing to the vendors.
    Require(The<SetUpTasks>().contactCounts == std::array{1, 1, 0}, "a customer and a vendor counted");
    Say("Counts: contacts " + Counts(The<SetUpTasks>().contactCounts) + "; accounts " +
        Counts(The<SetUpTasks>().accountCounts) + "; items " + Counts(The<SetUpTasks>().itemCounts));
}

// The order is needed: the window first loads before the imports, and the lists are shown after
// them.
void PlaySetUp()
{
    CreateTheCompany();
    OpenTheWindow();
    Import();
    ShowTheLists();
}

const Scenario kSetUp("setup", PlaySetUp);

} // namespace
