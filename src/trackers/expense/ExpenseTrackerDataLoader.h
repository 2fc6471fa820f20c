#pragma once

// The expense tracker's lists: purchase orders, open bills and paid bills. Each runs its own canned query and writes
// the rows it keeps as "MorvAllTxnData" aggregates, with no enclosing element. Purchase orders that wait for an
// approval are left out, and so is every row whose name the user's data-level permissions hide.
//
// A fetch with the row limit -1 reads the purchase orders from the host's transaction list instead, all at once.

#include "src/trackers/loaders/AbstractMoneyBarDataLoader.h"
#include "src/trackers/loaders/MoneyBarIncomeTrackerTargetType.h"

#include <memory>

class CMorvXMLBuilder;
class TargType;
struct TxListTag;

class ExpenseTrackerDataLoader : public AbstractMoneyBarDataLoader
{
public:
    // The first loader made while no approval statuses are known reads them.
    ExpenseTrackerDataLoader();
    // Forgets the approval statuses, for whichever loader is made next.
    ~ExpenseTrackerDataLoader() override;

    // The rows of the page, or with -1 of the whole transaction list. A fetch that fails leaves no rows.
    void FetchTransaction(int maxRows) override;
    Util::TString GetRowsXml() override;
    RowsXml TakeRowsXml() override;

    virtual void FetchTransactionFromTxList();
    virtual void getApprovalStatus();
    // One row of the transaction list. Nothing for an inactive target or a name that the user may not see.
    virtual void FillXML(TargType* target, CMorvXMLBuilder& xml);

    // One row of the query. Nothing for a null row, one left out of lists, or a name that the user may not see.
    void PushTransactionToList(MoneyBarIncomeTrackerTargetType* row, CMorvXMLBuilder& xml);

private:
    // The last fetch's rows as its builder wrote them; null until a fetch succeeds.
    std::unique_ptr<CMorvXMLBuilder> m_rows;
};

// Whether the approvals engine holds the purchase order back, as it was told when the approval statuses were read.
bool IsPurchaseOrderAwaitingApproval(ULONG recNum);

inline constexpr char kUnbilledPurchaseOrderQuery[] = "BillTrackerUnbilledPODataLoadQuery";
inline constexpr char kOpenBillQuery[] = "BillTrackerOpenBillLoadQuery";
inline constexpr char kPaidBillQuery[] = "BillTrackerPaidDataLoadQuery";

using PurchaseOrderLoader = QueryNamedLoader<ExpenseTrackerDataLoader, kUnbilledPurchaseOrderQuery>;
using BillsLoader = QueryNamedLoader<ExpenseTrackerDataLoader, kOpenBillQuery>;
using PaidBillsLoader = QueryNamedLoader<ExpenseTrackerDataLoader, kPaidBillQuery>;
