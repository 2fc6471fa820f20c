#pragma once

// The signed-in online identity user as the step-up sees it. It lives on its caller's stack for one call.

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
