/*
 * Makes an empty receipt, fills it from a request and checks it, in that order, for the matching
 * and creating exports.
 */
#include "src/capture/Receipt.h"

_ReceiptInfo FreshReceipt()
{
    return {};
}

void ReadReceiptHead(const ptree& request, _ReceiptInfo& receipt)
{
    receipt.vendorName = TextAt(Required(request, "Vendors"), "Name");
    receipt.date = DateAt(request, "Date");
    receipt.amount = AmountAt(request, "Amount");
    receipt.paymentAccountId = NumberAt(Required(request, "BanksAccounts"), "Id");
    // A bank id of -1 means paid by card: bank -1 and card 7 give 7. With bank 5 the card key is
    // not looked at and may be missing.
    if (receipt.paymentAccountId == -1)
        receipt.paymentAccountId = NumberAt(Required(request, "CreditCardAccounts"), "Id");
    receipt.expenseAccountId = NumberAt(Required(request, "ChartOfAccounts"), "Id");
    receipt.jobId = NumberAt(Required(request, "Jobs"), "Id");
    receipt.classId = NumberAt(Required(request, "Classes"), "Id");
}

bool IsPlausibleReceipt(const _ReceiptInfo& receipt)
{
    return !receipt.vendorName.IsEmpty() && receipt.date.ValidDate() && !(receipt.amount.flags & BalType::kInvalid);
}
