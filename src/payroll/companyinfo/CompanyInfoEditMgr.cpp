// The managed panel of the host's company-information form. The panel's fields are validated and saved by the form's
// own edit object, which the panel reaches through the form window it was launched in.

#include "platform/host/SettingsLib/CompanyInfoEdit.h"
#include "platform/host/ToolsLib/FederalIDType.h"
#include "platform/host/ToolsLib/SSNType.h"
#include "platform/interop/CompanyInfoEdit.h"
#include "src/foundation/FrontForm.h"
#include "src/foundation/Log.h"
#include "src/foundation/NameTable.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Text.h"
#include "tessara/payroll.h"

#include <string>

namespace {

// The form window of the latest launch; the next launch replaces it.
HWND g_hostFormWindow = nullptr;

struct HostForm
{
    FormWinTag* record = nullptr;
    FormMgrTag* manager = nullptr;
    CompanyInfoEdit* edit = nullptr;

    bool Complete() const { return record && manager && edit; }
};

HostForm FindHostForm()
{
    HostForm form;
    form.record = RecordOf(g_hostFormWindow);
    form.manager = FormWinGetMgrHandle(form.record);
    form.edit = ObjectOf<CompanyInfoEdit>(form.record);
    return form;
}

constexpr unsigned short kUnknownField = 65535;

constexpr Named<unsigned short> kFieldIds[] = {
    {"EINField", 5007},           {"SSNField", 5031},           {"LegalNameField", 5013},
    {"LegalAddress1Field", 5017}, {"LegalAddress2Field", 5018}, {"LegalCityField", 5019},
    {"LegalZipField", 5021},      {"SelectedState", 5020},      {"SelectedLegalCountry", 5022},
    {"SelectedTaxForm", 5011},
};

constexpr int kShipAddressCommand = 5016;
constexpr int kAutoFillCommand = 5044;
constexpr int kAttachCommand = 5045;
constexpr int kCancelClick = 52;
constexpr int kHelpClick = 53;

// The panel's payroll contact goes to the form, the form fills in what it has on file, and the result comes back.
void AutoFillPayroll(const HostForm& form)
{
    CompanyInfoEditViewModel panel;
    std::string name, phone, email;
    panel.GetPayrollData(name, phone, email);
    form.edit->SetPayRollData(name.c_str(), phone.c_str(), email.c_str());
    form.edit->Command(form.manager, kAutoFillCommand);
    Util::TString filledName, filledPhone, filledEmail;
    form.edit->GetPayRollData(filledName, filledPhone, filledEmail);
    panel.UpdatePayrollData(filledName.c_str(), filledPhone.c_str(), filledEmail.c_str());
}

using ButtonAction = void (*)(const HostForm&);

constexpr Named<ButtonAction> kButtons[] = {
    {"Attach",
     [](const HostForm& form) {
         form.edit->Command(form.manager, kAttachCommand);
         CompanyInfoEditViewModel().SetDocumentAttachStatus(form.edit->GetDocAttachmentState());
     }},
    {"ShipAddr", [](const HostForm& form) { form.edit->Command(form.manager, kShipAddressCommand); }},
    {"Help", [](const HostForm& form) { FormMgrPostBtnClick(form.manager, 0, 0, kHelpClick); }},
    {"AutoFill", AutoFillPayroll},
};

// Cancel needs no edit object; without a form manager there is nobody to post the click to.
void OnButtonPress(wchar_t* button)
{
    const std::string name = ToNarrow(button);
    const HostForm form = FindHostForm();
    if (EqualsExactly(name.c_str(), "Cancel"))
    {
        if (form.manager)
            FormMgrPostBtnClick(form.manager, 0, 0, kCancelClick);
        CompanyInfoEditWindow::UnRegisterAll();
        return;
    }
    const ButtonAction* action = FindNamed(kButtons, name.c_str());
    if (!action)
        return;
    if (!form.edit)
    {
        LogError("Failed to company info edit handle!!!");
        return;
    }
    (*action)(form);
}

// A refused save keeps the panel and its callbacks; without the form there is nothing to save into.
void OnSaveCompanyInfo(wchar_t* text)
{
    const HostForm form = FindHostForm();
    if (!form.Complete() || form.edit->Save(form.manager, Util::TString(ToNarrow(text))))
        CompanyInfoEditWindow::UnRegisterAll();
}

void OnValidateDataChange(wchar_t* field, wchar_t* value)
{
    CompanyInfoEditViewModel panel;
    const HostForm form = FindHostForm();
    if (!form.Complete())
        return;
    const std::string name = ToNarrow(field);
    const unsigned short* id = FindNamed(kFieldIds, name.c_str());
    std::string writable = ToNarrow(value);
    panel.SetFieldValidationStatus(form.edit->Validate(form.manager, writable.data(), id ? *id : kUnknownField));
}

} // namespace

TESSARA_EXPORT HWND LaunchCompanyInfoEditUC(HWND parent, int x, int y, int width, int height, const char* text)
{
    CompanyInfoEditWindow::RegisterForSaveCompanyInfo(OnSaveCompanyInfo);
    CompanyInfoEditWindow::RegisterForButtonPress(OnButtonPress);
    CompanyInfoEditWindow::RegisterForValidateDataChange(OnValidateDataChange);
    {
        const CompanyInfoEditVMEventWrapper events;
    }
    g_hostFormWindow = GetParent(parent);
    const Bstr wide = ToBstrOrNull(text);
    return CompanyInfoEditWindow::LaunchCompanyInfoEditWindow(parent, x, y, width, height, wide.Get());
}

// The number is formatted apart from the caller's text, whose buffer may be too small for the display form.
TESSARA_EXPORT void FormatSSNorEIN(const char* field, const char* value, char** out)
{
    if (!field || !value || !out)
        return;
    Util::TString shown(value);
    if (EqualsExactly(field, "SSNField"))
        shown = SSNType(value).DisplayForm();
    else if (EqualsExactly(field, "EINField"))
        shown = FederalIDType(value).DisplayForm();
    *out = FreeStoreCopy(shown);
}
