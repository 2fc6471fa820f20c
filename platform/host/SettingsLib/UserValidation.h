#pragma once

#include "platform/host/UtilitiesLib/Status.h"
#include "platform/host/UtilitiesLib/TString.h"

// Encrypts a user's context for the online user-management service, which validates it. On failure `output` is left
// as it was.
Util::Status GetEncryptedDataForUMIXPValidation(const Util::TString& input, Util::TString& output);
