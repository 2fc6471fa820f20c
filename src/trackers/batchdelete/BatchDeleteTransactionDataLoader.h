#pragma once

// The batch-delete window's loaders, one a family of transactions. Each runs its canned query and turns every row into
// one batch-delete row: its texts, its status, the words of what it is linked to, and the guard rails that say whether
// it may be deleted at all, and why not. The rows go out as "MorvAllTxnData" aggregates, with no enclosing element.

#include "src/trackers/batchdelete/BatchDeleteGuardRails.h"
#include "src/trackers/loaders/AbstractMoneyBarDataLoader.h"
#include "src/trackers/loaders/MoneyBarIncomeTrackerTargetType.h"
#include "src/trackers/loaders/RowXml.h"
#include "src/trackers/loaders/TransactionRowTexts.h"

#include <limits>
#include <string>
#include <vector>

// A transaction row of a batch-delete query: the trackers' common fields, and those that only these queries have.
struct BatchDeleteTargetType : MoneyBarIncomeTrackerTargetType
{
    std::string linkedTypes; // link types, as decimal numbers separated by commas
    DateType32 creationDate;
    ULONG modifiedTime = 0; // seconds since 1970
    // Only checks have these three; every other row has them empty.
    std::string account;
    BYTE cleared = 0;
    short directDeposit = 0;
    GuardRails guardRails;

    // Before each row, so that no row inherits what the last one had.
    void ResetBatchDeleteFields();
};

// One row as the window gets it. The texts are cut to their widths in the window's record, less the terminator; the
// linked words, the account and the guard-rail message have no width.
struct BatchDeleteRowRecord : TransactionRowTexts
{
    enum OwnText : std::size_t
    {
        LinkedTxns = kTransactionTexts,
        CreationDate,
        ModifiedDate,
        Account,
        GuardrailMsg,
        kTexts
    };

    static constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();
    static constexpr auto kWidths = TransactionRowWidths<kTexts>({kWhole, 11, 11, kWhole, kWhole});

    LONG transactionId = 0;
    PackedTexts<kTexts> texts;
    bool noPost = false;
    bool transactionEnabled = true;
};

class CBatchDeleteTransactionDataLoader : public AbstractMoneyBarDataLoader
{
public:
    // Reads the company's closing date, which holds for the loader's life.
    CBatchDeleteTransactionDataLoader();
    ~CBatchDeleteTransactionDataLoader() override;

    void FetchTransaction(int maxRows) override;
    Util::TString GetRowsXml() override;
    // The words of what the row is linked to, joined by ", "; a rule may block the row through its guard rails.
    virtual std::string GetLinkedTransactionWords(BatchDeleteTargetType& target);
    virtual void ClearRows();

    // Makes the row of one query row, unless it is a payment kept out of the lists.
    void PushTransactionToList(BatchDeleteTargetType& target, const ClosedBooks& books);

private:
    std::vector<std::unique_ptr<BatchDeleteRowRecord>> m_rows;
    DateType32 m_closingDate;
};

// Bills are linked to their payments, credits and purchase orders, and a deposit does not block them.
class BatchDeleteBillLoader : public CBatchDeleteTransactionDataLoader
{
public:
    std::string GetLinkedTransactionWords(BatchDeleteTargetType& target) override;
};

inline constexpr char kBatchDeleteInvoiceQuery[] = "BDTInvoiceDataLoadQuery";
inline constexpr char kBatchDeleteCheckQuery[] = "BDTCheckDataLoadQuery";
inline constexpr char kBatchDeleteBillQuery[] = "BDTBillsDataLoadQuery";
inline constexpr char kBatchDeleteSalesOrderQuery[] = "BDTSalesOrderDataLoadQuery";

using CBDTInvoiceDataloader = QueryNamedLoader<CBatchDeleteTransactionDataLoader, kBatchDeleteInvoiceQuery>;
using CBDTCheckDataloader = QueryNamedLoader<CBatchDeleteTransactionDataLoader, kBatchDeleteCheckQuery>;
using CBDTBillDataloader = QueryNamedLoader<BatchDeleteBillLoader, kBatchDeleteBillQuery>;
using CBDTSalesOrderDataloader = QueryNamedLoader<CBatchDeleteTransactionDataLoader, kBatchDeleteSalesOrderQuery>;

// Reads one row of a batch-delete query into the record, which keeps nothing of the row before. Checks have three
// fields more than the others.
void ReadBatchDeleteColumns(DQE::DQERow& row, BatchDeleteTargetType& target);

// The rank of a link code in the window's order; 0 for a code it does not know.
int BatchDeleteCodeRank(std::string_view code);
