#include "platform/host/CommandsUiLib/Speller.h"

#include "standin/control/Calls.h"
#include "standin/control/Ledger.h"
#include "standin/control/Mail.h"

using namespace standin;

void MorvSpeller::SpellCheckInit()
{
    Record("MorvSpeller::SpellCheckInit");
}

MorvSpeller::MorvSpeller()
{
    AccountOf(kSpellers).Lend();
}

MorvSpeller::~MorvSpeller()
{
    AccountOf(kSpellers).TakeBack();
}

// Corrects every known misspelling; the answer says whether the user went on or stopped.
int MorvSpeller::SpellCheck(CWnd* window, CString& text)
{
    const Reply reply = Record("MorvSpeller::SpellCheck", window ? window->GetSafeHwnd() : nullptr, text.GetString());
    std::string corrected = text.GetString();
    for (const auto& [wrong, right] : The<Mail>().corrections)
        for (auto at = corrected.find(wrong); at != corrected.npos; at = corrected.find(wrong, at + right.size()))
            corrected.replace(at, wrong.size(), right);
    text = CString(corrected.c_str());
    return reply.Or(0);
}
