// The permission windows' door to the permissions engine: groups read, saved, updated, deleted and tested as the
// engine's texts, which pass through here unread. The bridge keeps no group of its own.
//
// An exception of the engine ends at each export, with a line in the log and a neutral answer (false, null, 0), and a
// group that the factory made is deleted on every path. A null text is refused in the same way, without asking the
// engine.

#include "platform/host/PermissionsEngine/Group.h"
#include "platform/host/SettingsLib/CUser.h"
#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/tracking/Tracking.h"
#include "tessara/company_controls.h"

#include <ctime>

namespace {

// The permissions engine's usage events go under the general id.
constexpr ULONG kPermissionsUsageEvent = kGeneralUsageEvent;

void DeleteGroup(Group* group)
{
    delete group;
}

using OwnedGroup = Owner<Group*, DeleteGroup>;

// A group built by the engine's factory from the window's text; empty when the text is null or refused.
OwnedGroup Built(const char* text, int kind)
{
    return OwnedGroup(text ? GroupFactory::create(kind, text) : nullptr);
}

// The engine's text, or null when its status did not succeed; a text that it gave anyway is freed.
char* Looked(const Util::Status& status, char* text, const LogFormat& failure)
{
    LocalText given(text);
    if (status.Succeeded())
        return given.Detach();
    LogError(failure, status.Code());
    return nullptr;
}

} // namespace

char* GetGroup(int id)
{
    return Guarded<char*>(nullptr, Complaint("DLPDataMgr::GetGroup exception: %s"), [&] {
        char* text = nullptr;
        const Util::Status status = Group::GetGroupById(id, text);
        return Looked(status, text, "DLPDataMgr::GetGroup Failure while getting Group, errorcode:%d");
    });
}

char* GetGroups(int kind)
{
    return Guarded<char*>(nullptr, Complaint("DLPDataMgr::GetGroups exception: %s"), [&] {
        char* text = nullptr;
        const Util::Status status = Group::GetGroups(kind, text);
        return Looked(status, text, "DLPDataMgr::GetGroups Failure while getting Groups, errorcode:%d");
    });
}

char* GetGroupsWithActions(int first, int second)
{
    return Guarded<char*>(nullptr, Complaint("DLPDataMgr::GetGroupsWithActions exception: %s"), [&] {
        GroupAction action;
        return action.GetGroupsWithActions(first, second);
    });
}

bool SaveGroupActionsToDB(const char* text)
{
    return Guarded(false, Complaint("DLPDataMgr::SaveGroupActionsToDB exception: %s"), [&] {
        GroupAction action;
        return text && action.SetGroupActionsList(text);
    });
}

bool SaveGroupToDB(const char* text, int kind, int* id)
{
    return Guarded(false, Complaint("DLPDataMgr::SaveGroupToDB exception: %s"), [&] {
        const OwnedGroup group = Built(text, kind);
        return group && id && group->SaveToDB(*id);
    });
}

bool UpdateGroupToDB(const char* text, int kind)
{
    return Guarded(false, Complaint("DLPDataMgr::UpdateGroupToDB exception: %s"), [&] {
        const OwnedGroup group = Built(text, kind);
        return group && group->UpdateGroup();
    });
}

char* GetFilteredEntityList(const char* text, int kind, bool includeInactive)
{
    return Guarded<char*>(nullptr, Complaint("DLPDataMgr::GetFilteredEntityList exception: %s"), [&]() -> char* {
        const OwnedGroup group = Built(text, kind);
        return group ? group->GetFilteredEntityListForThisGroup(includeInactive) : nullptr;
    });
}

int DeleteGroupById(int id)
{
    return Guarded(0, Complaint("DLPDataMgr::DeleteGroupById exception: %s"),
                   [&] { return Group::DeleteGroupById(id); });
}

bool IsGroupUsedByDLP(int id)
{
    return Guarded(false, Complaint("DLPDataMgr::IsGroupUsedByDLP exception: %s"),
                   [&] { return Group::IsGroupUsedByDLP(id); });
}

// A name that cannot be checked counts as taken, so that no second group of that name is made.
int IsGroupNameExisting(const char* name)
{
    return Guarded(1, Complaint("DLPDataMgr::IsGroupNameExisting exception: %s"),
                   [&] { return name ? Group::IsGroupNameExisting(name) : 1; });
}

bool HasPermissionToCreateGroup(int kind)
{
    return Guarded(false, Complaint("DLPDataMgr::HasPermissionToCreateGroup exception: %s"),
                   [&] { return Group::HasPermissionToCreateGroup(kind); });
}

bool HasPermissionToEditGroups(int kind)
{
    return Guarded(false, Complaint("DLPDataMgr::HasPermissionToEditGroups exception: %s"),
                   [&] { return Group::HasPermissionToEditGroups(kind); });
}

bool HasPermissionToViewGroups(int kind)
{
    return Guarded(false, Complaint("DLPDataMgr::HasPermissionToViewGroups exception: %s"),
                   [&] { return Group::HasPermissionToViewGroups(kind); });
}

void TrackDLPGroupRoleEvents(const char* text)
{
    Guarded(Complaint("DLPDataMgr::TrackDLPGroupRoleEvents exception: %s"), [&] {
        // As "Mar 15,2024  12 00 PM".
        char time[128] = {};
        const std::time_t now = std::time(nullptr);
        std::strftime(time, sizeof time, "%b %d,%Y  %I %M %p", std::localtime(&now));
        const Util::TString event = Formatted("TRACK=DLP TIME=%s ISADMIN=%s %s", time,
                                              CurrentUserIsAdminUser() ? "true" : "false", text ? text : "");
        TrackText(kPermissionsUsageEvent, event.c_str());
    });
}
