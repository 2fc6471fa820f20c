#pragma once

#include "platform/windows/Variant.h"

// A VARIANT that starts empty and is cleared at the end.
struct OwnedVariant : VARIANT
{
    OwnedVariant() { VariantInit(this); }
    OwnedVariant(const OwnedVariant&) = delete;
    OwnedVariant& operator=(const OwnedVariant&) = delete;
    ~OwnedVariant() { VariantClear(this); }
};
