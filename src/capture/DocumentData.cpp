#include "src/capture/DocumentData.h"

#include "src/capture/Receipt.h"

ptree getDocDataPtree(const _ReceiptInfo& receipt, TXN_TYPE type, const Util::TString& docId)
{
    CaptureStep step("getDocDataPtree");
    if (!IsPlausibleReceipt(receipt))
    {
        PutStatus(step.inner, CaptureCode::Refused);
        LogTrace("SNSNativeBridge:: %s::invalid input.", step.function);
        return step.Finish("DocData");
    }
    step.Run(
        [&] {
            DateType32 dueDate = NullDate;
            if (SNSTxnWorker().getDueDateForTxn(receipt, type, dueDate).Succeeded())
            {
                if (dueDate.ValidDate())
                    PutDate(step.inner, "DueDate", dueDate);
                else
                    AppendText(step.inner, "DueDate", "");
                AppendText(step.inner, "DocId", docId);
                PutStatus(step.inner, CaptureCode::Success);
                LogTrace("SNSNativeBridge:: %s::succeded fetching due date", step.function);
            }
            else
            {
                AppendText(step.inner, "DueDate", "");
                AppendText(step.inner, "DocId", docId);
                PutStatus(step.inner, CaptureCode::LibraryFailed);
                LogTrace("SNSNativeBridge:: %s::failed", step.function);
            }
        },
        [&](ptree& inner) {
            AppendText(inner, "DueDate", "");
            AppendText(inner, "DocId", docId);
            PutStatus(inner, CaptureCode::Exception);
            LogError("SNSNativeBridge:: %s::Exception happened", step.function);
        });
    return step.Finish("DocData");
}
