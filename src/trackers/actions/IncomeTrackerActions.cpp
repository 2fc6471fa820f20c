// What the user does from a row of the income tracker: converting estimates and sales orders, receiving an invoice's
// payment, editing the customer or adding a note, and making an estimate inactive. The host does the work; each export
// opens what the host needs and gives it back before it returns.

#include "platform/host/AppServicesLib/ListRights.h"
#include "platform/host/AppServicesLib/System.h"
#include "platform/host/CommandsUiLib/CCommandAndArgs.h"
#include "platform/host/CustomerNotesLib/Notepad.h"
#include "platform/host/DatabaseLib/TransactionManager.h"
#include "platform/host/EditListLib/Editing.h"
#include "platform/host/FormsLib/EditTrans.h"
#include "platform/host/FormsLib/MessageBoxes.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/ShellWindowLib/Instance.h"
#include "platform/host/TimeActivityLib/Resources.h"
#include "platform/host/ToolsLib/DQEWrapper.h"
#include "platform/host/TransactionsLib/Prepayments.h"
#include "platform/host/TransactionsLib/SalesConversions.h"
#include "platform/host/UtilitiesLib/ResourceManager.h"
#include "src/foundation/FrontForm.h"
#include "src/foundation/Transactions.h"
#include "src/foundation/WriteLock.h"
#include "src/trackers/actions/FormatPositional.h"
#include "src/trackers/common/HostMessages.h"
#include "tessara/trackers.h"

namespace {

constexpr int kPaymentOfDeletedInvoice = 1520;
constexpr WORD kInvoiceChangedTable = 4700;
constexpr WORD kInvoiceChangedText = 185;
constexpr int kInvoiceChangedTitle = 186;
constexpr int kEstimateChangedQuestion = 2300;
constexpr int kEstimateChangedYes = 58;
constexpr int kEstimateChangedNo = 57;
constexpr int kSalesOrderMadeTable = 2400;
constexpr int kSalesOrderMadeText = 4;

constexpr const char* kPrepaymentContext = "ESTIMATE_INACTIVE_BLOCK_INCOMETRACKER_WINDOW";

enum EstimateInactivation
{
    kFailed = 0,
    kDone = 1,
    kBlockedByPrepayment = 2,
};

MessageContextContainer Messages()
{
    return MessageContextContainer(0, Util::SourceContext());
}

// Not valid when no name of the company's is called so.
CName NamedCustomer(const char* name)
{
    CName customer(FeatureType::Read);
    customer.StringToItem(name ? name : "", SearchMode::QualifiedName, kWholeList);
    return customer;
}

// Whether the user goes on with an invoice that another user has changed since it was read.
bool ConfirmChangedInvoice()
{
    Util::TString text;
    Util::Status status;
    Util::GetResourceManager().LoadStringA(GetMorvWinInstance(), kInvoiceChangedTable, kInvoiceChangedText, text,
                                           status, 0);
    Util::TString question;
    FormatPositional(question, text.c_str(), {"invoice"});
    return MorvConfirmMsgO(0, Util::SourceContext(), question.c_str(), kInvoiceChangedTitle, false) != 0;
}

// The number of the customer's last note; -1 without one.
LONG LastNoteNumber(int customer)
{
    DQEWrapper query(true);
    query.SetTrans(kNoteRecords);
    query.SetSelect(kNoteNumberField);
    query.SetStatement(kNoteNameField, DQE::SelectOp::Equal, customer);
    LONG last = -1;
    if (query.DoQuery().Succeeded())
        for (const DQE::ResultRow* row = query.First(); row; row = query.Next())
            last = query.GetInt(row, 0);
    return last;
}

bool BlockedByPrepayment(int estimate)
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    return preferences && preferences->GetPrePaymentEnabled(kPrepaymentContext) &&
           PrepaymentsDBManager::IsTxnAssociatedWithPrepayment(static_cast<ULONG>(estimate), TViewType::Estimate);
}

} // namespace

TESSARA_EXPORT bool ConvertEstimateToInvoice(int estimate)
{
    return CopyEst2Inv(static_cast<ULONG>(estimate));
}

TESSARA_EXPORT bool ConvertEstimateToSalesOrder(int estimateRecNum)
{
    const auto estimate = OpenTransactionAs<CEstimate>(static_cast<ULONG>(estimateRecNum));
    if (!estimate)
    {
        WarnUnavailable();
        return false;
    }
    if (MultiUserMode() && !estimate->IsUpToDate() &&
        !Messages().YesNoMsgO(GetTEJInstance(), kEstimateChangedQuestion, kEstimateChangedYes, kEstimateChangedNo))
        return false;
    CEst2SOHelper* transfer = estimate->GetEst2SOHelper();
    if (!transfer)
        return false;
    const ScopeExit cleanUp([transfer] { transfer->CleanUpAfterTransfer(); });
    if (FAILED(transfer->PrepareToTransfer()) || FAILED(transfer->TransferEntireEstimate()))
        return false;
    Messages().InfoMsgO(GetTEJInstance(), kSalesOrderMadeTable, kSalesOrderMadeText);
    CSalesOrder* order = transfer->GetSalesOrder();
    if (!order)
        return false;
    if (CTransferredDocuments* documents = order->GetTransferredDocuments())
        documents->AttachToOrder();
    return EditTrans(nullptr, 0, TViewType::SalesOrder, order->GetTEditHandle(), 0, 0, nullptr, FeatureType::Read,
                     nullptr, 0) != nullptr;
}

TESSARA_EXPORT bool ConvertSalesOrderToInvoice(int salesOrder)
{
    FormWinTag* front = FrontForm();
    const auto order = OpenTransactionAs<CSalesOrder>(static_cast<ULONG>(salesOrder));
    if (!order)
    {
        WarnUnavailable();
        return false;
    }
    return SalesOrder2InvoiceCreate(order.Get(), nullptr, false, front, false) == S_OK;
}

TESSARA_EXPORT void ConvertInvoicetoRecvPayment(int invoiceRecNum, const char* customerName)
{
    const OpenedTransaction<> invoice = OpenTransaction(static_cast<ULONG>(invoiceRecNum), TViewType::Invoice);
    if (!invoice)
        return WarnUnavailable();
    if (MultiUserMode())
    {
        if (invoice->WasDeletedElsewhere())
            return MorvWarnMsgO3(0, Util::SourceContext(), kPaymentOfDeletedInvoice, false);
        if (invoice->WasModifiedElsewhere() && !ConfirmChangedInvoice())
            return;
    }
    CArguments arguments;
    arguments.PutLong("TxnRecNum", invoiceRecNum);
    if (const CName customer = NamedCustomer(customerName); customer.IsValid())
        arguments.PutEdListElem("Name", customer);
    ExecuteCommandInCurrentContext(CCommandAndArgs("morvw:recvpmts", arguments));
}

TESSARA_EXPORT void EditCustomer(int transactionRecNum)
{
    const OpenedTransaction<> transaction = OpenTransaction(static_cast<ULONG>(transactionRecNum));
    if (!transaction)
        return WarnUnavailable();
    const CName customer = transaction->GetName();
    if (customer.IsValid())
        EdListDoEdit(customer.GetList(), kCustomersView, customer, nullptr, nullptr, false, 0, 0, nullptr);
}

TESSARA_EXPORT void EditCustomerforTimeAndExp(const char* customerName)
{
    const CName customer = NamedCustomer(customerName);
    if (!customer.IsValid())
        return WarnUnavailable();
    EdListDoEdit(customer.GetList(), kWholeList, customer, nullptr, nullptr, false, 0, 0, nullptr);
}

TESSARA_EXPORT void AddNewNotes(const char* customerName)
{
    const CName customer = NamedCustomer(customerName);
    const LONG last = LastNoteNumber(customer.GetRecNum());
    const HWND front = WMFrontWindow();
    if (front &&
        ListPermissionAvailable(EdListTypeType::Names, customer.GetView(), ListAction::Modify, customer, true, 0))
        Notepad(front, NotepadType::Name, customer, true, last + 1, 0, 0);
}

TESSARA_EXPORT int SetEstimateToInActive(int estimateRecNum)
{
    if (BlockedByPrepayment(estimateRecNum))
        return kBlockedByPrepayment;
    const auto estimate = OpenTransactionAs<CEstimate>(static_cast<ULONG>(estimateRecNum));
    if (!estimate)
    {
        WarnUnavailable();
        return kFailed;
    }
    LockReturnInfoType answer{kNoLock};
    if (FAILED(estimate->AcquireWriteLock(&answer)))
        return kFailed;
    static_cast<void>(estimate->SetActive(false, CBFunctor0{}));
    // The estimate is locked already; the host's check of that would only get in the way of its save.
    TransactionManager::DisableLockAssertions();
    const ScopeExit enable([] { TransactionManager::EnableLockAssertions(); });
    return SUCCEEDED(estimate->Save(false)) ? kDone : kFailed;
}
