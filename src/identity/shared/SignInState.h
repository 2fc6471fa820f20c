#pragma once

// What shows that the company file, or its user, is already signed in online. None of these catches.

#include "platform/host/UtilitiesLib/TString.h"

// The identity manager holds OAuth tokens for the user. The tokens themselves go no further.
bool UserHasOAuthTokens();

// The company file holds a payments realm id. Logs why it cannot tell, and then answers false.
bool HasPaymentsRealm();
