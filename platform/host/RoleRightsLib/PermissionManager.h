#pragma once

#include "platform/windows/Types.h"

#include <vector>

namespace PM {

// A role of the company file's users.
struct RoleDef
{
    int roleId = 0;
};

// What a role is entitled to: an area and an action in it, by the host's ids.
class EntitlementDef
{
public:
    EntitlementDef(int firstId, int secondId, bool anyAction)
        : m_firstId(firstId), m_secondId(secondId), m_anyAction(anyAction)
    {
    }

    int FirstId() const { return m_firstId; }
    int SecondId() const { return m_secondId; }
    // Whether it grants any action at all.
    bool IsActionAny() const { return m_anyAction; }

private:
    int m_firstId;
    int m_secondId;
    bool m_anyAction;
};

class PermissionManager
{
public:
    // The caller deletes the vector, which is empty for an unknown user.
    static std::vector<int>* GetUserRoleIds(int userId);
    // The role's entitlements, in the host's order; the caller deletes the vector and its entries. `area` -1 takes
    // every area; `inherited` adds those of the roles that the role includes.
    static std::vector<EntitlementDef*>* GetEntitlements(int roleId, int area, bool inherited);
    // The role's access bits on the area, 0 when it has none there. False when they cannot be read.
    static bool GetRoleActionAssociation(int roleId, int area, ULONG& accessMask);
    // Whether the role may do everything. A null definition stands for the role's own.
    static bool GetIfFullAccessIsAllowed(const RoleDef* definition, int roleId);
};

} // namespace PM
