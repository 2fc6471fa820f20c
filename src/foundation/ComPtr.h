#pragma once

#include "platform/windows/Com.h"
#include "src/foundation/Owner.h"

// One reference to a COM object.
template <class Interface>
using ComPtr = Owner<Interface*, &IUnknown::Release>;

inline void ThrowIfFailed(HRESULT result)
{
    if (FAILED(result))
        throw _com_error(result);
}
