#pragma once

#include "platform/host/UtilitiesLib/TString.h"

// The host's application object.
class ApplicationCDS
{
public:
    static ApplicationCDS* GetInstance();

    // The edition's country: "US", "CA", "UK".
    Util::TString GetCountry() const;
    int GetAppInstallDate() const;
};

// The client area of the host's main window.
HWND GetMorvClientWind();
