// What a transaction of the batch-delete window is linked to: the payments applied to an invoice, the bill that a
// bill payment paid, the sales order an invoice came from.

#include "platform/host/XmlToolsLib/CMorvXMLBuilder.h"
#include "src/foundation/Transactions.h"
#include "src/trackers/batchdelete/BatchDeleteTransactionDataLoader.h"
#include "src/trackers/batchdelete/BatchDeleteTransactionDataMgr.h"
#include "src/trackers/loaders/RowXml.h"

#include <algorithm>
#include <map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// How one link shows, given the type of the transaction being read.
struct LinkView
{
    const char* word = nullptr;         // of its element; null when it has none
    TViewType openAs = TViewType::None; // the type that the linked transaction is opened as
    bool opened = false;                // the linked transaction is read for its number, date, memo and total
    bool applied = false;               // the amount is what the link applied, when the host has it
    const char* code = nullptr;         // null when it has none
    bool deposit = false;
};

bool IsPaidByCheck(TViewType own)
{
    using enum TViewType;
    return own == Check || own == Paycheck || own == LiabilityCheck || own == RefundCheck || own == BillPaymentCheck ||
           own == SalesTaxPaymentCheck;
}

LinkView ViewOf(TxnLinkType link, TViewType own)
{
    using enum TViewType;
    switch (static_cast<int>(link))
    {
    case 2:
        return {"Credit Memo", None, true, true, "CR"};
    case 3:
        return {"Credit Memo", CreditMemo, true, true, "CR"};
    case 4:
        return {"Payment", ReceivePayment, true, true, "PMT"};
    case 6:
        // Seen from any other type, the link has no word of its own.
        if (IsPaidByCheck(own))
            return {"Bill", None, true, true, "BL"};
        return own == Bill ? LinkView{"Bill Pmt-Check", None, true, true, "CHK"} : LinkView{"", None, true, true};
    case 7:
        return {"Bill Pmt-CCard", None, true, false, "CC"};
    case 8:
        return {"Credit", None, true, true, own == Bill ? "CRED" : nullptr};
    case 9:
        return {.deposit = true};
    case 10:
        return {"Payment", None, true, true, "PMT"};
    case 15:
        return {"Purchase Order", None, true, false, "PO"};
    case 18:
    case 19:
    case 29:
        return {"Estimate", Estimate, true, false, "EST"};
    case 20:
    case 21:
        return own == SalesOrder ? LinkView{"Invoice", Invoice, true, false, "SO"}
                                 : LinkView{"Sales Order", SalesOrder, true, false, "SO"};
    case 30:
        return own == SalesOrder ? LinkView{"Purchase Order", PurchaseOrder, true, false, "PURCHORD"}
                                 : LinkView{"", None, false, false, "PURCHORD"};
    default:
        return {};
    }
}

using AppliedAmounts = std::map<std::pair<TxnLinkType, ULONG>, BalType>;

// What each link applied, by its type and the transaction at its other end; the first entry of each counts.
AppliedAmounts AppliedAmountsOf(const TxnLinkList* applied)
{
    AppliedAmounts amounts;
    if (applied)
        for (const TxnLink& link : applied->links)
            amounts.emplace(std::pair(link.type, link.linkedRecNum), link.amount);
    return amounts;
}

std::string DateText(DateType32 date)
{
    char text[kDateTextSize];
    return DateToString(text, date, kTwoDigitYear);
}

void WriteLink(CMorvXMLBuilder& xml, const TxnLink& link, const LinkView& view, const AppliedAmounts& applied)
{
    const OpenedTransaction<> linked =
        view.opened ? OpenTransaction(link.linkedRecNum, view.openAs) : OpenedTransaction<>();
    std::string amount;
    const auto found = view.applied ? applied.find(std::pair(link.type, link.linkedRecNum)) : applied.end();
    if (found != applied.end())
    {
        char text[30];
        amount = Money2Str_s(text, sizeof text, found->second, kMoneyUnsigned);
    }
    else if (linked)
    {
        char text[kMoneyTextSize];
        amount = Money2Str(text, linked->GetTotal(), kMoneyPlain);
    }

    xml.AddAggregate("Link");
    xml.AddStringElement("linkRecNum", std::to_string(static_cast<LONG>(link.recNum)));
    xml.AddStringElement("TxnType", view.word);
    xml.AddStringElement("TxnNumber", linked ? linked->GetDocNumber() : Util::TString());
    xml.AddStringElement("Date", linked ? DateText(linked->GetDate()) : std::string());
    xml.AddStringElement("Memo", linked ? linked->GetMemo() : Util::TString());
    xml.AddStringElement("Amount", amount);
    xml.EndAggregate("Link");
}

// In the window's order; a code that comes again right after itself is said once.
std::string JoinCodes(std::vector<const char*> codes)
{
    std::stable_sort(codes.begin(), codes.end(), [](const char* left, const char* right) {
        return BatchDeleteCodeRank(left) < BatchDeleteCodeRank(right);
    });
    codes.erase(std::unique(codes.begin(), codes.end(),
                            [](const char* left, const char* right) { return std::string_view(left) == right; }),
                codes.end());
    std::string joined;
    for (const char* code : codes)
        joined.append(joined.empty() ? "" : ", ").append(code);
    return joined;
}

} // namespace

std::string ReadTransactionLinks(CTransaction& transaction, LinkReading reading, bool& deposited)
{
    const ULONG recNum = transaction.GetRecNum();
    const TViewType own = transaction.GetViewType();
    LinkList links;
    LinkList applied;
    ReadLinksTarg2Trans(recNum, links.Put(), kAllLinkTypes);
    ReadLinksTrans2Trans(recNum, applied.Put(), 0, kAllLinkTypes, 0);
    if (!links)
        return {};

    const bool xmlMode = reading == LinkReading::Xml;
    const AppliedAmounts amounts = AppliedAmountsOf(applied.Get());
    CMorvXMLBuilder xml;
    if (xmlMode)
        xml.AddAggregate("AllLinksData");
    std::unordered_set<ULONG> seen;
    std::vector<const char*> codes;
    for (const TxnLink& link : links->links)
    {
        if (!seen.insert(link.linkedRecNum).second)
            continue;
        const LinkView view = ViewOf(link.type, own);
        if (view.deposit)
            deposited = true;
        if (!xmlMode)
        {
            if (view.code)
                codes.push_back(view.code);
        }
        else if (view.word)
            WriteLink(xml, link, view, amounts);
        else
            // A link without an element does not hide a later link to the same transaction.
            seen.erase(link.linkedRecNum);
    }
    if (!xmlMode)
        return JoinCodes(std::move(codes));
    xml.EndAggregate("AllLinksData");
    return std::string(BufferText(xml));
}

std::string BatchDeleteTransactionDataMgr::ReadBDTLinksForTransaction(LONG recNum)
{
    const OpenedTransaction<> transaction = OpenTransaction(static_cast<ULONG>(recNum));
    if (!transaction)
        return {};
    bool deposited = false;
    return ReadTransactionLinks(*transaction.Get(), LinkReading::Xml, deposited);
}
