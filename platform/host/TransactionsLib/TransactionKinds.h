#pragma once

// The classes as which transactions are opened. Each Create is CTransaction::Create for one type.

#include "platform/host/TransactionsLib/CTransaction.h"

#include <memory>

class CEst2SOHelper;
class CFormStyle;
class CTransferredDocuments;
struct SetTag;

// Bills and item receipts: what the goods of purchase orders are received into.
class CPurchaseTransaction : public CTransaction
{
public:
    using CTransaction::CTransaction;

    // Turning purchase orders into it, in the order that the host's forms do it. The set holds the orders' record
    // numbers; UpdatePurchaseTargets copies their open lines. Saving it receives them: each item goes into stock at
    // the site or bin of its line, and each order is linked to it (and received, once all of its lines are).
    HRESULT BeginReceiving(bool fromPurchaseOrders);
    HRESULT UpdatePurchaseTargets(SetTag* masters, void* reserved);
    // Below 0 when the host refuses the vendor with the orders, kVendorRefused among others.
    HRESULT LinkPurchaseOrders(const CName& vendor, SetTag* masters);
    bool NeedsRecalculation() const;
    void Recalculate();
    // Takes out the line at the index, as the form does when the user deletes it; those after it move up.
    HRESULT RemoveLine(int index, bool recalculate, const CBFunctor0& changed);

    static constexpr HRESULT kVendorRefused = static_cast<HRESULT>(0x80041036);
};

class CBill : public CPurchaseTransaction
{
public:
    using CPurchaseTransaction::CPurchaseTransaction;

    static HRESULT Create(ULONG recNum, TXNConfirm* confirm, CBill** bill, FeatureType feature);
    // A new, empty bill, which enters the company when it is saved.
    static HRESULT Create(TXNConfirm* confirm, CBill** bill, FeatureType feature);
    // Takes over the open transaction whose handle this is: on success that one is ended and must not be closed.
    static HRESULT Create(TEditHandle handle, TXNConfirm* confirm, CBill** bill);
};

class CItemReceipt : public CPurchaseTransaction
{
public:
    using CPurchaseTransaction::CPurchaseTransaction;

    // A new, empty item receipt, which enters the company when it is saved.
    static HRESULT Create(TXNConfirm* confirm, CItemReceipt** receipt, FeatureType feature);
};

class CPurchaseOrder : public CTransaction
{
public:
    using CTransaction::CTransaction;

    static HRESULT Create(ULONG recNum, TXNConfirm* confirm, CPurchaseOrder** order, FeatureType feature);

    bool IsManuallyClosed() const;
    HRESULT SetManuallyClosed(bool closed);
    // The style of its form; null when it has none. The host keeps it.
    CFormStyle* GetFormStyle() const;
    // An order is delivered either to a name or to a site: SetSite is refused while it has such a name.
    CName GetShipToName() const;
    HRESULT SetShipToName(const CName& name);
};

// Invoices, sales receipts, credit memos, estimates and sales orders.
class CSalesTransaction : public CTransaction
{
public:
    using CTransaction::CTransaction;

    // The style of its form; null when it has none. The host keeps it.
    CFormStyle* GetFormStyle() const;
};

class CEstimate : public CSalesTransaction
{
public:
    using CSalesTransaction::CSalesTransaction;

    static HRESULT Create(ULONG recNum, TXNConfirm* confirm, CEstimate** estimate, FeatureType feature);

    bool IsActive() const;
    HRESULT SetActive(bool active, const CBFunctor0& change);

    // In multi-user mode: false when another user has changed the estimate since this object read it.
    bool IsUpToDate() const;
    // What turns it into a new sales order (SalesConversions.h). The estimate keeps it; null when it has none.
    CEst2SOHelper* GetEst2SOHelper();

private:
    std::shared_ptr<CEst2SOHelper> m_transfer;
};

class CSalesOrder : public CSalesTransaction
{
public:
    using CSalesTransaction::CSalesTransaction;

    static HRESULT Create(ULONG recNum, TXNConfirm* confirm, CSalesOrder** order, FeatureType feature);

    bool IsManuallyClosed() const;
    HRESULT SetManuallyClosed(bool closed);
    // Of an order that a transfer has just made: the estimate's attached documents, which are to go with it. Null
    // when there are none. The order keeps them.
    CTransferredDocuments* GetTransferredDocuments();
};
