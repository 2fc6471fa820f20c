#pragma once

// Questions and hints that the host shows once, remembered by number.

class PrefsTag;

// 1 when the message has been shown, else 0. Null stands for the open company's preferences.
int OneTimeMessageAsked(int id, PrefsTag* preferences);
void SetOneTimeMessageAsked(int id);
