/*
 * Feeds unbilled time and costs to the income tracker by two routes that share one host view, made
 * on the first fetch. FetchTransaction runs the view's queries and pushes the entries to the
 * loader's list. The result-set callback, advised when the view is made, instead rebuilds the rows
 * as text and hands them to the window's view model. Converting to an invoice works only while
 * that view exists.
 */
#include "src/trackers/loaders/TimeAndCostsDataLoader.h"

#include "platform/host/FeatureServicesLib/UnbilledTimeCosts.h"
#include "platform/interop/MoneyBar.h"
#include "src/foundation/Text.h"
#include "tessara/trackers.h"

namespace {

using InvoiceGenerator::UnbilledTimeAndExpenses;
using InvoiceGenerator::UnbilledTimeCostsView;

std::unique_ptr<UnbilledTimeCostsView> g_unbilledView;

UnbilledTimeCostsView* UnbilledView()
{
    // The callback is advised only when the view is made, so repeated fetches do not register it
    // again.
    if (!g_unbilledView)
    {
        g_unbilledView = std::make_unique<UnbilledTimeCostsView>(true);
        g_unbilledView->GetUnbilledTimeCostsModel()->AdviseResultSetChanged(OnTimeAndCostsResultSetChanged);
    }
    return g_unbilledView.get();
}

std::string MoneyText(const BalType& amount)
{
    // The text is formatted in a buffer that ends with this call, hence the return of a string by
    // value.
    char text[kMoneyTextSize];
    return Money2Str(text, amount, kMoneyPlain);
}

// Each setter takes a BSTR that the row copies.
void Set(MorvAllIncomeTransaction& row, void (MorvAllIncomeTransaction::*setter)(BSTR), std::string_view text)
{
    const Bstr value = ToBstr(text);
    (row.*setter)(value.Get());
}

} // namespace

void TimeAndCostsDataLoader::FetchTransaction(int)
{
    UnbilledTimeCostsView* view = UnbilledView();
    // One target serves all the entries: each pass sets the same fields again, so no value carries
    // over from the entry before. Ownership stays here, and the push receives a plain pointer.
    auto target = std::make_unique<MoneyBarIncomeTrackerTargetType>();
    if (!view)
        return;
    for (const UnbilledTimeAndExpenses& entry : view->DoTimeAndExpenseQueries())
    {
        // Queries 0 to 3 are the time, expense, mileage and items amounts, as the callback below
        // writes them.
        for (int query = 0; query < 4; ++query)
            target->UnbilledAmounts()[static_cast<std::size_t>(query)] = entry.GetQueryAmount(query);
        target->SetName(entry.GetCustomerJob());
        target->SetAmount(entry.GetTotalAmount());
        target->SetBalance(entry.GetTotalAmount());
        target->SetTxnRecNum(0);
        target->SetTxnType(0);
        target->SetSecondField(true);
        target->SetExcluded(false);
        target->SetNoPost(false);
        target->SetPaid(false);
        target->SetTxnDate(DMDateType("").GetDateType());
        target->SetDueDate(DMDateType("").GetDateType());
        target->SetDocNum("");
        target->SetMemo("");
        target->SetSentStatus("");
        PushTransactionToList(target.get());
    }
    // The loop has pushed the whole result, so there is no later batch to ask for. The early
    // return above leaves this flag as it was.
    m_bMoreRows = 0;
}

void OnTimeAndCostsResultSetChanged()
{
    if (!g_unbilledView)
        return;
    MoneyBarViewModel window;
    // Clearing first makes each notification a full replacement; otherwise the rows of the
    // previous result set would stay beside the new ones.
    window.ClearTimeAndExpenseDatainIncomeTracker();
    const auto entries = g_unbilledView->GetUnbilledTimeCostsModel()->GetResultSet();
    for (std::size_t index = 0; index < entries.size(); ++index)
    {
        const UnbilledTimeAndExpenses& entry = entries[index];
        MorvAllIncomeTransaction row;
        Set(row, &MorvAllIncomeTransaction::SetType, "Time & Expense");
        Set(row, &MorvAllIncomeTransaction::SetStatus, "Open");
        Set(row, &MorvAllIncomeTransaction::SetTime, MoneyText(entry.GetQueryAmount(0)));
        Set(row, &MorvAllIncomeTransaction::SetExpense, MoneyText(entry.GetQueryAmount(1)));
        Set(row, &MorvAllIncomeTransaction::SetMileage, MoneyText(entry.GetQueryAmount(2)));
        Set(row, &MorvAllIncomeTransaction::SetItems, MoneyText(entry.GetQueryAmount(3)));
        Set(row, &MorvAllIncomeTransaction::SetTotal, MoneyText(entry.GetTotalAmount()));
        Set(row, &MorvAllIncomeTransaction::SetAmountDue, MoneyText(entry.GetTotalAmount()));
        const CName customer = entry.GetCustomerJob();
        // An entry whose customer is not valid still gets its row, with an empty name.
        Set(row, &MorvAllIncomeTransaction::SetName, customer.IsValid() ? customer.GetQualifiedName() : "");
        Set(row, &MorvAllIncomeTransaction::SetDate, "");
        Set(row, &MorvAllIncomeTransaction::SetDueDate, "");
        // The flag marks the last row: of three entries, indexes 0 and 1 pass false and index 2
        // passes true, since 2 + 1 equals the size.
        window.AddTimeAndExpenseTxn(row, index + 1 == entries.size());
    }
    if (entries.empty())
    {
        // An empty result still sends one row, with only its type set, to the text NULL, and with
        // the last-row flag false.
        MorvAllIncomeTransaction row;
        Set(row, &MorvAllIncomeTransaction::SetType, "NULL");
        window.AddTimeAndExpenseTxn(row, false);
    }
}

void ReleaseTimeAndCostsView()
{
    if (g_unbilledView)
    {
        // The callback is withdrawn while the model can still be reached through the view; after
        // the reset there would be nothing to unadvise from.
        g_unbilledView->GetUnbilledTimeCostsModel()->UnadviseResultSetChanged(OnTimeAndCostsResultSetChanged);
        g_unbilledView.reset();
    }
}

TESSARA_EXPORT void ConvertTimeAndExpenseToInvoice(const char* customerJob, bool flag)
{
    CName name(FeatureType::Read);
    // A null name is looked up as an empty one. When the name does not resolve, or no fetch has
    // made the view yet, the call does nothing and reports nothing.
    if (name.StringToItem(customerJob ? customerJob : "", SearchMode::QualifiedName, 0) && g_unbilledView)
        g_unbilledView->MoneyBar_ConvertTimeAndExpenseToInvoice(name, flag);
}
