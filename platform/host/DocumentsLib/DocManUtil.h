#pragma once

#include "platform/host/UtilitiesLib/TString.h"

class DocManUtil
{
public:
    // Runs the host's sign-in to the online service. `userName` is the signed-in user's, empty when nobody signed in.
    static void DocManLogin(Util::TString& userName);
    static void LogOut();

    // The plan of the online service that the company pays for.
    static Util::TString GetBillingPlanName();
    static void ShowCancelSubscriptionWindow();
};
