#pragma once

// The income tracker's views: each runs its own canned query, decides of each row whether it is shown, with which
// status, paid state and age, and writes the rows it kept as "MorvAllTxnData" aggregates, with no enclosing element.

#include "src/trackers/loaders/AbstractMoneyBarDataLoader.h"
#include "src/trackers/loaders/MoneyBarIncomeTrackerTargetType.h"
#include "src/trackers/loaders/RowXml.h"
#include "src/trackers/loaders/TransactionRowTexts.h"

#include <array>
#include <memory>
#include <string_view>

// One row as the view shows it: its texts, each cut to its width in the window's record less the terminator. A row is
// written to the loader's page as soon as it is made, so its texts need only last that long.
struct MoneyBarIncomeTrackerRow : TransactionRowTexts
{
    // Of a row of unbilled time and costs only.
    enum OwnText : std::size_t
    {
        TimeAmount = kTransactionTexts,
        ExpenseAmount,
        MileageAmount,
        ItemsAmount,
        kTexts
    };

    static constexpr auto kWidths = TransactionRowWidths<kTexts>({30, 30, 30, 30});

    LONG transactionId = 0;
    std::array<std::string_view, kTexts> texts{};
    bool noPost = false;
};

class IncomeTrackerDataLoader : public AbstractMoneyBarDataLoader
{
public:
    ~IncomeTrackerDataLoader() override;

    void FetchTransaction(int maxRows) override;
    Util::TString GetRowsXml() override;
    RowsXml TakeRowsXml() override;
    virtual void ClearRows();

    // Decides about one record and, when it is shown, appends its row. Nothing is added for a null record.
    void PushTransactionToList(MoneyBarIncomeTrackerTargetType* targ);

private:
    // The rows listed since the last call, already written as XML; null while there are none.
    std::unique_ptr<CMorvXMLBuilder> m_rows;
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
