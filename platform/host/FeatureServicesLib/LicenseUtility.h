#pragma once

#include "platform/windows/Types.h"

class LicenseUtility
{
public:
    // The product's major version.
    static ULONG GetVersion();
};
