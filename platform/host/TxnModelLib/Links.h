#pragma once

#include "platform/host/UtilitiesLib/Money.h"
#include "platform/windows/Types.h"

#include <vector>

// What joins two transactions. Both of them report the link with the same type.
enum class TxnLinkType : std::int32_t
{
    CreditMemoRefund = 2,
    CreditMemoApplied = 3,
    Payment = 4,
    BillPaymentCheck = 6,
    BillPaymentCreditCard = 7,
    VendorCreditApplied = 8,
    Deposit = 9,
    PaymentDiscount = 10,
    PaymentCredit = 11,
    PurchaseOrder = 15,
    EstimateInvoice = 18,
    EstimateProgressInvoice = 19,
    SalesOrderInvoice = 20,
    SalesOrderPartialInvoice = 21,
    EstimateSalesOrder = 29,
    SalesOrderPurchaseOrder = 30,
};

struct TxnLink
{
    TxnLinkType type;
    ULONG recNum;       // of the link itself
    ULONG linkedRecNum; // of the transaction at its other end
    BalType amount;     // applied between the two
};

struct TxnLinkList
{
    std::vector<TxnLink> links;
};

inline constexpr ULONG kAllLinkTypes = 0xFFFFFFFF;

// Both leave null in `list` when they fail; otherwise it goes back through DisposeLinkList.
// `types` has a bit for each link type.

// The links of a transaction, oldest first.
HRESULT ReadLinksTarg2Trans(ULONG recNum, TxnLinkList** list, ULONG types);
// Only those that apply an amount.
HRESULT ReadLinksTrans2Trans(ULONG recNum, TxnLinkList** list, int options, ULONG types, int depth);
void DisposeLinkList(TxnLinkList* list);
