#pragma once

// The time, expenses, mileage and items that have been spent for a customer or job but not invoiced yet.

#include "platform/host/EditListLib/Element.h"
#include "platform/host/ListsLib/CName.h"
#include "platform/host/UtilitiesLib/Money.h"

#include <array>
#include <vector>

namespace InvoiceGenerator {

// What one customer or job has not been billed for.
class UnbilledTimeAndExpenses
{
public:
    enum Query : int
    {
        kTime = 0,
        kExpenses = 1,
        kMileage = 2,
        kItems = 3,
    };

    UnbilledTimeAndExpenses(int customerJob, std::array<BalType, 4> amounts)
        : m_customerJob(customerJob), m_amounts(amounts)
    {
    }

    // An index beyond the four gives the empty amount.
    BalType GetQueryAmount(int query) const;
    BalType GetTotalAmount() const;
    CName GetCustomerJob() const { return CName(m_customerJob); }

private:
    int m_customerJob;
    std::array<BalType, 4> m_amounts;
};

// The model under the view: it tells whoever advised it each time its result set changes.
class UnbilledTimeCostsModel
{
public:
    using Callback = void (*)();

    void AdviseResultSetChanged(Callback callback);
    void UnadviseResultSetChanged(Callback callback);
    // By customer or job, in list order.
    std::vector<UnbilledTimeAndExpenses> GetResultSet() const;
};

class UnbilledTimeCostsView
{
public:
    explicit UnbilledTimeCostsView(bool flag);
    UnbilledTimeCostsView(const UnbilledTimeCostsView&) = delete;
    UnbilledTimeCostsView& operator=(const UnbilledTimeCostsView&) = delete;
    ~UnbilledTimeCostsView();

    UnbilledTimeCostsModel* GetUnbilledTimeCostsModel() { return &m_model; }
    std::vector<UnbilledTimeAndExpenses> DoTimeAndExpenseQueries();
    // Makes the customer's invoice of what is unbilled, as the flag says.
    void MoneyBar_ConvertTimeAndExpenseToInvoice(const CName& customerJob, bool flag);

private:
    UnbilledTimeCostsModel m_model;
};

} // namespace InvoiceGenerator
