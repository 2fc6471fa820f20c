#pragma once

// One transaction row as a tracker query gives it. A fetch makes one and reads every row of its page into it, so each
// field is written before it is read; the income, expense and batch-delete loaders fill it through the same members.

#include "platform/host/AttributesLib/CAttributeContainer.h"
#include "platform/host/ListsLib/CName.h"
#include "platform/host/ToolsLib/Date.h"
#include "platform/host/UtilitiesLib/Money.h"

#include <array>
#include <memory>

class MoneyBarIncomeTrackerTargetType
{
public:
    static constexpr std::size_t kDocNumSize = 21;
    static constexpr std::size_t kMemoSize = 4096;
    static constexpr std::size_t kSentStatusSize = 30;

    MoneyBarIncomeTrackerTargetType() : m_name(FeatureType::Read) {}
    MoneyBarIncomeTrackerTargetType(const MoneyBarIncomeTrackerTargetType&) = delete;
    MoneyBarIncomeTrackerTargetType& operator=(const MoneyBarIncomeTrackerTargetType&) = delete;

    void SetFirstField(int value) { m_firstField = value; }
    int GetFirstField() const { return m_firstField; }
    // 1 for a row of unbilled time and costs.
    void SetSecondField(bool value) { m_secondField = value; }
    bool GetSecondField() const { return m_secondField; }
    void SetTxnType(int type) { m_txnType = type; }
    int GetTxnType() const { return m_txnType; }
    void SetTxnRecNum(int recNum) { m_txnRecNum = recNum; }
    int GetTxnRecNum() const { return m_txnRecNum; }

    void SetAmount(const BalType& amount) { m_amount = amount; }
    const BalType& GetAmount() const { return m_amount; }
    void SetBalance(const BalType& balance) { m_balance = balance; }
    const BalType& GetBalance() const { return m_balance; }
    void SetDueDate(DateType32 date) { m_dueDate = date; }
    DateType32 GetDueDate() const { return m_dueDate; }
    void SetTxnDate(DateType32 date) { m_txnDate = date; }
    DateType32 GetTxnDate() const { return m_txnDate; }

    // A longer number is cut; callers shorten it to 20 characters first.
    void SetDocNum(const char* number);
    const char* GetDocNum() const { return m_docNum.data(); }
    // At most 4095 characters are kept.
    void SetMemo(const char* memo);
    Util::TString GetMemo() const { return Util::TString(m_memo.data()); }
    const char* MemoText() const { return m_memo.data(); }
    void SetSentStatus(const char* status);
    const char* GetSentStatus() const { return m_sentStatus.data(); }

    void SetNameRecNum(int recNum) { m_nameRecNum = recNum; }
    int GetNameRecNum() const { return m_nameRecNum; }
    // Points the attribute container, made on first use, at the record.
    void SetAttributeRecNum(int recNum);

    void SetExcluded(bool excluded) { m_excluded = excluded; }
    bool IsExcluded() const { return m_excluded; }
    void SetNoPost(bool noPost) { m_noPost = noPost; }
    bool IsNoPost() const { return m_noPost; }
    void SetPaid(bool paid) { m_paid = paid; }
    bool IsPaid() const { return m_paid; }

    // The customer or job of a row of unbilled time and costs.
    void SetName(const CName& name) { m_name = name; }
    // The embedded name when it is valid; otherwise one made on first use and pointed at the name record number.
    // The record keeps it.
    CName* GetCustomer();

    // Time, expenses, mileage and items, in that order.
    std::array<BalType, 4>& UnbilledAmounts() { return m_unbilled; }
    const std::array<BalType, 4>& UnbilledAmounts() const { return m_unbilled; }

private:
    int m_firstField = 0;
    bool m_secondField = false;
    int m_txnType = 0;
    int m_txnRecNum = 0;
    BalType m_amount;
    std::array<char, kDocNumSize> m_docNum{};
    int m_nameRecNum = 0;
    int m_attributeRecNum = 0;
    std::unique_ptr<CAttributeContainer> m_attributes;
    DateType32 m_dueDate;
    bool m_excluded = false;
    bool m_noPost = false;
    bool m_paid = false;
    std::array<char, kMemoSize> m_memo{};
    BalType m_balance;
    DateType32 m_txnDate;
    std::unique_ptr<CName> m_lazyName;
    CName m_name;
    std::array<BalType, 4> m_unbilled;
    std::array<char, kSentStatusSize> m_sentStatus{};
};
