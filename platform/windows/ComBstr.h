#pragma once

#include "platform/windows/Bstr.h"

// The framework's owner of a BSTR, in which managed calls hand text back. It frees what it holds when it goes.
class CComBSTR
{
public:
    CComBSTR() = default;
    CComBSTR(const CComBSTR&) = delete;
    CComBSTR& operator=(const CComBSTR&) = delete;
    ~CComBSTR() { SysFreeString(m_str); }

    // Takes the text over, freeing the one held before.
    void Attach(BSTR text)
    {
        SysFreeString(m_str);
        m_str = text;
    }

    UINT Length() const { return SysStringLen(m_str); }
    operator BSTR() const { return m_str; }

    BSTR m_str = nullptr;
};
