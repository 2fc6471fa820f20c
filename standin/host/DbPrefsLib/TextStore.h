#pragma once

// The company's texts have two doors, DBPreferences and PrefsTag. `call` names the one in use, for the journal.

#include "platform/host/UtilitiesLib/Status.h"
#include "platform/host/UtilitiesLib/TString.h"

namespace standin {

Util::Status ReadCompanyText(const char* call, const char* key, Util::TString& value);
Util::Status WriteCompanyText(const char* call, const char* key, const char* value);

} // namespace standin
