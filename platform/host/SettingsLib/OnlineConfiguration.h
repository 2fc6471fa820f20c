#pragma once

#include "platform/host/UtilitiesLib/TString.h"

// The address that the online configuration gives for the name; the text is left empty when it gives none.
void GetOCDableAWSUrl(const char* name, Util::TString& url);
