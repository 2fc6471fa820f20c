#pragma once

// The managed panel of the host's company-information form, and its view model.

#include "platform/windows/Types.h"

#include <string>

class CompanyInfoEditWindow
{
public:
    // What the text selects in the panel is the panel's. Texts stay the caller's.
    static HWND LaunchCompanyInfoEditWindow(HWND parent, int x, int y, int width, int height, wchar_t* text);
    static void RegisterForSaveCompanyInfo(void (*callback)(wchar_t* text));
    static void RegisterForButtonPress(void (*callback)(wchar_t* button));
    static void RegisterForValidateDataChange(void (*callback)(wchar_t* field, wchar_t* value));
    // The panel stops calling all three.
    static void UnRegisterAll();
};

// A handle onto the panel's one view model.
class CompanyInfoEditViewModel
{
public:
    void SetFieldValidationStatus(int status);
    void SetDocumentAttachStatus(int status);
    // The payroll contact as the panel shows it: name, phone and e-mail address.
    void GetPayrollData(std::string& name, std::string& phone, std::string& email);
    void UpdatePayrollData(const char* name, const char* phone, const char* email);
};

// Connects the view model's events to the panel while it lives.
class CompanyInfoEditVMEventWrapper
{
public:
    CompanyInfoEditVMEventWrapper();
    ~CompanyInfoEditVMEventWrapper();
};
