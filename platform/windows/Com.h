#pragma once

#include "platform/windows/Guid.h"

// Every interface names its identifier as a static member kId.
struct IUnknown
{
    static constexpr IID kId{0, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

    virtual HRESULT QueryInterface(const IID& id, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

// A failed COM call as an exception. It is not a std::exception.
class _com_error
{
public:
    explicit _com_error(HRESULT result) : m_result(result) {}

    HRESULT Error() const { return m_result; }
    // The platform's wording of the result. The text is static.
    const char* ErrorMessage() const;

private:
    HRESULT m_result;
};
