#pragma once

#include "platform/host/UtilitiesLib/TString.h"

namespace Util {

enum class UriRules
{
    Standard = 0,
};

// In place. Every byte but the ASCII letters, the digits and - _ . ! ~ * ' ( ) becomes "%XX".
void EncodeURIComponent(TString& text, UriRules rules);

// In place. A "+" stays, and so does a "%" that two hexadecimal digits do not follow, and "%00".
void DecodeURIComponent(TString& text, UriRules rules);

} // namespace Util
