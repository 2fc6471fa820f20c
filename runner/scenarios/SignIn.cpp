// Sign-in: a company file joined to an online realm, the signed-in user's place in it, the company file's users and the
// realm's master administrator, an OAuth header for that user, the owner's sign-in recorded, a plug-in's step-up
// context, one step-up that ends with its elevated ticket, and a hard expiry of the tokens that the message database
// declares and the user acknowledges. No header or ticket is printed whole.

#include "platform/windows/CodePage.h"
#include "platform/windows/Heaps.h"
#include "runner/Scenario.h"
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Identity.h"
#include "standin/control/Messages.h"
#include "standin/control/RealmUsers.h"
#include "standin/control/Users.h"
#include "tessara/identity.h"

#include <boost/property_tree/json_parser.hpp>

#include <sstream>

using namespace runner;
using namespace standin;

namespace {

constexpr const char* kRealm = "realm-4417";
constexpr const char* kIamUser = "iam-1201";
constexpr const char* kAuthId = "auth-1201";
constexpr const char* kTicket = "elevated-5c1e9a";

std::string YesNo(bool answer)
{
    return answer ? "yes" : "no";
}

// What may be shown of a secret: how it begins and how long it is.
std::string Masked(const std::string& secret, std::size_t shown)
{
    return secret.substr(0, shown) + "... (" + std::to_string(secret.size()) + " characters)";
}

std::string Narrow(const wchar_t* text)
{
    return text ? AnsiFromWide(text) : "";
}

void PlayRealm()
{
    OpenCompanyWithRealms(kRealm, kRealm, "payments-9152");
    AddUser({.name = "Bookkeeper"});
    SignIn(kIamUser, kAuthId);
    The<Identity>().roles[kRealm] = RealmRole::MasterAdmin;

    char* realmId = BRIDGE(GetRealmId)();
    Require(realmId && std::string(realmId) == kRealm, "the company file's realm");
    std::vector<Texts> rows = {{"Realm of the company file", realmId},
                               {"Payments realm", YesNo(BRIDGE(DoesPaymentRealmExists)() == 1)}};
    LocalFree(realmId);

    BSTR realm = SysAllocString(L"realm-4417");
    const bool master = BRIDGE(IsUserMasterAdminOfRealm)(realm);
    rows.push_back({"Signed-in user in the realm", YesNo(BRIDGE(IsUserPartOfRealm)(realm))});
    rows.push_back({"Its administrator", YesNo(BRIDGE(IsUserAdminOfRealm)(realm))});
    rows.push_back({"Its master administrator", YesNo(master)});
    SysFreeString(realm);
    Require(master, "the signed-in user to be the realm's master administrator");
    rows.push_back({"Owner signed in", YesNo(BRIDGE(IsAdminUser)() == 1)});
    PrintTable({"Fact", "Answer"}, rows);
}

void PlayUsers()
{
    char* list = BRIDGE(GetUserList)();
    Require(list != nullptr, "the company file's user list");
    // Read as wide text, so that an accented name passes.
    std::wistringstream text(WideFromAnsi(list));
    LocalFree(list);
    boost::property_tree::wptree tree;
    boost::property_tree::read_json(text, tree);
    std::vector<Texts> users;
    for (const auto& [unused, user] : tree.get_child(L"UserList"))
        users.push_back(
            {AnsiFromWide(user.get<std::wstring>(L"UserID")), AnsiFromWide(user.get<std::wstring>(L"UserName"))});
    Require(users.size() == The<Users>().all.size(), "every company-file user in the list");
    PrintTable({"User id", "Company-file user"}, users);

    The<RealmUsers>().masterAdmin[0] = "Ada Okafor";
    The<RealmUsers>().masterAdmin[1] = "ada@example.com";
    The<RealmUsers>().masterAdmin[2] = kIamUser;
    BSTR name = nullptr, email = nullptr, userId = nullptr;
    Require(BRIDGE(GetMasterAdminInfo)(name, email, userId), "the realm's master administrator");
    Say("The realm's master administrator is " + Narrow(name) + " <" + Narrow(email) + ">, identity " + Narrow(userId));
    SysFreeString(name);
    SysFreeString(email);
    SysFreeString(userId);
}

void PlayHeader()
{
    char* iamUserId = BRIDGE(GetIAMUserId)();
    std::string header;
    BRIDGE(GetOAuth2Header)(header, iamUserId, false);
    Require(!header.empty(), "an OAuth header for " + std::string(iamUserId));
    Say("The header service gives " + std::string(iamUserId) + " a header: " + Masked(header, 7));
    LocalFree(iamUserId);

    BRIDGE(UpdateCFTovraFlag_LastLoggedInDate)(false);
    char key[] = "TOVRA_MMA_LASTLOGGEDINDATE";
    char* date = BRIDGE(ReadDBPreference)(key);
    Require(date && *date, "the master administrator's sign-in to be recorded");
    Say("The master administrator last signed in on " + std::string(date));
    CoTaskMemFree(date);
}

void PlayPluginContext()
{
    SetRemoteValue("PayrollPlugin", "StepUp", "Title", "Payroll \"Plus\"");
    SetRemoteValue("PayrollPlugin", "StepUp", "PluginId", "payroll-plus");
    SetRemoteValue("PayrollPlugin", "StepUp", "TargetPluginStepUpWithRedirection", "https://plugin.example/back?");
    _bstr_t context, redirect, pluginId;
    bool modal = false;
    const bool hideRfa = false;
    Require(
        BRIDGE(GetPluginContext)(context, redirect, pluginId, "PayrollPlugin", "", "StepUp", "", "", modal, hideRfa),
        "a context for the owner");
    boost::property_tree::ptree tree;
    std::istringstream text(static_cast<const char*>(context));
    boost::property_tree::read_json(text, tree);
    Require(tree.get<std::string>("Title") == "Payroll \"Plus\"", "the quoted title to survive as JSON");
    Say("The plug-in " + std::string(static_cast<const char*>(pluginId)) + " gets a " + (modal ? "modal" : "document") +
        " window titled " + tree.get<std::string>("Title") + ", and returns to " + static_cast<const char*>(redirect));
}

void PlayStepUp()
{
    SetSwitch("StepUp", "Enabled");
    // The window: the identity service issues the ticket, and the page reports it before the window closes.
    OnCommand("morvw:launch_appshell_plugin", [](const CArguments&) -> LONG {
        The<Identity>().liveTickets[kTicket] = kAuthId;
        BRIDGE(setMFAComplete)(true, nullptr, kTicket, true, 1, true, "tid-page");
        return 0;
    });
    BSTR ticket = nullptr;
    BSTR authId = nullptr;
    bool oneTime = false;
    int code = 0;
    const bool steppedUp = BRIDGE(doMFAFlow)(nullptr, nullptr, ticket, authId, oneTime, code);
    Require(steppedUp && ticket, "the step-up to end with a ticket");
    const std::string ticketText = Narrow(ticket);
    Require(ticketText == kTicket, "the window's ticket");
    Say("The step-up of " + Narrow(authId) + " ends with a " + (oneTime ? "one-time" : "lasting") + " ticket " +
        Masked(ticketText, 9));
    const bool live = BRIDGE(isTicketSteppedUpForUser)(ticket, authId);
    const bool revoked = BRIDGE(revokeTicketForUser)(ticket, authId);
    const bool stillLive = BRIDGE(isTicketSteppedUpForUser)(ticket, authId);
    Require(live && revoked && !stillLive, "the ticket to be good until it is revoked");
    Say("The service counts it as stepped up until it is revoked.");
    SysFreeString(ticket);
    SysFreeString(authId);
}

void PlayExpiry()
{
    AddMessage({.context = "OAuth2HardExpiry", .value = "2024.07", .condition = "true"});
    const bool expired = BRIDGE(IsTokenExpiredViaOCD)(false);
    char* version = BRIDGE(GetVersionValue)();
    Require(expired && version, "a hard expiry to be declared");
    const std::string versionText = version;
    LocalFree(version);
    BRIDGE(SetVersionToDB)(versionText.c_str(), false);
    const bool again = BRIDGE(IsTokenExpiredViaOCD)(false);
    Require(!again, "an acknowledged expiry to be passed over");
    Say("The message database declares hard expiry " + versionText + "; once acknowledged, it is passed over.");
}

void PlaySignIn()
{
    PlayRealm();
    PlayUsers();
    PlayHeader();
    PlayPluginContext();
    PlayStepUp();
    PlayExpiry();
}

const Scenario kSignIn("signin", PlaySignIn);

} // namespace
