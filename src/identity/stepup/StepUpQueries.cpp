// Questions about the signed-in identity user and an elevated ticket, asked without running a step-up.

#include "platform/host/AppServicesLib/OnlineServicesStartup.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "src/identity/oauth/UtilityForOAuth.h"
#include "src/identity/stepup/CurrentRealm.h"
#include "src/identity/stepup/ElevatedSession.h"
#include "src/identity/stepup/StepUpConfig.h"
#include "src/identity/stepup/StepUpText.h"
#include "src/identity/stepup/TovraUser.h"
#include "src/identity/stepup/TrackerSupport.h"
#include "tessara/identity.h"

namespace {

TovraUser LoadedUser()
{
    TovraUser user;
    user.loadUserDetails(false);
    return user;
}

bool HasText(wchar_t* text)
{
    return text && SysStringLen(text) > 0;
}

// The caller's ticket, for the current identity user, in the company's realm.
ElevatedSession SessionFor(wchar_t* elevatedTicket, wchar_t* authId)
{
    Util::TString iamUserId;
    GetUtilityForOAuth()->GetCurrentIamUserId(iamUserId);
    return ElevatedSession(FromBstr(elevatedTicket), iamUserId, FromBstr(authId), false);
}

// What the user lacks before a step-up can work, the first lack winning; empty for nothing.
Util::TString ChooseDiscoveryNudge(wchar_t* roles)
{
    TovraUser user = LoadedUser();
    const CurrentRealm realm;
    if (!realm.available())
        return "RealmMissing";
    if (!user.signedIn)
        return "SignedOut";
    if (user.getRegisteredPhoneCount(true) == 0)
        return user.hasUnverifiedPhone ? "UnverifiedPhone" : "NoPhone";
    Bstr realmId = ToBstr(realm.realmId);
    BSTR held = realmId.Get();
    if (!held || !IsUserPartOfRealm(held))
        return "LinkUser";
    if (!IsUserMasterAdminOfRealm(held))
        return "";
    int userCount = 0;
    const int found = getRealmUserCountInRoles(roles, userCount, false);
    if (found < 0)
    {
        LogError("Error Value %d Returned from getRealmUserCountInRoles", found);
        return "";
    }
    return found == 0 && userCount >= 2 ? "AddManagers" : "";
}

} // namespace

bool getAuthId(wchar_t*& authId)
{
    LogInfo("StepUp API call getAuthId");
    return Guarded(false, Complaint("StepUp API Exception occured. Failed to return Auth ID from getAuthId."), [&] {
        const TovraUser user = LoadedUser();
        if (!user.signedIn)
        {
            LogError("Failed to return Auth ID. User is not logged in.");
            return false;
        }
        authId = NewBstr(user.authId).Detach();
        return true;
    });
}

int getPhoneStatus(bool* hasUnverifiedPhone)
{
    LogInfo("StepUp API call getPhoneStatus");
    return Guarded(-1, Complaint("StepUp API. Exception occured in getPhoneStatus"), [&] {
        TovraUser user = LoadedUser();
        if (!user.signedIn)
            return -1;
        const int count = user.getRegisteredPhoneCount(true);
        if (hasUnverifiedPhone)
            *hasUnverifiedPhone = user.hasUnverifiedPhone;
        return count;
    });
}

int getRegisteredPhoneCount()
{
    LogInfo("StepUp API call getRegisteredPhoneCount");
    return Guarded(-1, Complaint("StepUp API. Exception occured in getRegisteredPhoneCount"), [] {
        TovraUser user = LoadedUser();
        if (user.signedIn)
            return user.getRegisteredPhoneCount(true);
        LogError("StepUp API. getRegisteredPhoneCount failed as user is not signed in");
        return -1;
    });
}

bool getStatusForStepUpDiscovery(bool& realmAvailable, bool& signedIn, bool& hasPhone, int& hasUnverifiedPhone)
{
    LogInfo("Requesting Status for StepUp Discovery");
    realmAvailable = false;
    signedIn = false;
    hasPhone = false;
    hasUnverifiedPhone = 0;
    return Guarded(Complaint("StepUp API call getStatusForStepUpDiscovery function threw exception"), [&] {
        TovraUser user = LoadedUser();
        const CurrentRealm realm;
        if (!realm.available())
        {
            LogInfo("No Realm Available for company file");
            return;
        }
        realmAvailable = true;
        if (!user.signedIn)
            return;
        signedIn = true;
        if (user.getRegisteredPhoneCount(true) >= 1)
            hasPhone = true;
        else
            hasUnverifiedPhone = user.hasUnverifiedPhone ? 1 : 0;
    });
}

bool isLoggedInUserSteppedUp()
{
    LogInfo("StepUp API call isLoggedInUserSteppedUp");
    const TovraUser user = LoadedUser();
    if (user.signedIn)
        return user.isSteppedUp();
    LogError("StepUp API call isLoggedInUserSteppedUp made when user is not logged in");
    return false;
}

bool isPhoneCriteriaSatisfied()
{
    LogInfo("StepUp API call isPhoneCriteriaSatisfied");
    return Guarded(false, Complaint("StepUp API. Exception occured in isPhoneCriteriaSatisfied"), [] {
        TrackerSupport tracker("isPhoneCriteriaSatisfied");
        TovraUser user = LoadedUser();
        if (!user.signedIn)
            return false;
        tracker.authId = user.authId;
        return user.checkPhoneOnFile(tracker);
    });
}

bool isTicketSteppedUpForUser(wchar_t* elevatedTicket, wchar_t* authId)
{
    LogInfo("StepUp API call to check isTicketSteppedUpForUser");
    return Guarded(false, Complaint("StepUp Exception occured in isTicketSteppedUpForUser"), [&] {
        if (!HasText(elevatedTicket) || !HasText(authId))
        {
            LogError("StepUp Failed to check if ticket stepped up for user. Invalid arguments. ");
            return false;
        }
        const CurrentRealm realm;
        return SessionFor(elevatedTicket, authId).isTicketSteppedUpForUser(realm.paymentsRealm());
    });
}

bool revokeTicketForUser(wchar_t* elevatedTicket, wchar_t* authId)
{
    LogInfo("StepUp API call to revoke ticket");
    return Guarded(false, Complaint("StepUp Exception occured in Revoke Ticket"), [&] {
        TrackerSupport tracker("revokeTicketForUser");
        if (!HasText(elevatedTicket) || !HasText(authId))
        {
            tracker.trackEvent(TrackerSupport::Error, "Invalid Parameters for Ticket Revocation", false);
            LogError("StepUp Failed to Revoke Ticket. Invalid arguments. ");
            return false;
        }
        const CurrentRealm realm;
        ElevatedSession session = SessionFor(elevatedTicket, authId);
        const bool revoked = session.revokeTicketForUser(realm.paymentsRealm());
        tracker.authId = FromBstr(authId);
        tracker.elevatedTicket = kTicketPlaceholder;
        tracker.trackEvent(TrackerSupport::Info, revoked ? "Revoke Ticket Success" : "Revoke Ticket Failure", true);
        return revoked;
    });
}

bool getDiscoveryNameForFlow(wchar_t* section, wchar_t* defaultDiscovery, wchar_t* roles, wchar_t*& discovery)
{
    Util::TString name;
    Guarded(Complaint("StepUp API call getDiscoveryNameForFlow function threw exception"), [&] {
        TrackerSupport tracker("getDiscoveryNameForFlow");
        LogInfo("Requesting Nudge Name for Flow");
        const Util::TString flowSection = FromBstr(section);
        Util::TString nudge;
        if (OnlineServicesStartup::IsInternetConnected() && StepUpConfig::isDiscoveryEnabled(flowSection))
            nudge = ChooseDiscoveryNudge(roles);
        if (!nudge.IsEmpty())
        {
            if (StepUpConfig::getDiscoveryForFlow(flowSection, nudge, FromBstr(defaultDiscovery), name))
                LogInfo("Returning Discovery = <%s> for Flow = <%s>", name, nudge);
            else
                LogError("Failed to get Discovery for flow = <%s>", nudge);
            tracker.trackEvent(TrackerSupport::Info, Formatted("Received <%s> Nudge for Flow <%s>", name, nudge),
                               false);
            discovery = NewBstr(name).Detach();
        }
        else
        {
            tracker.trackEvent(TrackerSupport::Info, Formatted("Received <Empty> Nudge for Flow <%s>", nudge), false);
            discovery = nullptr;
        }
    });
    return !name.IsEmpty();
}
