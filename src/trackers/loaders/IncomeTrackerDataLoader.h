#pragma once

// The income tracker's views: each runs its own canned query, decides of each row whether it is shown, with which
// status, paid state and age, and writes the rows it kept as "MorvAllTxnData" aggregates, with no enclosing element.

#include "src/trackers/loaders/AbstractMoneyBarDataLoader.h"
#include "src/trackers/loaders/MoneyBarIncomeTrackerTargetType.h"

#include <string>
#include <vector>

// One row as the view shows it. Each text is cut to its width in the window's record, less its terminator.
struct MoneyBarIncomeTrackerRow
{
    LONG transactionId = 0;
    std::string transactionDate; // 11
    std::string dueDate;         // 11
    std::string amount;          // 30
    std::string customerName;    // 210
    std::string status;          // 10
    std::string transactionView; // 31
    std::string docNum;          // 21
    std::string balanceDue;      // 30
    std::string sentStatus;      // 31
    std::string paid;            // 7
    std::string aging;           // 11
    std::string memo;            // 4096
    std::string phone;           // 22
    std::string email;           // 101
    std::string timeAmount;      // 30
    std::string expenseAmount;   // 30
    std::string mileageAmount;   // 30
    std::string itemsAmount;     // 30
    bool noPost = false;
};

class IncomeTrackerDataLoader : public AbstractMoneyBarDataLoader
{
public:
    ~IncomeTrackerDataLoader() override;

    void FetchTransaction(int maxRows) override;
    Util::TString GetRowsXml() override;
    virtual void ClearRows();

    // Decides about one record and, when it is shown, appends its row. Nothing is added for a null record.
    void PushTransactionToList(MoneyBarIncomeTrackerTargetType* targ);

private:
    std::vector<std::unique_ptr<MoneyBarIncomeTrackerRow>> m_rows;
};

// A view that differs from its family only by the name of its query.
template <class Family, const char* Name>
class QueryNamedLoader final : public Family
{
public:
    Util::TString GetQueryName() override { return Name; }
};

inline constexpr char kAllQuery[] = "MoneyBarDataLoadQuery";
inline constexpr char kInvoiceQuery[] = "MoneyBarInvoiceDataLoadQuery";
inline constexpr char kEstimateQuery[] = "MoneyBarEstimateDataLoadQuery";
inline constexpr char kSalesOrderQuery[] = "MoneyBarSalesOrderDataLoadQuery";
inline constexpr char kPaidQuery[] = "MoneyBarPaidDataLoadQuery";

using AllDataLoader = QueryNamedLoader<IncomeTrackerDataLoader, kAllQuery>;
using InvoiceDataLoader = QueryNamedLoader<IncomeTrackerDataLoader, kInvoiceQuery>;
using EstimateDataLoader = QueryNamedLoader<IncomeTrackerDataLoader, kEstimateQuery>;
using SalesOrderDataLoader = QueryNamedLoader<IncomeTrackerDataLoader, kSalesOrderQuery>;
using PaidDataLoader = QueryNamedLoader<IncomeTrackerDataLoader, kPaidQuery>;
