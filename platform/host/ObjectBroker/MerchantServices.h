#pragma once

// Host objects of the merchant services, handed out by the object broker.

#include "platform/windows/Com.h"

// The sign-up status of each merchant service, kept in the company file.
struct IServiceSignupStatus : IUnknown
{
    static constexpr IID kId{0x7E55D001, 0, 0, {}};
    // Its name with the object broker, as braced text.
    static constexpr GUID kObjectName{0x7E55D000, 0x5A, 0, {}};

    virtual HRESULT SetSignupStatus(BSTR entry, BSTR status) = 0;
};

// The company's named text preferences, stored in the company file.
struct ICompanyPreferences : IUnknown
{
    static constexpr IID kId{0x7E55D011, 0, 0, {}};
    // Its name with the object broker, as it stands.
    static constexpr const wchar_t* kObjectName = L"MorvPrefs.Preferences";

    virtual HRESULT SetTextPreference(BSTR name, BSTR value) = 0;
};
