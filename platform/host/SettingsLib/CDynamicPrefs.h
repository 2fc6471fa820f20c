#pragma once

#include "platform/host/UtilitiesLib/TString.h"

// The company's contact details.
class CDynamicPrefs
{
public:
    Util::TString GetEmailAddress() const;
    void SetEmailAddress(const Util::TString& address);
    Util::TString GetWebSiteAddress() const;
    void SetWebSiteAddress(const Util::TString& address);
    Util::TString GetPhoneNumber() const;
    void SetPhoneNumber(const Util::TString& number);
    Util::TString GetFaxNumber() const;
    void SetFaxNumber(const Util::TString& number);
};

// Null while no company is open.
CDynamicPrefs* GetPDynPrefs();
