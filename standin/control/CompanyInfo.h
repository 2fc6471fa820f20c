#pragma once

// The host's company-information form and its managed panel. One form is open at a time.

#include "platform/host/SettingsLib/CompanyInfoEdit.h"
#include "platform/windows/Types.h"

#include <array>
#include <string>

namespace standin {

struct CompanyInfoForm
{
    // The payroll contact the form holds (name, phone, e-mail), and the one on file that its auto-fill command
    // (5044) puts in the fields left empty.
    std::array<std::string, 3> payroll;
    std::array<std::string, 3> payrollOnFile;
    // The attach command (5045) attaches a document.
    unsigned char attachments = 0;
};

struct CompanyInfoPanel
{
    std::array<std::string, 3> payroll;
    int validationStatus = -1; // none set
    int attachStatus = -1;
    int eventWrappers = 0; // made so far
};

// Opens the form in a new front window with the edit object as its reference, and gives the window in which the
// panel is to be hosted, a child of the form's window.
HWND OpenCompanyInfoForm(CompanyInfoEdit& object);

} // namespace standin
