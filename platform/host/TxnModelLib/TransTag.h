#pragma once

#include "platform/host/TxnModelLib/TargType.h"

#include <vector>

// What a transaction has apart from its targets.
class MasterType
{
public:
    // Reads a copy from the company. A transaction that does not exist reads as empty.
    MasterType(ULONG recNum, FeatureType feature, TViewType type, int options);
    explicit MasterType(std::shared_ptr<TransactionRecord> record) : m_record(std::move(record)) {}

    // Not 0 for a payment that is kept out of the lists of transactions.
    std::int16_t GetUnlistedFlag() const;
    void SetTerms(const CTerms& terms);

private:
    std::shared_ptr<TransactionRecord> m_record;
};

// A transaction in memory, with its targets. Changing it changes nothing in the company.
class TransTag
{
public:
    explicit TransTag(std::shared_ptr<TransactionRecord> record);

    // Index 0 is the main target. Null beyond the last.
    TargType* GetTargetByIndex(int index);
    MasterType* GetMaster() { return &m_master; }
    void SetBillReceived(bool received);

    // The host's own view of it.
    TransactionRecord& Record() const { return *m_record; }

private:
    std::shared_ptr<TransactionRecord> m_record;
    MasterType m_master;
    std::vector<TargType> m_targets;
};

// What the host's forms and printing take of an open transaction.
struct TEditTag
{
    TransTag* trans = nullptr;
    TViewType type = TViewType::None; // that the transaction gets when it is saved
};

using TEditHandle = TEditTag*;
