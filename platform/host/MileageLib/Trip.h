#pragma once

#include "platform/host/ListsLib/CVehicle.h"
#include "platform/host/ToolsLib/Date.h"
#include "platform/host/UtilitiesLib/Money.h"

#include <vector>

enum class TripBillingStatus : std::int32_t
{
    None = 0,
    NonBillable = 1,
    Unbilled = 2,
    Billed = 3,
};

// A vehicle's trip as the company file holds it.
struct FTrip
{
    LONG recNum = 0;
    DateType32 start;
    DateType32 end;
    int vehicle = 0;
    BalType miles;
    TripBillingStatus billing = TripBillingStatus::NonBillable;
    int customer = 0;
    int item = 0;
};

class CTripRecord
{
public:
    explicit CTripRecord(const FTrip& trip) : m_trip(trip) {}

    LONG GetRecNum() const { return m_trip.recNum; }
    DateType32 GetStartDate() const { return m_trip.start; }
    DateType32 GetEndDate() const { return m_trip.end; }
    CVehicle GetVehicle() const;
    BalType GetTotalMiles() const { return m_trip.miles; }
    TripBillingStatus GetBillingStatus() const { return m_trip.billing; }

private:
    FTrip m_trip;
};

// Of a trip's start date. A null date leaves its end of the range open.
struct TripDateCrit
{
    static constexpr std::int16_t kRange = 0;

    std::int16_t kind = kRange;
    DateType32 from;
    DateType32 to;
};

class CTripCriteria
{
public:
    void SetTxnDateCrit(const TripDateCrit& dates) { m_dates = dates; }
    const TripDateCrit& GetTxnDateCrit() const { return m_dates; }

private:
    TripDateCrit m_dates;
};

class CTripQuery
{
public:
    explicit CTripQuery(const CTripCriteria& criteria) : m_criteria(criteria) {}
    CTripQuery(const CTripQuery&) = delete;
    CTripQuery& operator=(const CTripQuery&) = delete;

    HRESULT Execute();
    // In the order of their record numbers. The trips stay the query's.
    const std::vector<CTripRecord*>& GetResults() const { return m_results; }

private:
    CTripCriteria m_criteria;
    std::vector<CTripRecord> m_trips;
    std::vector<CTripRecord*> m_results;
};

enum class TripNotifyMsg : std::int32_t
{
    Added = 0,
    Modified = 1,
    AboutToDelete = 2,
    Deleted = 3,
    ModifiedByOtherUser = 4,
    DeletedByOtherUser = 5,
};

struct CNotifyDataTrip
{
    const CTripRecord* GetTrip() const { return trip; }
    const CTripRecord* GetOriginalTrip() const { return original; }

    TripNotifyMsg message = TripNotifyMsg::Added;
    const CTripRecord* trip = nullptr;     // after the change; null for a deletion
    const CTripRecord* original = nullptr; // before it; null for an addition
};
