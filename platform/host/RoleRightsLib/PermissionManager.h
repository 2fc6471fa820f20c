#pragma once

#include <vector>

namespace PM {

class PermissionManager
{
public:
    // The caller deletes the vector, which is empty for an unknown user.
    static std::vector<int>* GetUserRoleIds(int userId);
};

} // namespace PM
