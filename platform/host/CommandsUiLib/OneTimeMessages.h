#pragma once

// Questions and hints that the host shows once, remembered by number.

#include "platform/windows/Types.h"

class PrefsTag;

// Shows the message unless it has been shown before, and remembers it: 1 when it was shown now, 0 when it had been
// shown already; a message with buttons gives the one pressed. The texts fill its blanks; null leaves them.
int OneTimeMessage(HINSTANCE module, WORD id, HWND owner, const char* first, const char* second);

// 1 when the message has been shown, else 0. Null stands for the open company's preferences.
int OneTimeMessageAsked(int id, PrefsTag* preferences);
void SetOneTimeMessageAsked(int id);
