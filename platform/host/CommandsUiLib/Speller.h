#pragma once

#include "platform/windows/CString.h"
#include "platform/windows/CWnd.h"

// The host's speller: it checks one text in its dialog, over the window, and corrects it in place.
class MorvSpeller
{
public:
    static constexpr int kStopped = 1; // the user closed the dialog to stop checking

    // Readies the dictionaries for a run of checks.
    static void SpellCheckInit();

    MorvSpeller();
    MorvSpeller(const MorvSpeller&) = delete;
    MorvSpeller& operator=(const MorvSpeller&) = delete;
    virtual ~MorvSpeller();

    int SpellCheck(CWnd* window, CString& text);
};
