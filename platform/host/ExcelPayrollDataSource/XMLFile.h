#pragma once

// The host's payroll data source, a COM server with two classes: one gives the payroll as encrypted XML, the other as
// plain XML. Each class has its own interface, with the same two operations in the same order: the payroll of a year
// ("2024") as one XML text, and a state text whose flag the source answers.

#include "platform/windows/Com.h"
#include "platform/windows/Variant.h"

struct _EncryptedXMLFile : IUnknown
{
    static constexpr CLSID kClassId{0x5A7E1C00, 0x4D21, 0x4E0B, {0x9F, 0x31, 0x2C, 0x84, 0x6B, 0x10, 0xE5, 0x01}};
    static constexpr IID kId{0x5A7E1C01, 0x4D21, 0x4E0B, {0x9F, 0x31, 0x2C, 0x84, 0x6B, 0x10, 0xE5, 0x01}};

    virtual HRESULT GetPayrollXML(BSTR year, BSTR* xml) = 0;
    virtual HRESULT SetExportState(BSTR state, VARIANT_BOOL* accepted) = 0;
};

struct _XMLFile : IUnknown
{
    static constexpr CLSID kClassId{0x5A7E1C02, 0x4D21, 0x4E0B, {0x9F, 0x31, 0x2C, 0x84, 0x6B, 0x10, 0xE5, 0x01}};
    static constexpr IID kId{0x5A7E1C03, 0x4D21, 0x4E0B, {0x9F, 0x31, 0x2C, 0x84, 0x6B, 0x10, 0xE5, 0x01}};

    virtual HRESULT GetPayrollXML(BSTR year, BSTR* xml) = 0;
    virtual HRESULT SetExportState(BSTR state, VARIANT_BOOL* accepted) = 0;
};
