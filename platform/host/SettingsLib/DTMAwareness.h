#pragma once

#include "platform/host/UtilitiesLib/TString.h"

// The host's side of the campaign messaging.
class DTMAwareness
{
public:
    // The campaign server's configuration, as the host's remote configuration gives it; empty when there is none.
    static void GetOCDableDTMServerConfiguration(Util::TString& configuration);
};
