#pragma once

#include "platform/windows/Types.h"

// Both give null when memory runs out. A null text gives null from the first and `length` unset characters from the
// second.
BSTR SysAllocString(const wchar_t* text);
BSTR SysAllocStringLen(const wchar_t* text, UINT length);

// Both accept null. The length counts characters.
void SysFreeString(BSTR text);
UINT SysStringLen(BSTR text);
