#pragma once

#include <string>
#include <vector>

// The managed helper that asks the identity service about a realm. The header set on one helper serves every later
// one. What the texts it fills mean is the service's.
class KivraHelper
{
public:
    void SetOauthHeader(std::string header);

    // About the signed-in user in the given realm.
    bool IsUserPartOfRealm(const std::string& realmId);
    bool IsUserMasterAdminOfRealm(const std::string& realmId);
    bool IsUserAdminOfRealm(const std::string& realmId);
    bool IsUserCompanyAdminOfRealm(const std::string& realmId);
    bool IsUserEmployeeOfRealm(const std::string& realmId);

    // Each answers false, with its outputs as they were, when it could not ask.
    bool GetPersonasOfRealm(const std::string& realmId, std::string& personas);
    bool GetPersonaOfferingRoleList(const std::string& realmId, const std::string& text,
                                    std::vector<std::string>& roles);
    bool GetPersonaType(const std::string& realmId, const std::string& text, std::string& type);
    bool IsEmailPartOfRealm(const std::string& realmId, std::string& email, bool& found, std::string& text);

    unsigned int GetAssociatedRealmCount(int kind);
    void UpdateCompanyDataToCloudAsync(wchar_t*& first, wchar_t*& second);
    void UpdateEINToRealm(wchar_t* employerId);
};
