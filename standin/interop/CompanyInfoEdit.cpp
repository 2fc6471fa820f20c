#include "platform/interop/CompanyInfoEdit.h"

#include "standin/control/Callbacks.h"
#include "standin/control/CompanyInfo.h"
#include "standin/control/Windows.h"

using namespace standin;

namespace {

constexpr const char* kSave = "CompanyInfoEditWindow::RegisterForSaveCompanyInfo";
constexpr const char* kButton = "CompanyInfoEditWindow::RegisterForButtonPress";
constexpr const char* kValidate = "CompanyInfoEditWindow::RegisterForValidateDataChange";

} // namespace

HWND CompanyInfoEditWindow::LaunchCompanyInfoEditWindow(HWND parent, int x, int y, int width, int height, wchar_t* text)
{
    return LaunchWindow("CompanyInfoEditWindow::LaunchCompanyInfoEditWindow", parent, x, y, width, height, text);
}

void CompanyInfoEditWindow::RegisterForSaveCompanyInfo(void (*callback)(wchar_t* text))
{
    RegisterCallback(kSave, callback);
}

void CompanyInfoEditWindow::RegisterForButtonPress(void (*callback)(wchar_t* button))
{
    RegisterCallback(kButton, callback);
}

void CompanyInfoEditWindow::RegisterForValidateDataChange(void (*callback)(wchar_t* field, wchar_t* value))
{
    RegisterCallback(kValidate, callback);
}

void CompanyInfoEditWindow::UnRegisterAll()
{
    Record("CompanyInfoEditWindow::UnRegisterAll");
    detail::StoreCallback(kSave, nullptr, typeid(void(wchar_t*)));
    detail::StoreCallback(kButton, nullptr, typeid(void(wchar_t*)));
    detail::StoreCallback(kValidate, nullptr, typeid(void(wchar_t*, wchar_t*)));
}

void CompanyInfoEditViewModel::SetFieldValidationStatus(int status)
{
    Record("CompanyInfoEditViewModel::SetFieldValidationStatus", status);
    The<CompanyInfoPanel>().validationStatus = status;
}

void CompanyInfoEditViewModel::SetDocumentAttachStatus(int status)
{
    Record("CompanyInfoEditViewModel::SetDocumentAttachStatus", status);
    The<CompanyInfoPanel>().attachStatus = status;
}

void CompanyInfoEditViewModel::GetPayrollData(std::string& name, std::string& phone, std::string& email)
{
    Record("CompanyInfoEditViewModel::GetPayrollData");
    const auto& payroll = The<CompanyInfoPanel>().payroll;
    name = payroll[0];
    phone = payroll[1];
    email = payroll[2];
}

void CompanyInfoEditViewModel::UpdatePayrollData(const char* name, const char* phone, const char* email)
{
    Record("CompanyInfoEditViewModel::UpdatePayrollData", name, phone, email);
    The<CompanyInfoPanel>().payroll = {name ? name : "", phone ? phone : "", email ? email : ""};
}

CompanyInfoEditVMEventWrapper::CompanyInfoEditVMEventWrapper()
{
    Record("CompanyInfoEditVMEventWrapper::CompanyInfoEditVMEventWrapper");
    ++The<CompanyInfoPanel>().eventWrappers;
}

CompanyInfoEditVMEventWrapper::~CompanyInfoEditVMEventWrapper()
{
    Note("CompanyInfoEditVMEventWrapper::~CompanyInfoEditVMEventWrapper");
}
