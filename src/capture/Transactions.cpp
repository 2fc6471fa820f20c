// Making a transaction of a receipt, opening one for editing, and the bill form filled from an uploaded bill.

#include "platform/host/TxnFormsLib/EditTransWithArgs.h"
#include "src/capture/Receipt.h"
#include "src/foundation/Json.h"
#include "tessara/capture.h"

namespace {

// The window gets an "Id" of "-1" beside the code, so the key is there on a failure as it is on
// success.
void PutFailedId(ptree& inner, CaptureCode code)
{
    AppendText(inner, "Id", "-1");
    PutStatus(inner, code);
}

// Once the transaction exists, whatever goes wrong is a failed attach: the window must not make it again.
void AnswerFailedAttach(ptree& inner)
{
    // The answer is written before the event is sent. If the event throws, the tree already holds
    // the code, and the handler in doCreateNewTxn relies on that.
    PutFailedId(inner, CaptureCode::AttachAfterCreate);
    LogTrace("SNSNativeBridge:: %s::failed", "doCreateNewTxn");
    TrackCapture("VezaRavUvove :: Attach Doc to New Txn - Failure");
}

// Two steps with one answer: make the transaction, then attach the document to it. The code tells
// the window which of them failed, and so whether a transaction now exists.
ptree doCreateNewTxn(const _ReceiptInfo& receipt, const Util::TString& docPath, TXN_TYPE type)
{
    CaptureStep step("doCreateNewTxn");
    // TXN_TYPE_UNNAMED skips these checks and goes to the library as it is. For any other type all
    // must hold: a paying account of -1, for example, is refused even with a good vendor, date and
    // amount.
    if (type != TXN_TYPE_UNNAMED && !(IsPlausibleReceipt(receipt) && receipt.paymentAccountId >= 1 &&
                                      receipt.expenseAccountId >= 1 && !docPath.IsEmpty() && KindIsAccepted(type)))
    {
        PutStatus(step.inner, CaptureCode::Refused);
        LogTrace("SNSNativeBridge:: %s::Invalid input", step.function);
        return step.Finish("NativeResponse");
    }
    // Lives outside the work so that the handler can tell an exception before the creation from
    // one after it.
    bool created = false;
    step.Run(
        [&] {
            SNSTxnWorker worker;
            // Starts below 1, so an id that the library leaves alone fails the test that follows.
            LONG newId = -1;
            const Util::Status made = worker.createNewTxn(receipt, newId, type);
            // A good status alone is not enough: without an id of at least 1 there is nothing to
            // attach the document to.
            if (made.Succeeded() && newId >= 1)
            {
                // Set before the logging, the event and the attaching, so that a throw from any of
                // them is answered as a failed attach. Set later, it would let the window make the
                // same transaction twice.
                created = true;
                LogInfo("SNSNativeBridge:: %s:: created new txn", step.function);
                TrackCapture("VezaRavUvove ::  Create New Txn - Success");
                const Util::Status attached = worker.attachDocToTxn(newId, docPath, type);
                if (attached.Succeeded())
                {
                    AppendText(step.inner, "Id", Decimal(newId));
                    PutStatus(step.inner, CaptureCode::Success);
                    LogInfo("SNSNativeBridge:: %s:: attached doc to new txn", step.function);
                    TrackCapture("VezaRavUvove :: Attach Doc to New Txn - Success");
                }
                else if (IsNotFound(attached))
                    PutFailedId(step.inner, CaptureCode::NotFound);
                else
                    AnswerFailedAttach(step.inner);
            }
            else if (IsNotSet(made))
                PutFailedId(step.inner, CaptureCode::NotSet);
            else if (IsNotFound(made))
                PutFailedId(step.inner, CaptureCode::CreatedNotFound);
            else
            {
                PutFailedId(step.inner, CaptureCode::LibraryFailed);
                LogTrace("SNSNativeBridge:: %s::failed", step.function);
                TrackCapture("VezaRavUvove ::  Create New Txn - Failure");
            }
        },
        [&](ptree& inner) {
            LogError("SNSNativeBridge:: %s::Exception", step.function);
            // With a transaction made, the helper writes the answer and then sends the event;
            // without one only the event goes out here, and the tree is filled below. The guards
            // keep a failing event from leaving the handler.
            if (created)
                Guarded(Silently, [&] { AnswerFailedAttach(inner); });
            else
                Guarded(Silently, [] { TrackCapture("VezaRavUvove ::  Create New Txn - Failure"); });
            // The event may itself have failed part way.
            if (inner.empty())
                PutFailedId(inner, created ? CaptureCode::AttachAfterCreate : CaptureCode::Exception);
        });
    return step.Finish("NativeResponse");
}

// Opens an existing transaction in its form. The answer is the status alone, without an "Id".
ptree doOpenTxn(LONG txnId, TXN_TYPE type)
{
    CaptureStep step("doOpenTxn");
    // As in doCreateNewTxn, TXN_TYPE_UNNAMED passes unchecked; any other type needs an id of at
    // least 1 and an accepted kind.
    if (type != TXN_TYPE_UNNAMED && (txnId < 1 || !KindIsAccepted(type)))
    {
        PutStatus(step.inner, CaptureCode::Refused);
        LogTrace("SNSNativeBridge:: %s::Invalid input", step.function);
        return step.Finish("NativeResponse");
    }
    step.Run(
        [&] {
            const Util::Status status = SNSTxnWorker().openTxnEdit(txnId, type);
            if (status.Succeeded())
                PutStatus(step.inner, CaptureCode::Success);
            else if (IsNotFound(status))
                PutStatus(step.inner, CaptureCode::NotFound);
            else
            {
                PutStatus(step.inner, CaptureCode::LibraryFailed);
                LogTrace("SNSNativeBridge:: %s::failed", step.function);
            }
        },
        [&](ptree& inner) {
            PutStatus(inner, CaptureCode::Exception);
            LogError("SNSNativeBridge:: %s::Exception happened", step.function);
        });
    return step.Finish("NativeResponse");
}

} // namespace

TESSARA_EXPORT char* SNSCreateNewTxn(char* request)
{
    return AnswerRequest(
        __func__, request,
        [](const ptree& parsed) {
            // Starts from the fresh record, but each field that the creation needs is read from
            // the request, and a missing key throws.
            _ReceiptInfo receipt = FreshReceipt();
            ReadReceiptHead(parsed, receipt);
            receipt.refNum = TextAt(parsed, "RefNum");
            receipt.memo = TextAt(parsed, "Memo");
            const auto type = static_cast<TXN_TYPE>(NumberAt(parsed, "TxnType"));
            // The path is read before the call begins, so a request with a missing or bad key is
            // answered as unreadable before any transaction is made.
            return doCreateNewTxn(receipt, TextAt(parsed, "DocPath"), type);
        },
        [] {
            ptree inner;
            PutFailedId(inner, CaptureCode::Unreadable);
            return Wrapped("NativeResponse", std::move(inner));
        });
}

TESSARA_EXPORT char* SNSOpenTxn(char* request)
{
    return AnswerRequest(
        __func__, request,
        [](const ptree& parsed) {
            // "Txns" is a single object in this request, with "Id" and "TxnType" directly in it,
            // and not the list that the matching replies use.
            const ptree& txns = Required(parsed, "Txns");
            const int id = NumberAt(txns, "Id");
            return doOpenTxn(id, static_cast<TXN_TYPE>(NumberAt(txns, "TxnType")));
        },
        UnreadableResponse);
}

// The request is the bill form's own: it is only proved to be JSON, and handed on whole.
TESSARA_EXPORT char* SNSLaunchPrefilledEnterBillsWindow(char* request)
{
    constexpr int kUploadedBillForm = 173;
    ptree reply;
    // Begins as failed and is changed in one place, after the form has opened. The reference stays
    // good while "ErrorCode" is added, because a property tree does not move its children when it
    // grows.
    ptree& success = AppendText(reply, "Success", kFailed);
    // The first code wins. Appending again would give the reply two "ErrorCode" keys, for instance
    // if something threw after a code had been put.
    const auto putCode = [&](CaptureCode code) {
        if (reply.find("ErrorCode") == reply.not_found())
            AppendText(reply, "ErrorCode", Decimal(static_cast<int>(code)));
    };
    // Catches what the inner guard does not, such as a throw while the form is being opened; that
    // too is answered as Unreadable.
    Guarded(
        [&](const Failure& failure) {
            LogError("Error in SNSLaunchPrefilledEnterBillsWindow. Exception: %s", failure.what);
            putCode(CaptureCode::Unreadable);
        },
        [&] {
            CArguments arguments;
            arguments.PutString("UploadBillParams", Util::TString(request));
            // The parsed tree is thrown away, as only the absence of a throw counts. The inner
            // guard is there to log the request text, which the outer handler does not do.
            if (!Guarded(
                    [&] {
                        LogError("boost exception in SNSLaunchPrefilledEnterBillsWindow. json: %s",
                                 request ? request : "");
                    },
                    [&] { ReadRequest(request); }))
            {
                putCode(CaptureCode::Unreadable);
                return;
            }
            MorvCommandMap commands;
            int result = 0;
            // A successful reply has no "ErrorCode" at all. The values left in commands and result
            // are not looked at; only the returned truth value decides.
            if (EditTransWithArgs(TViewType::Bill, kUploadedBillForm, arguments, commands, result))
                success.data() = kSuccessful;
            else
                putCode(CaptureCode::LibraryFailed);
        });
    return PtreeToJsonText(reply);
}
