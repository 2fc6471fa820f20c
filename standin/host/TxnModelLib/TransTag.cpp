#include "platform/host/TxnModelLib/TransTag.h"

#include "standin/control/Calls.h"
#include "standin/control/Transactions.h"

MasterType::MasterType(ULONG recNum, FeatureType, TViewType type, int)
{
    standin::Record("MasterType::MasterType", recNum, type);
    const auto stored = standin::FindTransaction(recNum, type);
    m_record = stored ? std::make_shared<TransactionRecord>(*stored) : std::make_shared<TransactionRecord>();
}

std::int16_t MasterType::GetUnlistedFlag() const
{
    return m_record->unlisted;
}

void MasterType::SetTerms(const CTerms& terms)
{
    m_record->terms = terms.GetRecNum();
}

TransTag::TransTag(std::shared_ptr<TransactionRecord> record) : m_record(std::move(record)), m_master(m_record)
{
    for (std::size_t index = 0; index <= m_record->lines.size(); ++index)
        m_targets.emplace_back(m_record, index);
}

TargType* TransTag::GetTargetByIndex(int index)
{
    const auto position = static_cast<std::size_t>(index);
    return standin::Fails("TransTag::GetTargetByIndex", index) || position >= m_targets.size() ? nullptr
                                                                                               : &m_targets[position];
}

void TransTag::SetBillReceived(bool received)
{
    m_record->billReceived = received;
}
