#include "platform/host/FormsLib/SendLockError.h"

#include "platform/host/FormsLib/MessageView.h"
#include "standin/control/Calls.h"
#include "standin/control/Mail.h"

using namespace standin;

namespace {

constexpr int kSendLockError = 9310;
constexpr int kSendLockErrorMany = 9311;

} // namespace

int SendLockError::GetMessageRes() const
{
    return kSendLockError;
}

Util::TString SendLockError::CreateMessageStr() const
{
    Util::TString holder;
    WhoHasTheLock(m_answer, holder);
    return Util::TString("This transaction cannot be sent now: ") +
           (holder.Length() ? holder : Util::TString("another user")) + " is using it.";
}

int SendLockErrorMany::GetMessageRes() const
{
    return kSendLockErrorMany;
}

Util::TString SendLockErrorMany::CreateMessageStr() const
{
    Util::TString text = "Some transactions cannot be sent now, because other users are using them.";
    text += m_flags[2] ? " They were left out." : "";
    return text;
}

void CMessageView::Helper_Cmd(int code, const Util::TString& text)
{
    Record("CMessageView::Helper_Cmd", code, text);
}

Util::TString CMessageView::PreviewAttachment()
{
    return Ask("CMessageView::PreviewAttachment").Or(Util::TString(The<Mail>().preview));
}
