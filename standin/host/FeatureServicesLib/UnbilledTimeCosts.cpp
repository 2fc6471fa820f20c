/*
 * Holds charges not yet billed, groups them by customer for display and turns a customer's charges
 * into one invoice. The charges, the advised callbacks and the count of open views are shared
 * state, so every model and view sees the same ones. Adding or billing charges calls the
 * callbacks, and a listener then fetches fresh results through GetResultSet, which computes them
 * anew on each call.
 */
#include "platform/host/FeatureServicesLib/UnbilledTimeCosts.h"

#include "standin/control/Calls.h"
#include "standin/control/Clock.h"
#include "standin/control/Lists.h"
#include "standin/control/Transactions.h"
#include "standin/control/UnbilledCharges.h"

#include <algorithm>
#include <map>

namespace standin {

namespace {

// Walks a copy of the list, since a callback that unadvises erases from the original and would
// invalidate the loop. A callback removed during the round is still called in it.
void TellListeners()
{
    // A listener may unadvise itself.
    const auto advised = The<UnbilledCharges>().advised;
    for (const auto callback : advised)
        callback();
}

} // namespace

void AddUnbilledCharge(UnbilledCharge charge)
{
    The<UnbilledCharges>().charges.push_back(charge);
    TellListeners();
}

// Returns the new invoice's record number, or 0 when the customer has no charges; then nothing is
// saved and no one is told. Listeners are called last, when the charges are gone and the invoice
// exists.
unsigned int BillUnbilledCharges(int customer)
{
    auto& charges = The<UnbilledCharges>().charges;
    BalType total = BalType::FromCents(0);
    bool any = false;
    for (const UnbilledCharge& charge : charges)
        if (charge.customer == customer)
        {
            total = BalAdd(total, charge.amount);
            any = true;
        }
    // Tests for charges rather than the total, because charges of 30.00 and -30.00 add up to zero
    // and are still billed.
    if (!any)
        return 0;
    std::erase_if(charges, [&](const UnbilledCharge& charge) { return charge.customer == customer; });
    const ULONG invoice =
        SaveTransaction({.type = TViewType::Invoice, .date = GetSystemDate(), .name = customer, .amount = total});
    TellListeners();
    return invoice;
}

} // namespace standin

namespace InvoiceGenerator {

// Queries run from 0 to 3; another number gives a default BalType instead of reading outside the
// array.
BalType UnbilledTimeAndExpenses::GetQueryAmount(int query) const
{
    return query >= 0 && query < 4 ? m_amounts[static_cast<std::size_t>(query)] : BalType();
}

BalType UnbilledTimeAndExpenses::GetTotalAmount() const
{
    BalType total = BalType::FromCents(0);
    for (const BalType& amount : m_amounts)
        total = BalAdd(total, amount);
    return total;
}

void UnbilledTimeCostsModel::AdviseResultSetChanged(Callback callback)
{
    standin::Note("InvoiceGenerator::UnbilledTimeCostsModel::AdviseResultSetChanged");
    standin::The<standin::UnbilledCharges>().advised.push_back(callback);
}

// Removes one entry only, so a callback advised twice is still called once. An unknown callback is
// ignored.
void UnbilledTimeCostsModel::UnadviseResultSetChanged(Callback callback)
{
    standin::Note("InvoiceGenerator::UnbilledTimeCostsModel::UnadviseResultSetChanged");
    auto& advised = standin::The<standin::UnbilledCharges>().advised;
    if (const auto found = std::find(advised.begin(), advised.end(), callback); found != advised.end())
        advised.erase(found);
}

std::vector<UnbilledTimeAndExpenses> UnbilledTimeCostsModel::GetResultSet() const
{
    std::map<int, std::array<BalType, 4>> byCustomer;
    for (const standin::UnbilledCharge& charge : standin::The<standin::UnbilledCharges>().charges)
    {
        auto [entry, added] = byCustomer.try_emplace(charge.customer);
        // Only a customer's first charge sets the four amounts to zero; later ones add to them.
        if (added)
            entry->second.fill(BalType::FromCents(0));
        // The kind is used directly as the index, so its values must stay within 0 to 3 and in the
        // order GetQueryAmount expects.
        BalType& amount = entry->second[static_cast<std::size_t>(charge.kind)];
        amount = BalAdd(amount, charge.amount);
    }
    std::vector<UnbilledTimeAndExpenses> entries;
    // Entries follow the order of the names list rather than the map's, and a customer missing
    // from that list gets none.
    for (const int customer : standin::ListStore::Of(EdListTypeType::Names).InOrder())
        if (const auto found = byCustomer.find(customer); found != byCustomer.end())
            entries.emplace_back(customer, found->second);
    return entries;
}

UnbilledTimeCostsView::UnbilledTimeCostsView(bool flag)
{
    standin::Record("InvoiceGenerator::UnbilledTimeCostsView::UnbilledTimeCostsView", flag);
    ++standin::The<standin::UnbilledCharges>().views;
}

UnbilledTimeCostsView::~UnbilledTimeCostsView()
{
    // Balances the constructor's increment, so the count is that of the views now alive.
    --standin::The<standin::UnbilledCharges>().views;
}

std::vector<UnbilledTimeAndExpenses> UnbilledTimeCostsView::DoTimeAndExpenseQueries()
{
    standin::Record("InvoiceGenerator::UnbilledTimeCostsView::DoTimeAndExpenseQueries");
    return m_model.GetResultSet();
}

// Bills all of the customer's charges at once. The flag is only journalled, and the invoice number
// is not passed on.
void UnbilledTimeCostsView::MoneyBar_ConvertTimeAndExpenseToInvoice(const CName& customerJob, bool flag)
{
    standin::Record("InvoiceGenerator::UnbilledTimeCostsView::MoneyBar_ConvertTimeAndExpenseToInvoice",
                    customerJob.GetRecNum(), flag);
    standin::BillUnbilledCharges(customerJob.GetRecNum());
}

} // namespace InvoiceGenerator
