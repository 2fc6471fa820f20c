#pragma once

#include "platform/host/ListsLib/CSite.h"
#include "platform/host/TxnModelLib/TargType.h"

// One line of an open transaction, or its main target, which stands for the whole; the transaction owns it. A test or a
// setter refuses with a result below 0.
class CTarget
{
public:
    static constexpr std::size_t kMainTarget = static_cast<std::size_t>(-1);

    CTarget(TransactionRecord& record, std::size_t line) : m_record(record), m_line(line) {}

    ULONG GetLineId() const;
    // With source 0: of a line that receives a purchase-order line, the id of that line; of any other, its own.
    ULONG GetOrderLineId(int source) const;
    CAccnt GetAccount() const;
    // The same account, opened for changes; not valid when it cannot be changed now.
    CAccnt GetWritableCAccnt() const;
    CName GetName() const;
    CItem GetItem() const;
    BalType GetAmount() const;
    BalType GetQuantity() const;
    Util::TString GetDescription() const;
    BalType GetCost() const; // of one unit
    CUnit GetUom() const;
    // Of the transaction; not valid for the home currency.
    CCurrency GetCurrency() const;

    // In the item's base unit.
    HRESULT SetQuantity(const BalType& quantity, const CBFunctor0& changed);

    // A site or a bin must exist, and the line must have an item.
    HRESULT CanSetSite(const CSite& site) const;
    HRESULT SetSite(const CSite& site, const CBFunctor0& change);
    HRESULT CanSetBin(const CSite& bin) const;
    HRESULT SetBin(const CSite& bin, const CBFunctor0& change);

    // The numbers are separated by commas, and none may come twice.
    Util::TString GetSerialOrLotNumbers() const;
    HRESULT CanSetSerialOrLotNumbers(const Util::TString& numbers) const;
    HRESULT SetSerialOrLotNumbers(const Util::TString& numbers, const CBFunctor0& change);

private:
    TransactionLine& Line() const;

    TransactionRecord& m_record;
    std::size_t m_line;
};
