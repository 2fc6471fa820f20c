// Which of the company's transactions a captured receipt may belong to, one receipt or a batch at a time, and the due
// dates of a batch of documents.

#include "src/capture/DocumentData.h"
#include "src/capture/Receipt.h"
#include "src/foundation/tracking/Tracking.h"
#include "tessara/capture.h"
#include "tessara/payments.h"

namespace {

// What one element of a request gives. The defaults matter, because a read that throws half way
// leaves them in the members it did not reach.
struct ReceiptRequest
{
    _ReceiptInfo receipt = FreshReceipt();
    // ReadDocumentRequest does not read a type, so for documents this stays as it is and the
    // caller passes TXN_TYPE_BILL itself.
    TXN_TYPE type = TXN_TYPE_UNNAMED;
    // Both readers take "DocId" last, so a batch element that cannot be read answers with "0" and
    // is known by its place in the list.
    Util::TString docId = "0";
};

// Throws at the first key that is missing or does not convert; what was read stays.
void ReadMatchRequest(const ptree& request, ReceiptRequest& read)
{
    ReadReceiptHead(request, read.receipt);
    read.receipt.refNum = TextAt(request, "RefNum");
    read.type = static_cast<TXN_TYPE>(NumberAt(request, "TxnType"));
    read.docId = TextAt(request, "DocId");
}

// Due dates need the vendor and the date only; the amount and the ids keep what FreshReceipt gave
// them. Throws as ReadMatchRequest does.
void ReadDocumentRequest(const ptree& request, ReceiptRequest& read)
{
    read.receipt.vendorName = TextAt(Required(request, "Vendors"), "Name");
    read.receipt.date = DateAt(request, "Date");
    read.docId = TextAt(request, "DocId");
}

void TrackMatching(const char* text)
{
    TrackDuzivadu(kGeneralUsageEvent, text);
}

// Each id becomes a child without a name, which is how a property tree holds an array. With no ids
// the key is still there, with nothing under it.
void PutIds(ptree& tree, std::string_view key, const std::vector<int>& ids)
{
    ptree& array = AppendChild(tree, key);
    for (const int id : ids)
        AppendChild(array).data() = Decimal(id);
}

// Writes one of two shapes after the common head: amount, number, due date and terms for bills and
// vendor credits, or target ids and the paying account for the rest.
void PutCandidate(ptree& entry, const _matchedTxnInfo& match, TXN_TYPE requested)
{
    AppendText(entry, "Id", Decimal(match.id));
    AppendText(entry, "MatchCode", Decimal(match.matchCode));
    AppendText(entry, "TxnType", Decimal(match.type));
    PutDate(entry, "Date", match.date);
    ptree& user = AppendChild(entry, "User");
    AppendText(user, "Id", Decimal(match.userId));
    AppendText(user, "Type", Decimal(match.userType));
    AppendText(user, "Name", match.userName);
    // The shape follows the requested type and not match.type, so all entries of one reply look
    // alike.
    if (requested == TXN_TYPE_BILL || requested == TXN_TYPE_VENDOR_CREDIT)
    {
        AppendText(AppendChild(entry, "Amount"), "Amount", DoubleText(match.amount));
        AppendText(AppendChild(entry, "RefNum"), "RefNum", match.refNum);
        PutDate(entry, "DueDate", match.dueDate);
        AppendText(entry, "Terms", match.terms);
        return;
    }
    PutIds(entry, "TargAccountIds", match.targAccountIds);
    PutIds(entry, "TargJobIds", match.targJobIds);
    PutIds(entry, "TargClassIds", match.targClassIds);
    // Here the match's own type decides. A check on account 42 gives "BanksAccounts" "42" and
    // "CreditCardAccounts" "-1"; any other type gives them the other way round. ReadReceiptHead
    // reads -1 in the same sense.
    const bool paidFromBank = match.type == TXN_TYPE_CHECK;
    AppendText(AppendChild(entry, "BanksAccounts"), "Id", paidFromBank ? Decimal(match.accountId) : "-1");
    AppendText(AppendChild(entry, "CreditCardAccounts"), "Id", paidFromBank ? "-1" : Decimal(match.accountId));
}

// Answers under "MatchedTxnsData" in four ways: refused before the library is asked, failed, done
// (perhaps with no match), or exception. "Txns" is there in each; the refused answer has no
// "DocId".
ptree getMatchingTxnsPtree(const _ReceiptInfo& receipt, TXN_TYPE type, const Util::TString& docId)
{
    CaptureStep step("getMatchingTxnsPtree");
    if (!IsPlausibleReceipt(receipt))
    {
        AppendText(step.inner, "Txns", kEmptyList);
        PutStatus(step.inner, CaptureCode::Refused);
        LogTrace("SNSNativeBridge:: %s::invalid input.", step.function);
        return step.Finish("MatchedTxnsData");
    }
    step.Run(
        [&] {
            std::vector<_matchedTxnInfo> matches;
            if (!SNSTxnWorker().matchTxns(receipt, type, matches).Succeeded())
            {
                AppendText(step.inner, "Txns", kEmptyList);
                AppendText(step.inner, "DocId", docId);
                PutStatus(step.inner, CaptureCode::LibraryFailed);
                LogTrace("SNSNativeBridge:: %s::failed", step.function);
                TrackMatching("VezaRavUvove ::  MatchTxn - Failure");
                return;
            }
            // A node with both text and children has no JSON form, so the text is "[]" only when
            // no child will follow, and empty otherwise.
            ptree& txns = AppendText(step.inner, "Txns", matches.empty() ? kEmptyList : "");
            for (const _matchedTxnInfo& match : matches)
                PutCandidate(AppendChild(txns), match, type);
            // The event goes out before the status is written; if it throws, the handler below
            // answers and the matches are not reported as a success.
            TrackMatching(matches.empty() ? "VezaRavUvove ::  MatchTxn - Success : No Match found"
                                          : "VezaRavUvove ::  MatchTxn - Success : Match/s found");
            AppendText(step.inner, "DocId", docId);
            PutStatus(step.inner, CaptureCode::Success);
            LogTrace("SNSNativeBridge:: %s::succeded with %d matches", step.function, static_cast<int>(matches.size()));
        },
        [&](ptree& inner) {
            AppendText(inner, "Txns", kEmptyList);
            AppendText(inner, "DocId", docId);
            PutStatus(inner, CaptureCode::Exception);
            LogError("SNSNativeBridge:: %s::Exception happened", step.function);
            // The answer is already complete at this point, and the guard keeps a failing event
            // from throwing out of the handler.
            Guarded(Silently, [] { TrackMatching("VezaRavUvove ::  MatchTxn - Failure"); });
        });
    return step.Finish("MatchedTxnsData");
}

// A null docId leaves the key out, for the single request; the batch passes the id it has.
ptree UnreadableMatch(const Util::TString* docId)
{
    ptree inner;
    AppendText(inner, "Txns", kEmptyList);
    if (docId)
        AppendText(inner, "DocId", *docId);
    PutStatus(inner, CaptureCode::Unreadable);
    return inner;
}

ptree UnreadableDocument(const Util::TString& docId)
{
    ptree inner;
    AppendText(inner, "DueDate", "");
    AppendText(inner, "DocId", docId);
    PutStatus(inner, CaptureCode::Unreadable);
    return inner;
}

// The batch exports' one loop: each element is read and answered on its own, and one that cannot be read answers so
// in its place. Only a request or list that cannot be read fails the whole.
template <class Answer>
char* AnswerBatch(const char* function, const char* request, const char* listKey, const char* replyKey, Answer&& answer)
{
    LogInfo("SNSNativeBridge::Entering %s", function);
    ptree reply;
    // Filled apart from the reply, so a list that breaks off half way is dropped and not sent in
    // part.
    ptree list;
    // A throw out of answer would also end the whole batch, so an answer has to turn its own
    // failures into a tree, as both callers do with a guard around the reading.
    if (Guarded(Silently, [&] {
            const ptree parsed = ReadRequest(request);
            for (const auto& [key, element] : Required(parsed, listKey))
                AppendChild(list, "", answer(element));
        }))
    {
        AppendChild(reply, replyKey, std::move(list));
        // Success here says that the list was walked to its end; each element has its own status
        // inside.
        PutStatus(reply, CaptureCode::Success);
    }
    else
    {
        AppendText(reply, replyKey, kEmptyList);
        PutStatus(reply, CaptureCode::Unreadable);
        LogError("SNSNativeBridge:: %s:: incorrect input json", function);
    }
    char* text = PtreeToJsonText(reply);
    LogInfo("SNSNativeBridge::Exiting %s", function);
    return text;
}

// The one child of a step's tree.
ptree Payload(ptree&& tree)
{
    ptree payload;
    // Swapping takes the subtree without copying it. The tree must have a child, which a finished
    // step gives it.
    payload.swap(tree.front().second);
    return payload;
}

} // namespace

// The reading is not guarded here as it is in the batch: a throw leaves the lambda, and the last
// argument supplies the answer for an unreadable request.
TESSARA_EXPORT char* SNSGetMatchingTxns(char* request)
{
    return AnswerRequest(
        __func__, request,
        [](const ptree& parsed) {
            ReceiptRequest read;
            ReadMatchRequest(parsed, read);
            return getMatchingTxnsPtree(read.receipt, read.type, read.docId);
        },
        [] { return Wrapped("MatchedTxnsData", UnreadableMatch(nullptr)); });
}

TESSARA_EXPORT char* SNSGetMatchingTxnsForBatch(char* request)
{
    return AnswerBatch(__func__, request, "RecieptsList", "MatchedTxnsListData", [](const ptree& element) {
        // Declared outside the guard so that docId is still at hand when the reading fails.
        ReceiptRequest read;
        if (Guarded(Silently, [&] { ReadMatchRequest(element, read); }))
            return Payload(getMatchingTxnsPtree(read.receipt, read.type, read.docId));
        // The name is written out because __func__ inside a lambda names the lambda's call
        // operator and not the export.
        LogError("SNSNativeBridge:: %s incorrect input json", "SNSGetMatchingTxnsForBatch");
        return UnreadableMatch(&read.docId);
    });
}

TESSARA_EXPORT char* SNSGetBatchDataForDocuments(char* request)
{
    return AnswerBatch(__func__, request, "DocumentList", "BatchDocDataList", [](const ptree& element) {
        ReceiptRequest read;
        // Every document is treated as a bill, whatever its element says; the step's wrapper is
        // taken off because the list holds bare answers.
        if (Guarded(Silently, [&] { ReadDocumentRequest(element, read); }))
            return Payload(getDocDataPtree(read.receipt, TXN_TYPE_BILL, read.docId));
        LogError("SNSNativeBridge:: %s incorrect input json", "SNSGetBatchDataForDocuments");
        return UnreadableDocument(read.docId);
    });
}
