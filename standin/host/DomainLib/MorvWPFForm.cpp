#include "platform/host/DomainLib/MorvWPFForm.h"

#include "standin/control/Calls.h"
#include "standin/control/Forms.h"

using namespace standin;

// The host's own operations do nothing of note; a form that is used at all overrides them. Each is journalled with the
// form's address, so that a test sees which one the procedure reached.

MorvWPFForm::MorvWPFForm()
{
    Note("MorvWPFForm::MorvWPFForm", this);
}

MorvWPFForm::~MorvWPFForm()
{
    Note("MorvWPFForm::~MorvWPFForm", this);
}

bool MorvWPFForm::OnCreate(FormWinTag* window, std::int64_t creation)
{
    return Record("MorvWPFForm::OnCreate", this, window, creation).Or(true);
}

void MorvWPFForm::OnDestroy()
{
    Record("MorvWPFForm::OnDestroy", this);
}

void MorvWPFForm::OnResize(std::uint16_t width, std::uint16_t height)
{
    Record("MorvWPFForm::OnResize", this, width, height);
}

FormCloseActionType MorvWPFForm::OnClose()
{
    return Record("MorvWPFForm::OnClose", this).Or(kFormCloseAllowed);
}

LONG MorvWPFForm::OnEscape(FormObjTag* control, short how)
{
    return Record("MorvWPFForm::OnEscape", this, control, how).Or<LONG>(0);
}

std::uint8_t MorvWPFForm::OnGetAmIAWPF()
{
    return Record("MorvWPFForm::OnGetAmIAWPF", this).Or<std::uint8_t>(1);
}

void MorvWPFForm::OnMultiUserRefresh()
{
    Record("MorvWPFForm::OnMultiUserRefresh", this);
}

namespace {

// The form of a window that the host opens itself. The form's own setter is the bridge's, so it is set here.
class HostForm final : public MorvWPFForm
{
public:
    HostForm() { m_formWin = &OpenForm(this); }
};

} // namespace

MorvWPFForm* MorvWPFForm::GetMorvWPFForm()
{
    if (Fails("MorvWPFForm::GetMorvWPFForm"))
        return nullptr;
    auto& forms = The<WpfForms>();
    MorvWPFForm* form = forms.all.emplace_back(std::make_unique<HostForm>()).get();
    forms.held.insert(form);
    return form;
}

void MorvWPFForm::ReleaseMorvWPFForm(MorvWPFForm* form)
{
    Note("MorvWPFForm::ReleaseMorvWPFForm", form);
    The<WpfForms>().held.erase(form);
}
