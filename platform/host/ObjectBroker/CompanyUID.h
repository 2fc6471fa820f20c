#pragma once

#include "platform/windows/Com.h"

// The company file's unique identifier, handed out by the object broker.
struct ICompanyUID : IUnknown
{
    static constexpr IID kId{0x7E55E001, 0, 0, {}};
    // Its name with the object broker, as braced text.
    static constexpr GUID kObjectName{0x7E55E000, 0x1D, 0, {}};

    // The caller frees the text; null while the file has no identifier.
    virtual HRESULT GetCompanyUID(BSTR* identifier) = 0;
};
