#pragma once

#include "platform/windows/Types.h"

struct GUID
{
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];

    bool operator==(const GUID&) const = default;
};

using UUID = GUID;
using IID = GUID;
using CLSID = GUID;

// These give 0 on success. The text is 36 lower-case characters without braces; RpcStringFreeA frees and clears it.
LONG UuidCreate(UUID* id);
LONG UuidToStringA(const UUID* id, char** text);
LONG RpcStringFreeA(char** text);

// A new random identifier; S_OK, or a failed HRESULT.
HRESULT CoCreateGuid(GUID* id);

// Writes the braced upper-case form and gives its size with the terminator, 39; or 0 when it does not fit.
int StringFromGUID2(const GUID& id, wchar_t* out, int capacity);
