#pragma once

#include <cstdint>

// The type of a transaction. Codes without a name here exist too, and pass through the bridge unchanged.
enum class TViewType : std::int32_t
{
    None = 0, // when opening a transaction: whatever its type
    CreditCardCharge = 1,
    Deposit = 2,
    Check = 3,
    Invoice = 4,
    SalesReceipt = 5,
    CreditMemo = 6,
    ReceivePayment = 7,
    GeneralJournal = 8,
    Bill = 9,
    APCreditCardRefund = 11,
    VendorCredit = 12,
    ARRefundCreditCard = 13,
    BillPaymentCheck = 14,
    BillPaymentCreditCard = 15,
    SalesTaxPaymentCheck = 16,
    PurchaseOrder = 17,
    InventoryAdjustment = 18,
    ItemReceipt = 19,
    Paycheck = 20,
    LiabilityCheck = 21,
    YtdAdjustment = 22,
    LiabilityAdjustment = 23,
    Estimate = 24,
    StatementCharge = 25,
    Transfer = 26,
    SalesOrder = 27,
    BuildAssembly = 29,
    RefundCheck = 32,
    InventoryTransfer = 36,
};

// A set of transaction types. Only the codes 1 to 36 have a bit; any other is never in a set.
class TViewBitset
{
public:
    TViewBitset() = default;
    explicit TViewBitset(TViewType type) : m_bits(BitOf(type)) {}

    void set(TViewType type, bool value = true) { m_bits = value ? m_bits | BitOf(type) : m_bits & ~BitOf(type); }
    void reset() { m_bits = 0; }
    bool test(TViewType type) const { return (m_bits & BitOf(type)) != 0; }
    bool any() const { return m_bits != 0; }
    bool none() const { return m_bits == 0; }

    TViewBitset& operator&=(const TViewBitset& other)
    {
        m_bits &= other.m_bits;
        return *this;
    }

    bool operator==(const TViewBitset&) const = default;

private:
    static constexpr std::uint64_t BitOf(TViewType type)
    {
        const bool hasBit = type > TViewType::None && type <= TViewType::InventoryTransfer;
        return hasBit ? std::uint64_t{1} << static_cast<int>(type) : 0;
    }

    std::uint64_t m_bits = 0;
};

// The types that the user may view: empty when the user is not restricted, null when the host does not know.
// The set stays the host's.
const TViewBitset* PermittedTransactionTypes();
