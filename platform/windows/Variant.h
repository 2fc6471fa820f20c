#pragma once

#include "platform/windows/Types.h"

using VARIANT_BOOL = std::int16_t;
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

enum VARTYPE : std::uint16_t
{
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I4 = 3,
    VT_R8 = 5,
    VT_BSTR = 8,
    VT_BOOL = 11,
    VT_INT = 22,
};

inline constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005);
inline constexpr HRESULT DISP_E_OVERFLOW = static_cast<HRESULT>(0x8002000A);

// A value of the type that `vt` names. It owns its BSTR until VariantClear.
struct VARIANT
{
    VARTYPE vt;
    union
    {
        BSTR bstrVal;
        LONG lVal;
        int intVal;
        double dblVal;
        VARIANT_BOOL boolVal;
    };
};

void VariantInit(VARIANT* value);
HRESULT VariantClear(VARIANT* value);

// Converts to VT_INT or VT_I4, rounding halves to even. `target` is initialised and may be `source`; a failure leaves
// it as it was.
HRESULT VariantChangeType(VARIANT* target, const VARIANT* source, WORD flags, VARTYPE type);
