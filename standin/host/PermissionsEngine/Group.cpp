#include "platform/host/PermissionsEngine/Group.h"

#include "standin/control/Calls.h"
#include "standin/control/DataPermissions.h"

#include <memory>

using namespace standin;

namespace {

// What the engine handed out at its latest look-up.
struct LookedUpGroups
{
    std::vector<std::unique_ptr<Group>> groups;
};

} // namespace

Group::~Group() = default;

Util::Status Group::GetGroups(int entityKind, std::vector<Group*>& groups)
{
    if (Fails("Group::GetGroups", entityKind))
        return Util::Status::Failure();
    auto& held = The<LookedUpGroups>().groups;
    held.clear();
    for (const auto& stored : The<DataPermissions>().groups)
    {
        if (stored.entityKind != entityKind)
            continue;
        auto& group = held.emplace_back(std::make_unique<Group>());
        group->SetId(stored.id);
        group->SetGroupEntityType(stored.entityKind);
        group->SetGroupType(static_cast<DLPGroupType>(stored.type));
        group->SetGroupName(stored.name);
        group->SetGroupDesc(stored.description);
        groups.push_back(group.get());
    }
    return Util::Status::Success();
}
