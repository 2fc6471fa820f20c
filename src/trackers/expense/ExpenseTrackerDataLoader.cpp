/*
 * Fetches the rows of the expense tracker's lists and turns them into XML. A fetch takes one of
 * two paths: a page of query rows goes through PushTransactionToList, while the host's transaction
 * list calls back into FillXML. Both fill an ExpenseTrackerRow and write it to a builder that
 * becomes the loader's rows only when the fetch succeeds; TakeRowsXml then moves them out. The
 * purchase orders held for approval sit in one list shared by all loaders, read by a constructor
 * that finds it empty and cleared by the destructor.
 */
#include "src/trackers/expense/ExpenseTrackerDataLoader.h"

#include "platform/host/AppServicesLib/System.h"
#include "platform/host/SignoffEngine/ApprovalsDataLayerAdapter.h"
#include "platform/host/TxnModelLib/TargType.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Transactions.h"
#include "src/trackers/common/RowTexts.h"
#include "src/trackers/expense/ExpenseTrackerRow.h"
#include "src/trackers/loaders/QueryColumns.h"
#include "src/trackers/loaders/RowXml.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr const char* kApprovalsFunction = "ExpenseTrackerDataLoader::getApprovalStatus";
constexpr const char* kSourceFile = "ExpenseTrackerDataLoader.cpp";

// The purchase orders that the approvals engine holds back, by record number. Asked of every row, so kept sorted in
// one block: a few kilobytes that stay in the cache while the rows stream past, where a node a number would not.
std::vector<ULONG> g_awaitingApproval;

// What the transaction list delivers to its procedure.
struct TxListFill
{
    ExpenseTrackerDataLoader* loader;
    CMorvXMLBuilder* xml;
};

// The list carries the TxListFill as its reference value, which is how a plain function finds its
// loader and builder. A message for which ListedTarget gives no target adds no row.
LPARAM FillFromTxList(TxListTag* list, TxListProcMsgTag message, LPARAM first, LPARAM)
{
    auto* fill = static_cast<TxListFill*>(TxListGetRefCon(list));
    if (TargType* target = ListedTarget(message, first); target && fill && fill->loader)
        fill->loader->FillXML(target, *fill->xml);
    return 0;
}

} // namespace

bool IsPurchaseOrderAwaitingApproval(ULONG recNum)
{
    // The search relies on the ascending order that getApprovalStatus leaves. With 12, 40 and 95
    // held, 40 is found and 41 is not. Zero is no record number and is refused before the search.
    return recNum != 0 && std::binary_search(g_awaitingApproval.begin(), g_awaitingApproval.end(), recNum);
}

ExpenseTrackerDataLoader::ExpenseTrackerDataLoader()
{
    // An empty list stands for "not read yet", so when no order is held the next loader asks
    // again. The call is virtual, but inside a constructor it runs this class's version, not an
    // override.
    if (g_awaitingApproval.empty())
        getApprovalStatus();
}

ExpenseTrackerDataLoader::~ExpenseTrackerDataLoader()
{
    g_awaitingApproval.clear();
}

void ExpenseTrackerDataLoader::getApprovalStatus()
{
    // This and the next two early returns leave the shared list as it was. When called from the
    // constructor that means empty, so no order is held back from the rows.
    if (Approvals::IsApprovalsDisabledInDCE())
        return LogInfo("APPROVALS SkipApprovals is true for %s:%u inside %s", kSourceFile, static_cast<ULONG>(__LINE__),
                       kApprovalsFunction);
    if (!Approvals::IsApprovalApplicable(nullptr))
        return;
    if (IsSDKClient() && IsServerMode(1))
        return LogInfo("APPROVALS Inside %s, Blocking SDK users to edit the transaction:%u under draft or pending "
                       "approval state",
                       kApprovalsFunction, static_cast<ULONG>(TViewType::PurchaseOrder));
    std::vector<DMTxnDraft::DBTxnDraft> drafts;
    // What the engine could not say counts as no approval status.
    ApprovalsDataLayerAdapter::GetTxnsApprovalStatus(TViewType::PurchaseOrder, drafts);
    // Made aside and put in place whole, so that the list is never left half-filled or out of order.
    std::vector<ULONG> held;
    // Drafts without a record number are skipped, as they could match no row.
    for (const DMTxnDraft::DBTxnDraft& draft : drafts)
        if (draft.recNum)
            held.push_back(draft.recNum);
    std::sort(held.begin(), held.end());
    g_awaitingApproval = std::move(held);
}

void ExpenseTrackerDataLoader::FetchTransaction(int maxRows)
{
    // Rows of an earlier page are never handed out twice.
    m_rows.reset();
    Guarded(Complaint("ExpenseTrackerDataLoader::FetchTransaction - Unable to fetch transaction"), [&] {
        // The value -1 is not a row limit but the switch to the transaction list, which is read
        // without paging.
        if (maxRows == -1)
            return FetchTransactionFromTxList();
        // One row object serves the whole page: ReadColumns refills it for each record, so nothing
        // may keep a pointer to it after the push.
        auto row = std::make_unique<MoneyBarIncomeTrackerTargetType>();
        auto xml = std::make_unique<CMorvXMLBuilder>();
        const bool read = ReadPage(maxRows, [&](DQE::DQERow& fields) {
            ReadColumns<MoneyBarIncomeTrackerTargetType>(fields, kTransactionColumns, *row);
            // Orders held for approval are dropped here, before any text is made for them.
            if (!IsPurchaseOrderAwaitingApproval(static_cast<ULONG>(row->GetTxnRecNum())))
                PushTransactionToList(row.get(), *xml);
        });
        // A page that failed or threw midway leaves the rows null, because its half-written
        // builder is discarded with this scope.
        if (read)
            m_rows = std::move(xml);
    });
}

Util::TString ExpenseTrackerDataLoader::GetRowsXml()
{
    // Takes the rows as well as reading them, so a second call without a new fetch finds none.
    return TakeRowsXml().Text();
}

RowsXml ExpenseTrackerDataLoader::TakeRowsXml()
{
    return RowsXml(std::move(m_rows));
}

void ExpenseTrackerDataLoader::PushTransactionToList(MoneyBarIncomeTrackerTargetType* row, CMorvXMLBuilder& xml)
{
    // Guarded row by row: one that throws is logged and left out, and the page carries on with the
    // next.
    Guarded(Complaint("ExpenseTrackerDataLoader::PushTransactionToList - Unable to PushTransaction To List"), [&] {
        if (!row)
            return;
        const CName* name = row->GetCustomer();
        // The name is tested for null before MaySeeName dereferences it.
        if (row->IsExcluded() || !name || !MaySeeName(*name))
            return;
        const auto type = static_cast<TViewType>(row->GetTxnType());
        ExpenseTrackerRow shown;
        shown.paid = row->IsPaid();
        // The helpers are handed the partly filled row, so keep paid ahead of the status, and the
        // status ahead of the balance text.
        SetViewAndStatus(shown, type, row->GetTxnDate(), row->GetDueDate());
        shown.date = TrackerDateText(row->GetTxnDate());
        shown.dueDate = TrackerDateText(row->GetDueDate());
        SetName(shown, *name);
        shown.amount = TrackerMoneyText(row->GetAmount());
        shown.balanceDue = BalanceDueText(row->GetBalance(), shown, type);
        shown.docNum = row->GetDocNum();
        shown.noPost = row->IsNoPost();
        shown.transactionId = row->GetTxnRecNum();
        shown.memo = row->MemoText();
        shown.targetId = row->GetFirstField();
        WriteExpenseTrackerRow(xml, shown);
    });
}

void ExpenseTrackerDataLoader::FetchTransactionFromTxList()
{
    TCritType* criteria = GetTCrit();
    if (!criteria)
        return LogError("Unable to initialize Tcrit for Purchase Orders txList  in Bill Tracker");
    criteria->SetView(TViewBitset(TViewType::PurchaseOrder));
    // The orders that are still to be billed, as the canned query lists them.
    criteria->openOnly = true;
    criteria->switches.fill(1);

    // A fetch of its own each time: the list is whole in every answer, never added to an earlier one.
    auto xml = std::make_unique<CMorvXMLBuilder>();
    // The list's procedure gets raw pointers to this struct and the builder, so both must stay in
    // place until the list has been read. Only then is the builder moved.
    TxListFill fill{this, xml.get()};
    TransactionList list;
    const HRESULT result = OpenTransactionList(criteria, FillFromTxList, &fill, list);
    // A negative result drops the builder. The rows then stay null, since FetchTransaction cleared
    // them first.
    if (result >= 0)
        m_rows = std::move(xml);
    DisposeTCrit(criteria);
}

void ExpenseTrackerDataLoader::FillXML(TargType* target, CMorvXMLBuilder& xml)
{
    Guarded(Complaint("ExpenseTrackerDataLoader::FillXML - Unable to FillXML "), [&] {
        if (!target || target->GetIsInactive())
            return;
        const CName name = target->GetName();
        if (!MaySeeName(name))
            return;
        ExpenseTrackerRow shown;
        shown.paid = target->GetPaid();
        SetViewAndStatus(shown, target->GetViewType(), target->GetDate(), target->GetDueDate());
        shown.date = TrackerDateText(target->GetDate());
        shown.endsWithoutDate = false;
        shown.dueDate = TrackerDateText(target->GetDueDate());
        SetName(shown, name);
        shown.amount = TrackerMoneyText(target->GetAmount());
        // The balance is written from this buffer, which stays in scope until the row has been
        // written. The sign is turned for display, so an open balance of -250 shows as 250.
        char balance[30];
        shown.balanceDue = Money2Str_s(balance, sizeof balance,
                                       BalNegate(OpenTargetBalanceWithPOs(target, kInHomeCurrency)), kMoneyPlain);
        shown.docNum = target->GetDocument();
        shown.noPost = target->GetPending();
        shown.transactionId = static_cast<LONG>(target->GetRecNum());
        shown.memo = target->GetStrMemo().c_str();
        shown.targetId = static_cast<LONG>(target->GetTargetId());
        WriteExpenseTrackerRow(xml, shown);
    });
}
