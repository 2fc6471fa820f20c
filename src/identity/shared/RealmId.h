#pragma once

#include "platform/host/UtilitiesLib/TString.h"

// The company file's realm id, as two exports give it. A failed read reads as no realm.

// Through GetRealmId, which gives a failure as null.
Util::TString ReadRealmId();

// The core realm's id through GetKivraRealmId; empty without one.
Util::TString ReadCoreRealmId();
