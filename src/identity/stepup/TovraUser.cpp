#include "src/identity/stepup/TovraUser.h"

#include "platform/interop/IdentityManager.h"
#include "platform/interop/StepUp.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "src/identity/oauth/UtilityForOAuth.h"
#include "src/identity/stepup/CurrentRealm.h"
#include "src/identity/stepup/StepUpConfig.h"
#include "src/identity/stepup/TrackerSupport.h"
#include "tessara/identity.h"

#include <string>

namespace {

using RealmRoleTest = bool (*)(wchar_t*&);

RealmRoleTest RoleTestFor(ULONG eligibleUserType)
{
    switch (eligibleUserType)
    {
    case StepUpConfig::MasterAdmins:
        return IsUserMasterAdminOfRealm;
    case StepUpConfig::Admins:
        return IsUserAdminOfRealm;
    case StepUpConfig::Members:
        return IsUserPartOfRealm;
    default:
        return nullptr;
    }
}

// Whether the signed-in user holds the role in the company's realm; a company without a realm asks with none.
bool HasRoleInRealm(RealmRoleTest test)
{
    const CurrentRealm realm;
    Bstr realmId = realm.realmId.IsEmpty() ? Bstr() : ToBstr(realm.realmId);
    wchar_t* text = realmId.Get();
    return test(text);
}

// The signed-in user's phone, when asked for, then the realm role that the configuration asks of who may step up.
// Leaves the reason in the user's eligibility code.
bool MeetsCriteria(TovraUser& user, TrackerSupport& tracker, bool checkPhone)
{
    if (checkPhone && !user.checkPhoneOnFile(tracker))
    {
        user.eligibilityCode = kFailedPhoneCriteria;
        return false;
    }
    const ULONG type = StepUpConfig::getEligibleUserType();
    tracker.trackEvent(TrackerSupport::Info,
                       Formatted("isStepUpAllowedForLoggedInTovraUser: Checking User Eligibility criteria. "
                                 "Eligible User Type Request = %d",
                                 type),
                       true);
    if (type == StepUpConfig::AnyUser)
    {
        user.eligibilityCode = kEligible;
        return true;
    }
    bool passed = type == StepUpConfig::AllUsers;
    if (const RealmRoleTest test = RoleTestFor(type))
        passed = HasRoleInRealm(test);
    user.eligibilityCode = passed ? kEligible : kFailedRealmRole;
    return passed;
}

} // namespace

bool TovraUser::loadUserDetails(bool flag)
{
    LogInfo("StepUp TovraUser Entered loadUserDetails");
    const auto failed = [this] {
        iamUserId.Clear();
        authId.Clear();
        signedIn = false;
        eligibilityCode = kEligibilityException;
        LogError("StepUp TovraUser Exception in loadUserDetails");
    };
    return Guarded(false, failed, [&] {
        oauthHeaderFlag = flag;
        iamUserId.Clear();
        MorvIdentityManagerCPPWrapper identityManager;
        iamUserId = identityManager.GetIAMUser();
        signedIn = !iamUserId.IsEmpty() && !getAuthHeader().IsEmpty();
        bool loaded = true;
        if (signedIn)
        {
            authId = identityManager.GetUserAuthID();
            loaded = !iamUserId.IsEmpty() && !authId.IsEmpty();
        }
        eligibilityCode = kEligibilityUnknown;
        registeredPhoneCount = -1;
        hasUnverifiedPhone = false;
        return loaded;
    });
}

Util::TString TovraUser::getAuthHeader() const
{
    LogInfo("StepUp TovraUser Entering getAuthHeader");
    std::string header;
    Guarded([] { LogError("StepUp TovraUser Exception in getAuthHeader"); },
            [&] {
                if (UtilityForOAuth* utility = GetUtilityForOAuth())
                {
                    std::string userId(iamUserId);
                    utility->GetOAuth2Header(header, userId.data(), oauthHeaderFlag);
                }
            });
    return Util::TString(header);
}

bool TovraUser::isSteppedUp() const
{
    LogInfo("StepUp TovraUser Entered isSteppedUp");
    return Guarded(
        false, [] { LogError("StepUp TovraUser isSteppedUp Failed "); },
        [&] {
            const CurrentRealm realm;
            ULONG level = 30;
            ULONG status = 0;
            StepUpConfig::getDefaultStepUpLevel(level, status);
            const Bstr userId = ToBstr(iamUserId);
            const Bstr other = ToBstr("");
            ULONG answer = 0;
            CStepUpInteropHelper helper;
            return helper.isSteppedUp(userId.Get(), other.Get(), realm.paymentsRealm(), level, answer);
        });
}

int TovraUser::getRegisteredPhoneCount(bool)
{
    LogInfo("StepUp TovraUser Entered getRegisteredPhoneCount");
    const auto failed = [] {
        LogError("StepUp TovraUser Exception occured when User tried to getRegisteredPhoneCount");
    };
    return Guarded(-1, failed, [&] {
        const CurrentRealm realm;
        if (!signedIn)
        {
            LogError("StepUp TovraUser getRegisteredPhoneCount. User is not logged in. Cannot get Phone count.");
            return -1;
        }
        const Bstr userId = ToBstr(iamUserId);
        const Bstr other = ToBstr("");
        unsigned short count = 0;
        ULONG status = 0;
        CStepUpInteropHelper helper;
        if (!helper.getRegisteredPhoneCount(userId.Get(), other.Get(), realm.paymentsRealm(), count, status))
            return -1;
        LogInfo("StepUp TovraUser Number of phones registered for user = %d. Status Code = %d", count, status);
        if (status == kVerifiedPhones)
            return static_cast<int>(count);
        if (count != 0)
            hasUnverifiedPhone = true;
        return 0;
    });
}

bool TovraUser::checkPhoneOnFile(TrackerSupport& tracker)
{
    const int count = getRegisteredPhoneCount(true);
    registeredPhoneCount = count;
    if (count < 1)
        tracker.trackEvent(TrackerSupport::Warning, "User does not have phone on file before step up", true);
    else
        tracker.trackEvent(TrackerSupport::Info, "User has phone on file before step up", true);
    return StepUpConfig::isPhoneMandatory() ? count >= 1 : true;
}

bool TovraUser::isStepUpAllowedForLoggedInTovraUser(TrackerSupport& tracker, bool checkPhone)
{
    LogInfo("StepUp TovraUser Entering isStepUpAllowedForLoggedInTovraUser");
    tracker.trackEvent(TrackerSupport::Info, "isStepUpAllowedForLoggedInTovraUser: Checking User Eligibility criteria.",
                       true);
    bool allowed = false;
    if (!signedIn)
    {
        tracker.trackEvent(TrackerSupport::Error,
                           "isStepUpAllowedForLoggedInTovraUser: User Failed User Eligibility criteria. User is not "
                           "logged in. ",
                           true);
        LogError("StepUp TovraUser is not logged in. Login Error");
        eligibilityCode = kNotSignedIn;
    }
    else
    {
        const auto failed = [this] {
            LogError("isStepUpAllowedForLoggedInTovraUser: Exception occured");
            eligibilityCode = kEligibilityException;
        };
        allowed = Guarded(false, failed, [&] { return MeetsCriteria(*this, tracker, checkPhone); });
    }
    if (allowed)
        tracker.trackEvent(TrackerSupport::Info,
                           "isStepUpAllowedForLoggedInTovraUser: User Passed Eligibility criteria. ", true);
    else
        tracker.trackEvent(TrackerSupport::Error,
                           Formatted("isStepUpAllowedForLoggedInTovraUser: User Failed User Eligibility criteria. "
                                     "Error Code = %d",
                                     eligibilityCode),
                           true);
    return allowed;
}

bool IsInternalUser()
{
    return false;
}
