// The left navigation pane over a working day: open the company, show what falls due and the balances, follow a new
// bill into both, close the company.

#include "tessara/navigation.h"
#include "runner/Scenario.h"
#include "standin/control/Clock.h"
#include "standin/control/LeftNavPane.h"
#include "standin/control/Lists.h"
#include "standin/control/Transactions.h"

using namespace runner;
using namespace standin;

namespace {

constexpr int kDays = 30;

void PrintDue(const std::string& title, const Rows& rows)
{
    Say(title);
    PrintColumns({{"Due", LeftNavPane::DueDate},
                  {"Type", LeftNavPane::Type},
                  {"Number", LeftNavPane::Reference},
                  {"Name", LeftNavPane::Name},
                  {"Open balance", LeftNavPane::OpenBalance},
                  {"Status", LeftNavPane::Status}},
                 rows.rows);
}

void PrintBalances(const std::string& title)
{
    Say(title);
    std::vector<Texts> rows;
    for (const LeftNavPane::AccountRow& row : The<LeftNavPane>().balances)
        rows.push_back({row.name, row.type, row.balance});
    PrintTable({"Account", "Type", "Balance"}, rows);
}

void PlayNavigation()
{
    const LeftNavPane& pane = The<LeftNavPane>();
    BRIDGE(OnCompanyFileOpen)();
    Require(pane.initialized, "the pane to be initialised");

    BRIDGE(LoadDueTxnData)(kDays);
    BRIDGE(LoadAccountDetails)();
    Require(pane.today == IsoText(GetSystemDate()), "today's date in the pane");
    PrintDue("Due from " + pane.today + " and the " + std::to_string(kDays) + " days after:", pane.added);
    PrintBalances("Balances:");

    const int payable = FindInList(EdListTypeType::Accounts, "Accounts Payable");
    const int materials = FindInList(EdListTypeType::Accounts, "Materials");
    const int vendor = FindInList(EdListTypeType::Names, AnsiFromUtf8("Müller Stone & Slate"));
    Require(payable && materials && vendor, "the sample's payables, materials and supplier");
    const std::string payableBefore = pane.BalanceOf(payable).value_or("");
    const std::size_t dueBefore = pane.added.rows.size();

    const ULONG bill = SaveTransaction({.type = TViewType::Bill,
                                        .date = GetSystemDate(),
                                        .dueDate = DateAdd(GetSystemDate(), 10),
                                        .number = "SL-310",
                                        .name = vendor,
                                        .account = payable,
                                        .amount = BalType::FromCents(96400),
                                        .lines = {{.account = materials, .amount = BalType::FromCents(96400)}}});
    Require(pane.added.rows.size() == dueBefore + 1 &&
                pane.added.rows.back().at(LeftNavPane::Id) == std::to_string(bill),
            "the new bill to reach the pane");
    Require(pane.BalanceOf(payable) != payableBefore, "the payables balance to change");
    PrintDue("The host saves a bill, and the pane is told:", {.rows = {pane.added.rows.back()}});
    PrintBalances("Balances now:");

    BRIDGE(OnCompanyFileClose)();
    Require(!pane.initialized, "the pane to be cleaned up");
    Say("The company closes, and the pane lets go.");
}

const Scenario kNavigation("navigation", PlayNavigation);

} // namespace
