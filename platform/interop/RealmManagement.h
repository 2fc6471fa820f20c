#pragma once

#include "platform/windows/Types.h"

#include <cstdint>
#include <string>
#include <vector>

// A role of a company-file user as the realm's user management receives it: its id and the entitlements that grant
// any action, each the entitlement's first id in the low half and its second id in the high half.
struct SybaseRole
{
    int roleId = 0;
    std::vector<std::uint64_t> entitlements;
};

// A company-file user to add to the company's realm, or to change there. What the two texts hold is the realm
// management's.
struct SybaseUser
{
    std::string first;
    std::string second;
    std::vector<SybaseRole> firstRoles;
    std::vector<SybaseRole> secondRoles;
};

// A realm user connected to the company, with the names of the offering roles that the user holds.
struct realmUserOfferingRole
{
    std::string first;
    std::string second;
    std::string third;
    std::string fourth;
    std::vector<std::string> offeringRoles;
};

// The managed realm management: the company's cloud realm, its users and the request-for-access workflow. Texts
// handed back as BSTRs belong to the caller.
class RealmMgmtManagedCPP
{
public:
    // Starts the request-for-access workflow of a company-file open; true when it ran.
    static bool LaunchRFAWorkflowOnCFOpen();

    // The realm's master administrator, as three BSTRs; false when it cannot be had.
    static bool GetMasterAdminInfo(wchar_t*& first, wchar_t*& second, wchar_t*& third);
    static bool IsMailAddressValid(std::string& address);
    static bool LaunchUserMgtInviteSuccessForm(HWND parent, std::string first, std::string second,
                                               std::vector<std::string> names, int number);
    static void GetMorvEnvWebTovraDashbaordURL(std::string& address);

    bool addUserToCurrentRealm(const SybaseUser& user, std::string& text, int& number);
    bool deleteUserFromCurrentRealm(const std::string& user);
    void getConnectedUserOfferingRolesFromRealm(std::vector<realmUserOfferingRole>& users);
    void SendDelinkingEmailRemindertoMMA(BSTR first, BSTR second);
    void SendRealmDatatoUMS();
    void TriggerRealmCleanUpWorkflow();
    void UpdateUserMgmtFacts();
};
