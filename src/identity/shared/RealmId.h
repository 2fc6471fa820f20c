#pragma once

#include "platform/host/UtilitiesLib/TString.h"

// The company file's realm id through the export. A failed read, which the export gives as null, reads as no realm.
Util::TString ReadRealmId();
