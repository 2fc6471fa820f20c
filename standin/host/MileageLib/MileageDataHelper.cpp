// The mileage window's lists, read from the company's lists as they are now: active records in list order, each by
// its qualified name ("Customer:Job").

#include "platform/host/MileageLib/MileageDataHelper.h"

#include "standin/control/Calls.h"
#include "standin/control/Lists.h"
#include "standin/control/Mileage.h"

#include <deque>

using namespace standin;
using Util::Status;
using Util::TString;

namespace {

// The items that ReadMileageItems hands out live until its next call.
struct MileageItems
{
    std::deque<CMileageItemsData> items;
};

// Active records of the list, and of those only the ones the filter keeps.
template <class Keep>
void ReadList(EdListTypeType type, MileageNameList& names, Keep keep)
{
    const ListStore& list = ListStore::Of(type);
    for (const int recNum : list.InOrder())
    {
        const EdListEntry& entry = list.At(recNum);
        if (!entry.Head().hidden && !entry.deleted && !entry.markedForDeletion && keep(entry))
            names.emplace_back(TString(entry.qualifiedName), recNum);
    }
}

Status ReadWholeList(std::string_view call, EdListTypeType type, MileageNameList& names)
{
    if (Fails(call))
        return Status::Failure("the list cannot be read");
    ReadList(type, names, [](const EdListEntry&) { return true; });
    return Status::Success();
}

} // namespace

CMileageItemsData::CMileageItemsData(TString name, LONG id, const BalType& rate)
    : m_name(std::move(name)), m_id(id), m_rate(rate)
{
}

TString CMileageItemsData::GetName() const
{
    return m_name;
}

LONG CMileageItemsData::GetId() const
{
    return m_id;
}

BalType CMileageItemsData::GetRate() const
{
    return m_rate;
}

MileageDataHelper::MileageDataHelper()
{
    Note("MileageDataHelper::MileageDataHelper");
}

Status MileageDataHelper::getClasses(MileageNameList& classes)
{
    return ReadWholeList("MileageDataHelper::getClasses", EdListTypeType::Classes, classes);
}

Status MileageDataHelper::getItems(MileageNameList& items)
{
    return ReadWholeList("MileageDataHelper::getItems", EdListTypeType::Items, items);
}

Status MileageDataHelper::getVehicles(MileageNameList& vehicles)
{
    return ReadWholeList("MileageDataHelper::getVehicles", EdListTypeType::Vehicles, vehicles);
}

Status MileageDataHelper::getUsers(MileageNameList& users, LONG userList)
{
    if (Fails("MileageDataHelper::getUsers", userList))
        return Status::Failure("the names cannot be read");
    ReadList(EdListTypeType::Names, users, [userList](const EdListEntry& entry) {
        const EdListView view = entry.Head().view;
        return view >= 1 && view <= 4 && (userList & (1 << (view - 1))) != 0;
    });
    return Status::Success();
}

AdvancedTrackMileageWorkflow_Error MileageDataHelper::ReadMileageItems(std::vector<CMileageItemsData*>& items)
{
    if (Fails("MileageDataHelper::ReadMileageItems"))
        return AdvancedTrackMileageWorkflow_Error::Failed;
    MileageNameList names;
    ReadList(EdListTypeType::Items, names, [](const EdListEntry&) { return true; });
    auto& kept = The<MileageItems>().items;
    kept.clear();
    const auto& rates = The<Mileage>().itemRates;
    for (auto& [name, id] : names)
    {
        const auto rate = rates.find(id);
        items.push_back(&kept.emplace_back(std::move(name), id, rate == rates.end() ? BalType() : rate->second));
    }
    return AdvancedTrackMileageWorkflow_Error::Success;
}
