/*
 * Backs the company information form with the shared CompanyInfoForm state. Payroll contact data
 * is held as three strings in the order name, phone, email, and the getter, the setter and the
 * auto-fill command all rely on that order. Command changes the state, and the getters read it
 * back.
 */
#include "platform/host/SettingsLib/CompanyInfoEdit.h"

#include "platform/host/ToolsLib/FederalIDType.h"
#include "standin/control/Calls.h"
#include "standin/control/CompanyInfo.h"

using namespace standin;

namespace {

constexpr unsigned short kEmployerIdField = 5007;
constexpr int kAutoFillPayroll = 5044;
constexpr int kAttachDocument = 5045;

} // namespace

CompanyInfoEdit::~CompanyInfoEdit() = default;

unsigned char CompanyInfoEdit::GetDocAttachmentState() const
{
    return The<CompanyInfoForm>().attachments;
}

void CompanyInfoEdit::GetPayRollData(Util::TString& name, Util::TString& phone, Util::TString& email) const
{
    const auto& payroll = The<CompanyInfoForm>().payroll;
    name = payroll[0].c_str();
    phone = payroll[1].c_str();
    email = payroll[2].c_str();
}

void CompanyInfoEdit::SetPayRollData(Util::TString name, Util::TString phone, Util::TString email)
{
    Record("CompanyInfoEdit::SetPayRollData", name, phone, email);
    The<CompanyInfoForm>().payroll = {name.c_str(), phone.c_str(), email.c_str()};
}

bool CompanyInfoEdit::Save(FormMgrTag* manager, Util::TString text)
{
    return Ask("CompanyInfoEdit::Save", manager != nullptr, text).Or(true, false);
}

// An employer id must read as one; the host takes any other field as it comes unless a test says otherwise.
unsigned char CompanyInfoEdit::Validate(FormMgrTag* manager, char* value, unsigned short fieldId)
{
    // Only the employer id field is parsed; for other fields the first test already settles it and
    // value is not examined.
    const bool valid = fieldId != kEmployerIdField || FederalIDType(value).IsValid(false);
    return Ask("CompanyInfoEdit::Validate", manager != nullptr, value, fieldId).Or<unsigned char>(valid ? 1 : 0, 0);
}

void CompanyInfoEdit::Command(FormMgrTag* manager, int command)
{
    Record("CompanyInfoEdit::Command", manager != nullptr, command);
    auto& form = The<CompanyInfoForm>();
    // Attaching sets the state to 1 however often it is repeated.
    if (command == kAttachDocument)
        form.attachments = 1;
    else if (command == kAutoFillPayroll)
        for (std::size_t field = 0; field < form.payroll.size(); ++field)
            if (form.payroll[field].empty())
                form.payroll[field] = form.payrollOnFile[field];
}
