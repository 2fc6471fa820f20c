#pragma once

#include "platform/windows/Bstr.h"
#include "platform/windows/CodePage.h"
#include "platform/windows/Com.h"
#include "platform/windows/Types.h"

#include <optional>
#include <string>
#include <utility>

// The compiler's BSTR class. It owns its BSTR, converts narrow text with the system's code page, and throws
// _com_error(E_OUTOFMEMORY) when a BSTR cannot be allocated. A default one holds null, which reads as empty.
class _bstr_t
{
public:
    _bstr_t() = default;
    _bstr_t(const char* text) { Assign(text ? WideFromAnsi(text) : std::wstring(), text == nullptr); }
    _bstr_t(const wchar_t* text) { Assign(text ? std::wstring(text) : std::wstring(), text == nullptr); }
    _bstr_t(const _bstr_t& other) { Assign(other.Wide(), other.m_text == nullptr); }
    _bstr_t(_bstr_t&& other) noexcept : m_text(std::exchange(other.m_text, nullptr)) {}
    ~_bstr_t() { SysFreeString(m_text); }

    _bstr_t& operator=(_bstr_t other) noexcept
    {
        std::swap(m_text, other.m_text);
        m_narrow.reset();
        return *this;
    }

    // The narrow form is made on the first request and kept while the text stays.
    operator const char*() const
    {
        if (!m_text)
            return nullptr;
        if (!m_narrow)
            m_narrow = AnsiFromWide(Wide());
        return m_narrow->c_str();
    }
    operator const wchar_t*() const { return m_text; }

    UINT length() const { return SysStringLen(m_text); }

private:
    std::wstring Wide() const { return m_text ? std::wstring(m_text, SysStringLen(m_text)) : std::wstring(); }

    void Assign(const std::wstring& text, bool null)
    {
        if (null)
            return;
        m_text = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        if (!m_text)
            throw _com_error(E_OUTOFMEMORY);
    }

    BSTR m_text = nullptr;
    mutable std::optional<std::string> m_narrow;
};
