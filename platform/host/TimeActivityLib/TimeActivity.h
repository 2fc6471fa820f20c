#pragma once

#include "platform/host/ListsLib/CItem.h"
#include "platform/host/ListsLib/CName.h"
#include "platform/host/ToolsLib/Date.h"

#include <vector>

enum class TActBillable : std::uint16_t
{
    NotBillable = 0,
    Billable = 1,
    Billed = 2,
};

// A time activity as the company file holds it.
struct FTimeActivity
{
    DateType32 date;
    LONG minutes = 0;
    int name = 0; // who did the work
    int customer = 0;
    int item = 0;
    TActBillable billable = TActBillable::NotBillable;
};

// A time activity with its list elements at hand.
struct TimeActivityDataType
{
    TimeActivityDataType(FeatureType feature, bool /*readElements*/) : name(feature), item(feature) {}

    void CopyFromFTimeAct(const FTimeActivity* activity, LONG activityRecNum);
    TActBillable GetBillable() const { return static_cast<TActBillable>((flags >> kBillableShift) & kBillableMask); }

    static constexpr int kBillableShift = 1;
    static constexpr int kBillableMask = 3;

    LONG recNum = 0;
    DateType32 date;
    TimeType time;
    std::uint16_t flags = 0;
    CName name;
    CItem item;
};

using TActListEntry = TimeActivityDataType;

// A null date leaves its end of the range open.
struct TActCriteria
{
    DateType32 from;
    DateType32 to;
};

class TActList
{
public:
    using RowProc = void (*)(TActListEntry* row, void* refCon);
    static constexpr int kDetailList = 1;
    static constexpr int kSortByDate = 0;

    // False when the activities cannot be read. The procedure, if any, hears of each row.
    bool Create(const TActCriteria& criteria, RowProc proc, int listKind, int sortKind, int options, void* refCon);

    std::size_t GetRowCount() const { return m_rows.size(); }
    TActListEntry* GetRow(std::size_t index) { return &m_rows[index]; }

private:
    std::vector<TActListEntry> m_rows;
};

enum class TActNotifyMsg : std::int32_t
{
    Added = 0,
    Modified = 1,
    Deleted = 2,
    ModifiedByOtherUser = 3,
    DeletedByOtherUser = 4,
};

struct CNotifyDataTAct
{
    TActNotifyMsg message = TActNotifyMsg::Added;
    const FTimeActivity* activity = nullptr;
    LONG recNum = 0;
};
