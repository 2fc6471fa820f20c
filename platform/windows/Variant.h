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

// Days since 30 December 1899, with the time of day as the fraction.
using DATE = double;
using LCID = DWORD;
inline constexpr LCID LOCALE_USER_DEFAULT = 0x0400;
inline constexpr ULONG VAR_DATEVALUEONLY = 0x00000002;

// Reads a date as the locale writes it (the user's: month, day, year, in digits or with the month's name), or as
// year-month-day. Only VAR_DATEVALUEONLY is known: a time after the date is ignored and the result has none.
// DISP_E_TYPEMISMATCH when it is not a date.
HRESULT VarDateFromStr(const wchar_t* text, LCID locale, ULONG flags, DATE* date);
