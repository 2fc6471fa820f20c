#include "platform/host/DomainLib/MorvWPFForm.h"

#include "standin/control/Calls.h"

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
