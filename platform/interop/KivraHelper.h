#pragma once

#include <string>

// The managed helper that asks the identity service about a realm. The header set on one helper serves every later
// one.
class KivraHelper
{
public:
    void SetOauthHeader(std::string header);

    // About the signed-in user in the given realm.
    bool IsUserPartOfRealm(const std::string& realmId);
    bool IsUserMasterAdminOfRealm(const std::string& realmId);
    bool IsUserAdminOfRealm(const std::string& realmId);
};
