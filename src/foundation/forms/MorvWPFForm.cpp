#include "platform/host/DomainLib/MorvWPFForm.h"

// Out of line, so that the bridge exports them.
MorvWPFForm::MorvWPFForm(const MorvWPFForm&) = default;
MorvWPFForm& MorvWPFForm::operator=(const MorvWPFForm&) = default;

HWND MorvWPFForm::GetHWnd() const
{
    return m_hWnd;
}

void MorvWPFForm::SetHwnd(HWND window)
{
    m_hWnd = window;
}

void MorvWPFForm::SetFormWinHandle(FormWinTag* window)
{
    m_formWin = window;
}

std::int64_t MorvWPFForm::FormProc(FormWinTag* window, FormEventType event, FormObjTag* control, short how,
                                   std::int64_t first, std::int64_t second)
{
    auto* const form = static_cast<MorvWPFForm*>(FormWinGetRefCon(window));
    if (!form)
        return 0;
    switch (event)
    {
    case kFormEventCreate:
        return form->OnCreate(window, first) ? 0 : 1;
    case kFormEventClose:
        return form->OnClose();
    case kFormEventDestroy:
        form->OnDestroy();
        return 0;
    case kFormEventResize:
        form->OnResize(static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(second));
        return 0;
    case kFormEventEscape:
        return form->OnEscape(control, how);
    case kFormEventHandledByProcedure:
        return 1;
    case kFormEventMultiUserRefresh:
        form->OnMultiUserRefresh();
        return 0;
    case kFormEventAmIAWPF:
        return form->OnGetAmIAWPF();
    default:
        return 0;
    }
}

bool MorvWPFForm::OnIsMultiUserRefreshable()
{
    return true;
}
