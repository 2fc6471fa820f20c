#pragma once

#include "platform/windows/Com.h"

// The in-process COM server that hands out the host's objects, each named by the braced text of a GUID.
struct HostObjectBroker : IUnknown
{
    static constexpr CLSID kClassId{0x7E55B000, 0, 0, {}};
    static constexpr IID kId{0x7E55B001, 0, 0, {}};

    // The caller releases the object. An unknown name gives S_FALSE and null.
    virtual HRESULT GetNamedObject(BSTR name, IUnknown** object) = 0;
};
