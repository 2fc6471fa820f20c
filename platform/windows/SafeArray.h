#pragma once

// One-dimensional COM arrays. Elements are addressed by their own index, from the lower bound to the upper one; an
// index outside them is DISP_E_BADINDEX. A BSTR element is copied in and out, and the array owns its own copies.

#include "platform/windows/Variant.h"

inline constexpr HRESULT DISP_E_BADINDEX = static_cast<HRESULT>(0x8002000B);

struct SAFEARRAY;

// Null when memory runs out. Integer elements start at 0, BSTRs null.
SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lowerBound, ULONG count);
// Accepts null, and frees the BSTRs that the array holds.
HRESULT SafeArrayDestroy(SAFEARRAY* array);
HRESULT SafeArrayCopy(SAFEARRAY* source, SAFEARRAY** copy);

HRESULT SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* type);
HRESULT SafeArrayGetLBound(SAFEARRAY* array, UINT dimension, LONG* bound);
HRESULT SafeArrayGetUBound(SAFEARRAY* array, UINT dimension, LONG* bound);

// `value` points at a LONG or a BSTR. A BSTR read out is the caller's to free; one put in stays the caller's.
HRESULT SafeArrayGetElement(SAFEARRAY* array, const LONG* index, void* value);
HRESULT SafeArrayPutElement(SAFEARRAY* array, const LONG* index, void* value);
