#pragma once

#include "platform/host/UtilitiesLib/Status.h"
#include "platform/host/UtilitiesLib/TString.h"

// The older scheme's sign-in tokens that the identity manager keeps in the company file. The text is empty when there
// are none; the read fails while no company is open.
Util::Status GetMorvIdentityManagerOAuthTokens(Util::TString& tokens);
