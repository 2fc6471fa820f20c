#pragma once

#include "src/foundation/Text.h"

// The pane takes a null text as null, unlike the rest of the managed layer.
inline Bstr NullableBstr(const char* text)
{
    return text ? ToBstr(text) : Bstr();
}
