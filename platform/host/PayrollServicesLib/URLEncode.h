#pragma once

#include "platform/host/UtilitiesLib/TString.h"

// Percent-encodes every character but letters, digits and "-_.~". With `spaceAsPercent` a blank becomes "%20", else
// "+".
Util::TString URLEncode(const Util::TString& text, bool spaceAsPercent);
