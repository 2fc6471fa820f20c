#pragma once

#include "platform/host/UtilitiesLib/TString.h"

// The company's contact details.
class CDynamicPrefs
{
public:
    Util::TString GetEmailAddress() const;
    void SetEmailAddress(const Util::TString& address);
    Util::TString GetWebSiteAddress() const;
    Util::TString GetPhoneNumber() const;
};

// Null while no company is open.
CDynamicPrefs* GetPDynPrefs();
