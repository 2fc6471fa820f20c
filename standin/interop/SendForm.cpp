#include "platform/interop/SendForm.h"

#include "platform/windows/Bstr.h"
#include "platform/windows/CodePage.h"
#include "standin/control/Callbacks.h"
#include "standin/control/Outbox.h"
#include "standin/control/Windows.h"

using namespace standin;

HWND MorvSendFormInterop::Launch(HWND parent, int x, int y, int width, int height, bool reminder, bool group)
{
    return LaunchWindow("MorvSendFormInterop::Launch", parent, x, y, width, height, reminder, group);
}

void MorvSendFormInterop::SetMailMessage(std::vector<SSendFormData> rows, double value)
{
    Record("MorvSendFormInterop::SetMailMessage", static_cast<int>(rows.size()), value);
    The<Outbox>().shown = std::move(rows);
    The<Outbox>().shownValue = value;
}

std::vector<SSendFormData> MorvSendFormInterop::GetMailMessage()
{
    Record("MorvSendFormInterop::GetMailMessage");
    return The<Outbox>().edited;
}

void MorvSendFormInterop::RegisterMorvCmdCallback(int (*callback)(int row, int command, int writeBack))
{
    RegisterCallback("MorvSendFormInterop::RegisterMorvCmdCallback", callback);
}

void MorvSendFormInterop::RegisterMorvUpdateNameCmdCallback(int (*callback)(int field, wchar_t* text))
{
    RegisterCallback("MorvSendFormInterop::RegisterMorvUpdateNameCmdCallback", callback);
}

void MorvSendFormInterop::RegisterMorvUpdateNameCmdForGroupCallback(int (*callback)(int field, wchar_t* first,
                                                                                    wchar_t* second))
{
    RegisterCallback("MorvSendFormInterop::RegisterMorvUpdateNameCmdForGroupCallback", callback);
}

void MorvSendFormInterop::updateEmailColumnForDLP(int row, const Util::TString& text)
{
    Record("MorvSendFormInterop::updateEmailColumnForDLP", row, text);
    for (auto& shown : The<Outbox>().shown)
        if (shown.rowIndex == row)
            shown.emailColumn = text.c_str();
}

void MorvSendFormInterop::GetSendFormsFtuRect(int which, CRect* rect)
{
    Record("MorvSendFormInterop::GetSendFormsFtuRect", which);
    if (rect)
        *rect = The<Outbox>().ftuRect;
}

bool MorvSendFormInterop::canShowFTUforCMEFeature()
{
    return Ask("MorvSendFormInterop::canShowFTUforCMEFeature").Or(The<Outbox>().canShowCombineFtu);
}

void MorvSendFormInterop::ShowL3MerchantConsentMessage(BSTR helpUrl)
{
    Record("MorvSendFormInterop::ShowL3MerchantConsentMessage");
    The<Outbox>().consentShown.push_back(Narrowed(helpUrl));
}
