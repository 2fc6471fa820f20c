#pragma once

// The signed-in online identity user as the step-up sees it, and the company's realm that the step-up is for. Both
// live on their caller's stack for one call.

#include "platform/host/UtilitiesLib/TString.h"

class TrackerSupport;

// Why a user may not step up, as isStepUpAllowedForLoggedInTovraUser leaves it.
enum EligibilityCode : int
{
    kEligibilityUnknown = -1,
    kEligible = 0,
    kFailedPhoneCriteria = 1,
    kFailedRealmRole = 2,
    kNotSignedIn = 6,
    kEligibilityException = 10,
};

class TovraUser
{
public:
    // First of all. A user who is not signed in loads correctly; false only when a signed-in user lacks an auth id or
    // the load failed.
    bool loadUserDetails(bool oauthHeaderFlag);
    // Empty when there is none.
    Util::TString getAuthHeader() const;
    bool isSteppedUp() const;
    // -1 when it cannot be had; 0 for phones that are not verified, which sets hasUnverifiedPhone.
    int getRegisteredPhoneCount(bool checkStatus);
    // The phone criteria of the step-up; stores the count in registeredPhoneCount.
    bool checkPhoneOnFile(TrackerSupport& tracker);
    // Leaves the reason in eligibilityCode.
    bool isStepUpAllowedForLoggedInTovraUser(TrackerSupport& tracker, bool checkPhone);

    Util::TString iamUserId;
    Util::TString authId;
    bool oauthHeaderFlag = false;
    int eligibilityCode = kEligibilityUnknown;
    bool signedIn = false;
    int registeredPhoneCount = -1;
    bool hasUnverifiedPhone = false;
};

// The core realm when the file's realm id is that realm, else the payments realm when it is that one, else none.
class CurrentRealm
{
public:
    CurrentRealm();

    bool available() const { return !realmId.IsEmpty(); }
    // The identity service's questions are about the payments realm unless the core realm was chosen.
    bool paymentsRealm() const { return !isCoreRealm; }

    Util::TString realmId;
    bool isCoreRealm = true;
    Util::TString assetId;
};
