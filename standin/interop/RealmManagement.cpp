#include "platform/interop/RealmManagement.h"

#include "platform/host/UtilitiesLib/StringFunctions.h"

#include "standin/control/Calls.h"
#include "standin/control/RealmUsers.h"

using namespace standin;

bool RealmMgmtManagedCPP::LaunchRFAWorkflowOnCFOpen()
{
    return Ask("RealmMgmtManagedCPP::LaunchRFAWorkflowOnCFOpen").Or(true);
}

bool RealmMgmtManagedCPP::GetMasterAdminInfo(wchar_t*& first, wchar_t*& second, wchar_t*& third)
{
    const auto& admin = The<RealmUsers>().masterAdmin;
    if (Fails("RealmMgmtManagedCPP::GetMasterAdminInfo") || admin[2].empty())
        return false;
    first = Util::AllocBSTRFromString(admin[0].c_str());
    second = Util::AllocBSTRFromString(admin[1].c_str());
    third = Util::AllocBSTRFromString(admin[2].c_str());
    return true;
}

bool RealmMgmtManagedCPP::IsMailAddressValid(std::string& address)
{
    const auto at = address.find('@');
    const bool valid = at != std::string::npos && at > 0 && address.find('@', at + 1) == std::string::npos &&
                       address.find('.', at + 2) != std::string::npos && address.back() != '.' &&
                       address.find(' ') == std::string::npos;
    return Ask("RealmMgmtManagedCPP::IsMailAddressValid", address).Or(valid);
}

bool RealmMgmtManagedCPP::LaunchUserMgtInviteSuccessForm(HWND parent, std::string first, std::string second,
                                                         std::vector<std::string> names, int number)
{
    std::string joined;
    for (const auto& name : names)
        joined += (joined.empty() ? "" : ",") + name;
    return Ask("RealmMgmtManagedCPP::LaunchUserMgtInviteSuccessForm", parent, first, second, joined, number).Or(true);
}

void RealmMgmtManagedCPP::GetMorvEnvWebTovraDashbaordURL(std::string& address)
{
    Record("RealmMgmtManagedCPP::GetMorvEnvWebTovraDashbaordURL");
    address = The<RealmUsers>().dashboardAddress;
}

bool RealmMgmtManagedCPP::addUserToCurrentRealm(const SybaseUser& user, std::string& text, int& number)
{
    if (Fails("RealmMgmtManagedCPP::addUserToCurrentRealm", user.first, user.second))
        return false;
    auto& realm = The<RealmUsers>();
    realm.added[user.first] = user;
    text = realm.addedText;
    number = realm.addedNumber;
    return true;
}

bool RealmMgmtManagedCPP::deleteUserFromCurrentRealm(const std::string& user)
{
    const Reply reply = Ask("RealmMgmtManagedCPP::deleteUserFromCurrentRealm", user);
    return !reply.Failed() && The<RealmUsers>().added.erase(user) > 0;
}

void RealmMgmtManagedCPP::getConnectedUserOfferingRolesFromRealm(std::vector<realmUserOfferingRole>& users)
{
    Record("RealmMgmtManagedCPP::getConnectedUserOfferingRolesFromRealm");
    users = The<RealmUsers>().connected;
}

void RealmMgmtManagedCPP::SendDelinkingEmailRemindertoMMA(BSTR first, BSTR second)
{
    Record("RealmMgmtManagedCPP::SendDelinkingEmailRemindertoMMA", first, second);
}

void RealmMgmtManagedCPP::SendRealmDatatoUMS()
{
    Record("RealmMgmtManagedCPP::SendRealmDatatoUMS");
}

void RealmMgmtManagedCPP::TriggerRealmCleanUpWorkflow()
{
    Record("RealmMgmtManagedCPP::TriggerRealmCleanUpWorkflow");
}

void RealmMgmtManagedCPP::UpdateUserMgmtFacts()
{
    Record("RealmMgmtManagedCPP::UpdateUserMgmtFacts");
}
