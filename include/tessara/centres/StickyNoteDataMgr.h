#pragma once

#include "tessara/export.h"

// The native side of the sticky note, which answers the window's requests.
class TESSARA_API StickyNoteDataMgr
{
public:
    static void InitViewModelEvents();
    // The note always reads "TBD": no note is kept anywhere.
    static void LoadNote();
    // Over the host's main client area; left unset when that cannot be measured.
    static void SetPosition();
    // The note has nothing of its own to push to its view model.
    static void UpdateViewModel();
};
