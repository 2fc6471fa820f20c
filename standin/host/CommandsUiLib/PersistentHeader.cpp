#include "platform/host/CommandsUiLib/PersistentHeader.h"

#include "standin/control/Calls.h"
#include "standin/control/Counters.h"
#include "standin/control/Library.h"

using namespace standin;

CMorvPersistentHeader* CMorvPersistentHeader::GetInstance()
{
    return The<LoginIcon>().headerPresent ? &The<CMorvPersistentHeader>() : nullptr;
}

void CMorvPersistentHeader::UpdateCount(int count)
{
    Record("CMorvPersistentHeader::UpdateCount", count);
    The<Counters>().reminders = count;
}

void CMorvPersistentHeader::ShowUserLoginIcon(int status, const Util::TString& text, bool flag)
{
    Record("CMorvPersistentHeader::ShowUserLoginIcon", status, text, flag);
    The<LoginIcon>() = {.shown = true, .status = status, .text = text.c_str(), .flag = flag};
}

void CMorvPersistentHeader::HideUserLoginIcon()
{
    Record("CMorvPersistentHeader::HideUserLoginIcon");
    The<LoginIcon>().shown = false;
}

int CMorvPersistentHeader::RefreshUserLoginIconStatus(int status, const Util::TString& text, bool flag)
{
    Record("CMorvPersistentHeader::RefreshUserLoginIconStatus", status, text, flag);
    LoginIcon& icon = The<LoginIcon>();
    if (!icon.shown)
        return 0;
    icon.status = status;
    icon.text = text.c_str();
    icon.flag = flag;
    return 1;
}

bool CMorvPersistentHeader::IsLoginIconVisibleOnPersistentBar()
{
    return Record("CMorvPersistentHeader::IsLoginIconVisibleOnPersistentBar").Or(The<LoginIcon>().shown);
}

void CMorvPersistentHeader::HideLoginIcon()
{
    Record("CMorvPersistentHeader::HideLoginIcon");
    The<LoginIcon>().shown = false;
}

void CMorvPersistentHeader::ShowLoginIcon()
{
    // The icon's image is found among the resources of the module whose framework state is in force.
    Record("CMorvPersistentHeader::ShowLoginIcon", StateInForce());
    The<LoginIcon>().shown = true;
}

void CMorvPersistentHeader::SetNotifcationWindowEnable(bool enabled)
{
    Record("CMorvPersistentHeader::SetNotifcationWindowEnable", enabled);
    The<LoginIcon>().notificationWindow = enabled;
}
