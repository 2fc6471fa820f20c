// A spelling run over the text fields of a form: the host's speller checks each in turn, until the user stops it.

#include "platform/host/CommandsUiLib/Speller.h"
#include "platform/host/CommandsUiLib/WindowManager.h"
#include "platform/host/FormsLib/MessageBoxes.h"
#include "src/foundation/Log.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/email.h"

#include <memory>

namespace {

constexpr int kSpellingComplete = 194;

// Set when the user stops the run; the rest of its fields are passed over.
bool gStopped = false;

} // namespace

TESSARA_EXPORT void InitializeSpellCheck()
{
    gStopped = false;
    MorvSpeller::SpellCheckInit();
}

TESSARA_EXPORT void DoSpellCheck(char* text, char* buffer, int size)
{
    if (size < 1 || !text || !buffer)
    {
        LogError("DoSpellCheck called with invalid parameters!!!");
        return;
    }
    if (gStopped)
        return;
    HWND window = WMFrontWindow();
    if (!window)
    {
        LogError("Failed to get window handle!!!");
        return;
    }
    CString checked(text);
    const auto speller = std::make_unique<MorvSpeller>();
    const int answer = speller->SpellCheck(CWnd::FromHandle(window), checked);
    // A correction longer than the buffer is cut short rather than overrunning it.
    TruncateToBuffer(checked.GetString(), buffer, static_cast<std::size_t>(size));
    if (answer == MorvSpeller::kStopped)
        gStopped = true;
}

TESSARA_EXPORT void CompleteSpellCheck()
{
    if (!gStopped)
        MorvInfoMsgO(0, Util::SourceContext(), kSpellingComplete, false);
    gStopped = false;
}
