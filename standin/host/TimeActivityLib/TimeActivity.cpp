/*
 * Fills a list with the time activities whose dates fit the criteria, sorts it by date and hands
 * each row to the caller's callback.
 */
#include "standin/control/Activities.h"
#include "standin/control/Calls.h"
#include "standin/host/TxnModelLib/TransactionStore.h"

#include <algorithm>

using namespace standin;

void TimeActivityDataType::CopyFromFTimeAct(const FTimeActivity* activity, LONG activityRecNum)
{
    recNum = activityRecNum;
    date = activity->date;
    time = TimeType(activity->minutes);
    flags = static_cast<std::uint16_t>(static_cast<int>(activity->billable) << kBillableShift);
    name.SetRecNum(activity->name);
    item.SetRecNum(activity->item);
}

bool TActList::Create(const TActCriteria& criteria, RowProc proc, int listKind, int sortKind, int options, void* refCon)
{
    // Cleared first, so a failed call leaves no rows of an earlier one.
    m_rows.clear();
    if (Fails("TActList::Create", listKind, sortKind, options))
        return false;
    for (const auto& [recNum, activity] : The<Activities>().times)
        if (IsWithin(activity.date, criteria.from, criteria.to))
            m_rows.emplace_back(FeatureType::Read, true).CopyFromFTimeAct(&activity, recNum);
    // A stable sort keeps activities of the same date in the order the store gave them.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const auto& left, const auto& right) { return left.date < right.date; });
    // Callbacks wait until the rows are sorted, since each gets a pointer into m_rows.
    if (proc)
        for (auto& row : m_rows)
            proc(&row, refCon);
    return true;
}
