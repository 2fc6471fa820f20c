#pragma once

// The managed capture window's bridge back into its own web content.

#include "platform/windows/Types.h"

class SNSNativeInterop
{
public:
    // Runs the script in the capture window's page. The text stays the caller's.
    static void ExecuteJS(BSTR script);
};
