#pragma once

#include "platform/host/UtilitiesLib/TString.h"

// Fills the authorisation header of an upload request.
using UploadHeaderProvider = void (*)(Util::TString& header);

// Uploads the company's form templates to the online service. `result` gets the service's answer. True when they went.
bool UploadTemplates(UploadHeaderProvider header, const Util::TString& request, Util::TString& result, int options,
                     bool interactive);
