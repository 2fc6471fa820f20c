#include "platform/host/FormsLib/SendLockError.h"

#include "platform/host/FormsLib/MessageView.h"
#include "standin/control/Calls.h"
#include "standin/control/Mail.h"

#include <cctype>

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

// A sentence for each flag that is set.
Util::TString SendLockErrorMany::CreateMessageStr() const
{
    constexpr const char* kSentences[] = {" Some are open in forms.", " Some are being printed.",
                                          " They were left out.", " Try again when they are free."};
    Util::TString text = "Some transactions cannot be sent now, because other users are using them.";
    for (std::size_t flag = 0; flag < std::size(kSentences); ++flag)
        if (m_flags[flag])
            text += kSentences[flag];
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

// Content is safe to send when it carries no markup and no script.
bool CMessageView::ValidateEmailContentForHTMLTagsAndJavaScript(const Util::TString& content)
{
    std::string text(content.c_str(), content.Length());
    for (char& character : text)
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    bool safe = text.find("javascript:") == text.npos;
    for (std::size_t at = text.find('<'); safe && at != text.npos; at = text.find('<', at + 1))
        safe = at + 1 == text.size() ||
               !(std::isalpha(static_cast<unsigned char>(text[at + 1])) || text[at + 1] == '/' || text[at + 1] == '!');
    return Ask("CMessageView::ValidateEmailContentForHTMLTagsAndJavaScript", content).Or(safe);
}
