// Questions about the signed-in identity user and an elevated ticket, asked without running a step-up.

#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "src/identity/oauth/UtilityForOAuth.h"
#include "src/identity/stepup/ElevatedSession.h"
#include "src/identity/stepup/TovraUser.h"
#include "src/identity/stepup/TrackerSupport.h"
#include "tessara/identity.h"

namespace {

Util::TString FromBstr(wchar_t* text)
{
    Util::TString narrow;
    AssignTStringFromBstr(narrow, text);
    return narrow;
}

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
        authId = Util::AllocBSTRFromString(user.authId.c_str());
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
