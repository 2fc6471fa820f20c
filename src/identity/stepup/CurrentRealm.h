#pragma once

// The company's realm that a step-up is for. It lives on its caller's stack for one call.

#include "platform/host/UtilitiesLib/TString.h"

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
