#include "src/trackers/loaders/AbstractMoneyBarDataLoader.h"

AbstractMoneyBarDataLoader::~AbstractMoneyBarDataLoader() = default;

void AbstractMoneyBarDataLoader::OpenQuery()
{
    if (m_pResultSet)
        return;
    DQE::DQECanned* query = DQE::DQEFactory::GetDQECannedObject(nullptr, GetQueryName());
    if (!query)
        return;
    m_nRowsRead = 0;
    // The engine hands back whatever it has; a failed run simply gives no result set.
    query->Run();
    m_pResultSet.reset(query->GetResultSet());
    m_bMoreRows = 1;
}

DQE::DQERow* AbstractMoneyBarDataLoader::NextRow()
{
    DQE::DQERow* row = m_pResultSet->GetNextRow();
    if (!row)
    {
        m_bMoreRows = 0;
        m_pResultSet.reset();
    }
    return row;
}
