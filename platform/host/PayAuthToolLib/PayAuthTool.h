#pragma once

#include "platform/windows/Types.h"

// The export of the installation's library "PayAuthToolLib.dll" that stores the OAuth1 payment authorisation details;
// four empty texts clear them. Found by name at run time.
using PutPaymentAuthDetailsFunction = HRESULT(BSTR, BSTR, BSTR, BSTR);
