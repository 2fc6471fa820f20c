#pragma once

// The managed capture window's bridge back into its own web content.

#include "platform/windows/Types.h"
#include "tessara/export.h"

class SNSNativeInterop
{
public:
    // Exported by the bridge as the capture interface declares them; there is nothing to copy.
    SNSNativeInterop() = default;
    SNSNativeInterop(const SNSNativeInterop&) = default;
    SNSNativeInterop(SNSNativeInterop&&) = default;
    TESSARA_API_INLINE SNSNativeInterop& operator=(const SNSNativeInterop&) { return *this; }
    TESSARA_API_INLINE SNSNativeInterop& operator=(SNSNativeInterop&&) { return *this; }

    // Runs the script in the capture window's page. The text stays the caller's.
    static void ExecuteJS(BSTR script);
};
