/*
 * Times the payment window's full load and its response to changed invoices, and sets the load
 * against a floor that fills the same kind of rows by hand. The benchmarks take their company from
 * OpenReceivables, which reuses as much of the last one as is still valid. Each fetches the ageing
 * map before its loop, so that its first making is not timed, and empties the window's rows when
 * done.
 */
#include "bench/LargeCompany.h"
#include "platform/host/ReportsLib/ARAgingTxn.h"
#include "platform/host/UtilitiesLib/Money.h"
#include "platform/interop/PaymentCenter.h"
#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/ListStore.h"
#include "standin/control/Lists.h"
#include "standin/control/PaymentCentre.h"
#include "standin/control/Transactions.h"
#include "tessara/owner.h"
#include "tessara/payments.h"
#include "tessara/payments/PaymentCenterDataMgr.h"

#include <cstdio>

using namespace standin;

namespace {

constexpr DateType32 kToday{2024, 3, 15};
// The number of notices is the same at both sizes, which is why kNoticesGrowth compares whole
// times.
constexpr int kNotices = 1000;

// Each customer has one overdue and one almost overdue invoice, so two rows. The customers are made once a size.
KeptCompany& Receivables()
{
    static KeptCompany kept;
    return kept;
}

// Returns the invoice numbers of a company with this many customers, building only what is needed.
// If nothing has changed, the last invoices are reused; if only transactions or the size differ,
// the customers stay and the invoices are made again; if the lists have changed, everything is.
// The returned vector is a shared static, which a later call may refill.
std::vector<ULONG>& OpenReceivables(std::int64_t customers)
{
    static std::map<std::int64_t, std::vector<int>> made;
    static std::vector<ULONG> invoices;
    const std::string name = "receivables " + std::to_string(customers);
    if (Receivables().Holds(name))
        return invoices;
    // EmptyCompany stops the journal too, but the path that keeps the customers does not go
    // through it.
    StopJournalling();
    // Asks under the name last kept, whatever its size, whether the lists are untouched. If they
    // are not, the customer numbers in `made` no longer hold and must be forgotten along with the
    // company.
    if (!Receivables().Holds(Receivables().Name(), true))
    {
        EmptyCompany();
        made.clear();
    }
    ClearTransactions();
    invoices.clear();
    auto& names = made[customers];
    // Adds only the customers still lacking for this size, so a return to an earlier size adds
    // none. The size is part of each name, which keeps the two sets distinct.
    for (std::int64_t index = static_cast<std::int64_t>(names.size()); index < customers; ++index)
        names.push_back(
            AddCustomer({.name = "Caf\xE9 & Sons " + std::to_string(customers) + "/" + std::to_string(index),
                         .phone = "555-0100",
                         .email = "accounts@example.com"}));
    // Due offsets of -10 and 3 give 5 and 18 March 2024, one on each side of kToday. Each invoice
    // is dated 30 days before it falls due.
    for (const int name : names)
        for (const int due : {-10, 3})
            invoices.push_back(AddTransaction({.type = TViewType::Invoice,
                                               .date = DateAdd(kToday, due - 30),
                                               .dueDate = DateAdd(kToday, due),
                                               .number = std::to_string(1000 + invoices.size()),
                                               .name = name,
                                               .amount = BalType::FromCents(123456 + name % 977)}));
    OpenCompany();
    // Kept last, since adding customers and invoices changes the mark.
    Receivables().Keep(name);
    return invoices;
}

void EmptyWindow()
{
    The<PaymentCentre>().rows.clear();
    The<PaymentCentre>().byCustomer.clear();
}

void PaymentCentreLoad(benchmark::State& state)
{
    OpenReceivables(state.range());
    LaunchPaymentCenter(nullptr, 0, 0, 800, 600);
    ARAgingTxn::GetInstance()->GetAgingMap(); // the host's ageing is there before the window opens
    for (auto _ : state)
    {
        // Emptying the rows of the previous iteration is left out of the time. It also means that
        // the count after the loop covers one load only: 20,000 rows for 10,000 customers.
        state.PauseTiming();
        EmptyWindow();
        state.ResumeTiming();
        PaymentCenterDataMgr::InitState();
        PaymentCenterDataMgr::LoadPaymentData();
        PaymentCenterDataMgr::LoadRestPaymentData();
    }
    SaveRPTState();
    if (static_cast<std::int64_t>(The<PaymentCentre>().rows.size()) != 2 * state.range())
        state.SkipWithError("rows are missing");
    EmptyWindow();
}

using Bstr = Owner<BSTR, SysFreeString>;

// Converts text from the ANSI code page to a BSTR with one wide character for each byte, so it
// suits text whose characters take one byte each. SysAllocStringLen adds the terminator; for empty
// text the conversion does nothing and the BSTR stays empty.
Bstr Wide(const Util::TString& text)
{
    const int length = static_cast<int>(text.Length());
    Bstr wide(SysAllocStringLen(nullptr, length));
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), length, wide.Get(), length);
    return wide;
}

// The least that any bridge must do for the same rows: ask the status of each invoice, convert each text once and hand
// each row over.
void PaymentCentreFloor(benchmark::State& state)
{
    OpenReceivables(state.range());
    auto* ageing = ARAgingTxn::GetInstance()->GetAgingMap();
    const Util::TString titles[] = {"Overdue", "Almost Overdue"};
    for (auto _ : state)
    {
        state.PauseTiming();
        EmptyWindow();
        state.ResumeTiming();
        PaymentItemCollection rows = PaymentCenterViewModel().GetPaymentItems();
        for (const auto& [key, customer] : *ageing)
        {
            // Both arrays are indexed by the overdue status, as is `titles`: 0 is overdue and 1
            // almost overdue. A customer gives at most one row for each.
            std::optional<PaymentItem> groups[2];
            double totals[2] = {};
            for (const OpenInvoiceRecord* invoice : *customer->GetInvoiceList())
            {
                const int status = ARAgingTxn::GetOverdueStatus(invoice);
                if (status != 0 && status != 1)
                    continue;
                // The row is made at the first invoice of its status, so a customer without such
                // invoices gets no empty row, and the customer's texts are converted once per row.
                if (!groups[status])
                {
                    PaymentItem& row = groups[status].emplace();
                    const Bstr name = Wide(customer->GetCustName());
                    row.SetName(name.Get());
                    row.SetTitle(name.Get());
                    row.SetGroupTitle(Wide(titles[status]).Get());
                    row.SetCustRecNum(customer->GetCustRecNum());
                    row.SetEmail(Wide(customer->GetEmail()).Get());
                    row.SetPhone(Wide(customer->GetPhone()).Get());
                }
                // The largest 32-bit number, 4294967295, takes ten digits and a terminator.
                char recNum[16];
                std::snprintf(recNum, sizeof recNum, "%u", invoice->recNum);
                // atof stops at the first character that cannot belong to a number, so this sum
                // relies on amounts without grouping commas.
                totals[status] += std::atof(invoice->amount.c_str());
                groups[status]->AddInvoiceItem(Wide(recNum).Get(), Wide(invoice->number).Get(),
                                               Wide(invoice->date).Get(), Wide(invoice->dueDate).Get(),
                                               Wide(invoice->terms).Get(), Wide(invoice->amount).Get(),
                                               Wide(invoice->daysPastDue).Get());
            }
            for (int group = 0; group < 2; ++group)
                if (groups[group])
                {
                    char total[32];
                    Money2Str_s(total, sizeof total, Double2Bal(totals[group], 0), kMoneyGrouped);
                    // The total is known only after all the customer's invoices have been read, so
                    // it is set just before the row is handed over.
                    groups[group]->SetTotalAmount(Wide(total).Get());
                    rows.Add(*groups[group]);
                }
        }
    }
    EmptyWindow();
}

// A thousand saved invoices while the window shows its first batch: each rebuilds the rows from the first customer.
void PaymentCentreNotices(benchmark::State& state)
{
    std::vector<ULONG>& invoices = OpenReceivables(state.range());
    LaunchPaymentCenter(nullptr, 0, 0, 800, 600);
    ARAgingTxn::GetInstance()->GetAgingMap();
    // Only the first batch is loaded, without LoadRestPaymentData. The 202 rows checked at the end
    // are those of 101 customers at two each.
    PaymentCenterDataMgr::LoadPaymentData();
    std::size_t next = 0;
    for (auto _ : state)
        for (int notice = 0; notice < kNotices; ++notice)
        {
            // 7919 shares no factor with 20,000 or 200,000 invoices, so the walk reaches every
            // invoice before it repeats one: with 20,000 it goes to 7919, 15838, then 3757.
            next = (next + 7919) % invoices.size();
            // The added dot makes each save a real change, while amount and due date stay as they
            // were, and so does the number of rows.
            ChangeTransaction(
                invoices[next], [](TransactionRecord& invoice) { invoice.memo.push_back('.'); }, TViewType::Invoice);
        }
    SaveRPTState();
    // The notices changed the transactions on purpose; without a new mark, the next run at this
    // size would make all its invoices again. The name must match the one that OpenReceivables
    // builds.
    Receivables().Keep("receivables " + std::to_string(state.range()));
    if (The<PaymentCentre>().rows.size() != 202)
        state.SkipWithError("the first batch is not shown");
    EmptyWindow();
}

BENCHMARK(PaymentCentreLoad)->Apply(AtBothSizes);
BENCHMARK(PaymentCentreFloor)->Arg(100'000)->Unit(benchmark::kMillisecond)->Repetitions(2);
BENCHMARK(PaymentCentreNotices)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Repetitions(2);

const Figure kGrowth("paymentcentre.growth", 1.3, GrowthOf("PaymentCentreLoad"));
const Figure kFloor("paymentcentre.vs_floor", 2, [](const Results& results) {
    return results.Seconds("PaymentCentreLoad/100000") / results.Seconds("PaymentCentreFloor/100000");
});
// There is no division by 10 here, because both sizes handle the same number of notices: a cost
// that does not depend on the number of customers gives 1.
const Figure kNoticesGrowth("paymentcentre.notices.growth", 1.3, [](const Results& results) {
    return results.Seconds("PaymentCentreNotices/100000") / results.Seconds("PaymentCentreNotices/10000");
});

} // namespace
