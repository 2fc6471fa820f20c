// A warehouse screen picks a sales order: it locks the order, sends a line to a bin, saves and lets go. Then it tries
// the same while another user has the order open.

#include "runner/Scenario.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"
#include "standin/control/Transactions.h"
#include "tessara/company_controls.h"
#include "tessara/inventory.h"

using namespace runner;
using namespace standin;

namespace {

constexpr TViewType kSalesOrder = TViewType::SalesOrder;

std::string SiteName(int recNum)
{
    return recNum ? InList<SiteRecord>(recNum).name : "-";
}

void PrintLines(const std::string& title, ULONG order)
{
    Say(title);
    std::vector<Texts> rows;
    for (const TransactionLine& line : FindTransaction(order, kSalesOrder)->lines)
        rows.push_back(
            {std::to_string(line.id), InList<ItemRecord>(line.item).name, SiteName(line.site), SiteName(line.bin)});
    PrintTable({"Line", "Item", "Site", "Bin"}, rows);
}

std::string Status(ULONG status, const Util::TString& holder)
{
    return status == LockReturnInfoType::kGranted ? "granted" : "refused, held by " + std::string(holder.c_str());
}

// Lock, edit, save, release, as the screen does, telling what each step answered.
void Pick(ULONG order, ULONG line, int site, int bin)
{
    Util::TString holder;
    const ULONG status = BRIDGE(LockTransaction)(order, kSalesOrder, holder);
    const int moved = BRIDGE(UpdateSalesOrderTransaction)(order, line, site, bin);
    // The stand-in has a SaveTransaction of its own.
    const int saved = Library().Export<decltype(::SaveTransaction)>("SaveTransaction")(order, kSalesOrder);
    const int released = BRIDGE(ReleaseTransactionLock)(order, kSalesOrder);
    PrintTable({"Step", "Answer"},
               {{"lock", Status(status, holder)},
                {"send line " + std::to_string(line) + " to " + SiteName(bin), std::to_string(moved)},
                {"save", std::to_string(saved)},
                {"release", std::to_string(released)}});
}

void PlayWarehouse()
{
    const int yard = FindInList(EdListTypeType::Sites, "Main yard");
    const int bay = FindInList(EdListTypeType::Sites, "Main yard:Bay 1");
    const int stone = FindInList(EdListTypeType::Items, "Paving stone <40 cm");
    const int pergola = FindInList(EdListTypeType::Items, "Pergola kit");
    Require(yard && bay && stone && pergola, "the sample company's yard, bay, paving stone and pergola kit");
    const ULONG order = AddTransaction({.type = kSalesOrder,
                                        .number = "SO-7",
                                        .lines = {{.item = stone, .quantity = BalType::FromCents(4000)},
                                                  {.item = pergola, .quantity = BalType::FromCents(100)}}});
    const ULONG first = FindTransaction(order, kSalesOrder)->lines[0].id;
    PrintLines("Sales order SO-7 as entered:", order);

    Pick(order, first, yard, bay);
    Require(FindTransaction(order, kSalesOrder)->lines[0].bin == bay, "the saved line to lie in the bay");
    Require(HeldLocks().empty(), "the lock to be given up");
    PrintLines("After the screen saved it:", order);

    const int shed = FindInList(EdListTypeType::Sites, "North shed");
    const ULONG second = FindTransaction(order, kSalesOrder)->lines[1].id;
    LockAsOtherUser(TransactionLock(order, kSalesOrder), "Ines");
    Say("Ines opens the order on her machine, and the screen tries to send line " + std::to_string(second) +
        " to the North shed:");
    Pick(order, second, shed, shed);
    Require(FindTransaction(order, kSalesOrder)->lines[1].site == 0, "Ines's order to stay as it was");
    UnlockAsOtherUser(TransactionLock(order, kSalesOrder));
    PrintLines("The order is unchanged:", order);
}

const Scenario kWarehouse("warehouse", PlayWarehouse);

} // namespace
