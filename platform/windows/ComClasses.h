#pragma once

#include "platform/windows/Com.h"

#include <string>

inline constexpr DWORD CLSCTX_INPROC_SERVER = 1;
inline constexpr DWORD CLSCTX_ALL = 0x17; // in process, local or remote: wherever the class is served
inline constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154);

// The caller releases the object. After a failure it is null.
HRESULT CoCreateInstance(const CLSID& classId, IUnknown* outer, DWORD context, const IID& interfaceId, void** object);

inline std::wstring BracedText(const GUID& id)
{
    constexpr int kSize = 39;
    wchar_t text[kSize] = {};
    StringFromGUID2(id, text, kSize);
    return text;
}
