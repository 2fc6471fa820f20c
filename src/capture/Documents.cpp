// Storing a captured document, and attaching one to a transaction.

#include "src/capture/Frame.h"
#include "tessara/capture.h"
#include "tessara/centres/DocCenterDataMgr.h"

namespace {

// The two targets after which a list of the document centre is shown afresh.
struct RefreshedTarget
{
    const char* target;
    void (*refresh)(bool);
};

constexpr RefreshedTarget kRefreshedTargets[] = {
    {"docCenter", DocCenterDataMgr::RefreshDocData},
    {"attachCenter", DocCenterDataMgr::RefreshAttachDialogData},
};

ptree doAddDoc(const Util::TString& docPath, const Util::TString& attachTo)
{
    CaptureStep step("doAddDoc", "SNSNativeBridge::doAddDoc Entering %s");
    step.Run(
        [&] {
            if (!SNSTxnWorker().addDoc(docPath, attachTo).Succeeded())
            {
                PutStatus(step.inner, CaptureCode::LibraryFailed);
                LogTrace("SNSNativeBridge:: %s::failed", step.function);
                return;
            }
            // Once stored, the document stays: a list that cannot be shown again does not make the add fail, or a
            // retry would store it twice.
            Guarded(Complaint("SNSNativeBridge:: doAddDoc::Exception while refreshing: %s"), [&] {
                for (const RefreshedTarget& each : kRefreshedTargets)
                    if (EqualsExactly(attachTo, each.target))
                        each.refresh(false);
            });
            PutStatus(step.inner, CaptureCode::Success);
            LogTrace("SNSNativeBridge:: %s::success", step.function);
        },
        [&](ptree& inner) {
            PutStatus(inner, CaptureCode::Exception);
            LogError("SNSNativeBridge:: %s::Exception", step.function);
        });
    return step.Finish("NativeResponse");
}

ptree doAttachDocToTxn(LONG txnId, const Util::TString& docPath, TXN_TYPE type)
{
    CaptureStep step("doAttachDocToTxn");
    if (type != TXN_TYPE_UNNAMED && (docPath.IsEmpty() || txnId < 1 || !KindIsAccepted(type)))
    {
        PutStatus(step.inner, CaptureCode::Refused);
        LogError("SNSNativeBridge:: %s::invalid input.", step.function);
        return step.Finish("NativeResponse");
    }
    step.Run(
        [&] {
            const Util::Status status = SNSTxnWorker().attachDocToTxn(txnId, docPath, type);
            if (status.Succeeded())
            {
                PutStatus(step.inner, CaptureCode::Success);
                LogTrace("SNSNativeBridge:: %s::success", step.function);
                TrackCapture("VezaRavUvove ::  Attach document - Success");
            }
            else if (IsNotFound(status))
                PutStatus(step.inner, CaptureCode::NotFound);
            else
            {
                PutStatus(step.inner, CaptureCode::LibraryFailed);
                LogTrace("SNSNativeBridge:: %s::failed", step.function);
                TrackCapture("VezaRavUvove ::  Attach document - Failure");
            }
        },
        [&](ptree& inner) {
            PutStatus(inner, CaptureCode::Exception);
            LogError("SNSNativeBridge:: %s::Exception", step.function);
            Guarded(Silently, [] { TrackCapture("VezaRavUvove ::  Attach document - Failure"); });
        });
    return step.Finish("NativeResponse");
}

} // namespace

TESSARA_EXPORT char* SNSAddDoc(char* request)
{
    const RequestTexts texts{.entering = "SNSNativeBridge::SNSAddDoc Entering %s",
                             .exiting = "SNSNativeBridge::SNSAddDoc Exiting %s",
                             .incorrect = "SNSNativeBridge::SNSAddDoc %s incorrect input json"};
    return AnswerRequest(
        __func__, request,
        [](const ptree& parsed) {
            const ptree& attachDoc = Required(parsed, "AttachDoc");
            const Util::TString attachTo = TextAt(attachDoc, "AttachTo");
            const Util::TString docPath = TextAt(attachDoc, "DocPath");
            if (!attachTo.IsEmpty() && !docPath.IsEmpty())
                return doAddDoc(docPath, attachTo);
            LogError("SNSNativeBridge:: %s::invalid input.", "SNSAddDoc");
            ptree inner;
            PutStatus(inner, CaptureCode::Refused);
            return Wrapped("NativeResponse", std::move(inner));
        },
        UnreadableResponse, texts);
}

TESSARA_EXPORT char* SNSAttachDocToTxn(char* request)
{
    return AnswerRequest(
        __func__, request,
        [](const ptree& parsed) {
            const ptree& txns = Required(parsed, "Txns");
            const int id = NumberAt(txns, "Id");
            const auto type = static_cast<TXN_TYPE>(NumberAt(txns, "TxnType"));
            return doAttachDocToTxn(id, TextAt(parsed, "DocPath"), type);
        },
        UnreadableResponse);
}

TESSARA_EXPORT bool SNSAttachDocToBill(LONG txnId, Util::TString docPath)
{
    // Nothing is logged here; an exception of the library only must not leave the export.
    return Guarded(false, Silently,
                   [&] { return SNSTxnWorker().attachDocToTxn(txnId, docPath, TXN_TYPE_BILL).Succeeded(); });
}
