#include "platform/host/NameItemMapLib/NamelistItemRelation.h"

#include "standin/control/Calls.h"
#include "standin/control/VendorItems.h"

using namespace DMNamelistItemRelation;

namespace standin {

void StoreVendorItem(const DBNamelistItemRelation& relation)
{
    VendorItems& store = The<VendorItems>();
    auto& relations = store.byItem[relation.itemId];
    const auto [place, added] = store.position.try_emplace({relation.itemId, relation.nameId}, relations.size());
    if (added)
        relations.push_back(relation);
    else
        relations[place->second] = relation;
}

const DBNamelistItemRelation* FindVendorItem(std::int32_t vendor, std::int32_t item)
{
    const VendorItems& store = The<VendorItems>();
    const auto place = store.position.find({item, vendor});
    return place == store.position.end() ? nullptr : &store.byItem.at(item)[place->second];
}

} // namespace standin

namespace DMNamelistItemRelation {

Util::Status IDBNamelistItemRelation::Load(std::int32_t vendor, std::int32_t item, void*)
{
    if (standin::Fails("IDBNamelistItemRelation::Load", vendor, item))
        return Util::Status::Failure();
    const DBNamelistItemRelation* stored = standin::FindVendorItem(vendor, item);
    if (!stored)
        return Util::Status(kNoRelation, "no such relation");
    m_record = *stored;
    return Util::Status::Success();
}

Util::Status IDBNamelistItemRelation::Add(void*)
{
    if (standin::Fails("IDBNamelistItemRelation::Add", m_record.nameId, m_record.itemId) ||
        standin::FindVendorItem(m_record.nameId, m_record.itemId))
        return Util::Status::Failure();
    standin::StoreVendorItem(m_record);
    return Util::Status::Success();
}

Util::Status IDBNamelistItemRelation::Update(void*)
{
    if (standin::Fails("IDBNamelistItemRelation::Update", m_record.nameId, m_record.itemId) ||
        !standin::FindVendorItem(m_record.nameId, m_record.itemId))
        return Util::Status::Failure();
    standin::StoreVendorItem(m_record);
    return Util::Status::Success();
}

Util::Status BatchLoadVendorListAgainstItem(std::int32_t item, std::vector<DBNamelistItemRelation>& relations, void*)
{
    if (standin::Fails("BatchLoadVendorListAgainstItem", item))
        return Util::Status::Failure();
    const auto& store = standin::The<standin::VendorItems>().byItem;
    if (const auto found = store.find(item); found != store.end())
        relations.insert(relations.end(), found->second.begin(), found->second.end());
    return Util::Status::Success();
}

} // namespace DMNamelistItemRelation
