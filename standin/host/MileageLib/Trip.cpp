#include "standin/control/Activities.h"
#include "standin/control/Calls.h"
#include "standin/host/TxnModelLib/TransactionStore.h"

using namespace standin;

CVehicle CTripRecord::GetVehicle() const
{
    return CVehicle(m_trip.vehicle);
}

HRESULT CTripQuery::Execute()
{
    m_results.clear();
    m_trips.clear();
    if (const HRESULT status = Ask("CTripQuery::Execute").Or(S_OK, E_FAIL); FAILED(status))
        return status;
    const TripDateCrit& dates = m_criteria.GetTxnDateCrit();
    for (const auto& [recNum, trip] : The<Activities>().trips)
        if (IsWithin(trip.start, dates.from, dates.to))
            m_trips.emplace_back(trip);
    for (auto& trip : m_trips)
        m_results.push_back(&trip);
    return S_OK;
}
