#pragma once

#include "platform/windows/CRect.h"
#include "platform/windows/Types.h"

#include <string>

// The managed services centre: tiles of the company's online services, which it launches.
class DuziVaduWindow
{
public:
    // Null when the window cannot be made.
    static HWND Launch(HWND parent, int x, int y, int width, int height);
    static void LaunchService(std::string first, std::string second, std::string third);
    // The host tells the window of a change, in the window's own text.
    static void RefreshDuziVadu(const std::string& text);
    static void SetCompanyData(const std::string& data);
    // Where the first-use tip of that index points; the rectangle is left as it was when there is none.
    static void GetFtuRect(int index, CRect* rect);
    static void RefreshMyCompany();
    static void RefreshSignInName();
    static void CloseDuzivadu();
    // Frees what the window's services hold of the company file.
    static void UnloadServices();
};
