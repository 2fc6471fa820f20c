// The income tracker's printing: the selected transactions in one batch through the front form's style, or one
// transaction at a time through its own printing, each only when the user may print that kind of form.

#include "platform/host/FormStylesLib/FormStyle.h"
#include "platform/host/FormsLib/TransactionForm.h"
#include "platform/host/SettingsLib/Permissions.h"
#include "platform/host/TransactionsLib/TransactionKinds.h"
#include "platform/host/TxnModelLib/ViewRights.h"
#include "src/foundation/FrontForm.h"
#include "src/foundation/Transactions.h"
#include "src/foundation/TxnTypeNames.h"
#include "src/trackers/common/HostMessages.h"
#include "src/trackers/common/PaymentReceiptTemplate.h"
#include "tessara/trackers.h"

#include <algorithm>
#include <iterator>

namespace {

struct BatchKind
{
    int formStyleCode;
    int feature;
};

// By the window's batch kind: invoices, credit memos, sales orders, sales receipts, then three of the host's own.
constexpr BatchKind kBatchKinds[] = {{33, 1}, {49, 4}, {101, 78}, {34, 2}, {44, 24}, {46, 29}, {15, 20}};

struct TypeFeature
{
    TViewType type;
    int feature;
};

constexpr TypeFeature kTypeFeatures[] = {
    {TViewType::Invoice, 1},        {TViewType::SalesReceipt, 2}, {TViewType::CreditMemo, 4},
    {TViewType::ReceivePayment, 6}, {TViewType::Estimate, 3},     {TViewType::StatementCharge, 129},
    {TViewType::SalesOrder, 78},
};

constexpr int kPaymentsFeature = 6;

bool MayPrint(ProgramFeature feature)
{
    return FeaturePermissionAvailable(feature, UserAction::Print, true);
}

bool MayPrint(int feature)
{
    return MayPrint(static_cast<ProgramFeature>(feature));
}

// Opens it for printing; in multi-user mode, one that cannot be opened is a warning from the printing `action`.
OpenedTransaction<> OpenToPrint(int recNum, const Util::SourceContext& action = Util::SourceContext())
{
    OpenedTransaction<> transaction = OpenTransaction(static_cast<ULONG>(recNum));
    if (!transaction)
        WarnUnavailable(action);
    return transaction;
}

} // namespace

TESSARA_EXPORT void BatchPrintTransaction(const char* recNums, short kind)
{
    std::vector<int> numbers;
    ConvertStringArrToIntArr(recNums, &numbers);
    PrintBatchTransaction(&numbers, kind);
}

TESSARA_EXPORT void PrintBatchTransaction(std::vector<int>* recNums, short kind)
{
    const HWND front = WMFrontWindow();
    if (!front)
        return;
    const BatchKind mapped =
        kind >= 0 && kind < static_cast<short>(std::size(kBatchKinds)) ? kBatchKinds[kind] : BatchKind{0, 0};
    if (!MayPrint(mapped.feature))
        return;
    if (CFormStyle* style = ObjectOf<CFormStyle>(RecordOf(front)))
        style->PrintMoneyBarTransaction(recNums, mapped.formStyleCode);
}

TESSARA_EXPORT int featurePermissionsTypes(const char* typeName)
{
    const TViewType type = TxnTypeNameToViewType(typeName ? typeName : "");
    const auto found = std::find_if(std::begin(kTypeFeatures), std::end(kTypeFeatures),
                                    [type](const TypeFeature& entry) { return entry.type == type; });
    return found == std::end(kTypeFeatures) ? 0 : found->feature;
}

TESSARA_EXPORT CFormStyle* GetFormStyle(CTransaction* transaction)
{
    auto* sales = dynamic_cast<CSalesTransaction*>(transaction);
    return sales ? sales->GetFormStyle() : nullptr;
}

TESSARA_EXPORT void PrintIndividualTransaction(int recNum, const char* typeName)
{
    if (!MayPrint(featurePermissionsTypes(typeName)))
        return;
    const OpenedTransaction<> transaction = OpenToPrint(recNum);
    if (CFormStyle* style = GetFormStyle(transaction.Get()))
        static_cast<void>(style->Print(transaction->GetTEditHandle()));
}

TESSARA_EXPORT void PrintIndividualTransactionGeneralJournals(int recNum)
{
    // A journal entry needs the same right to print as any other transaction of its type.
    if (!MayPrint(TViewToFeature(TViewType::GeneralJournal)))
        return;
    if (const OpenedTransaction<> entry = OpenToPrint(recNum))
        CGeneralJournalForm::OnPrintMoneyBar(entry.Get());
}

TESSARA_EXPORT void PrintIndividualTransactionRecievePayments(int recNum)
{
    if (!MayPrint(kPaymentsFeature))
        return;
    const OpenedTransaction<> payment = OpenToPrint(recNum);
    if (!payment)
        return;
    const PaymentReceiptTemplate receipt;
    CReceivePaymentsForm::PrintPaymentReceipt(payment.Get());
}
