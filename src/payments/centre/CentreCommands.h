#pragma once

// The command callback that the payment centre's window is given, and that other windows share: it runs the window's
// command text as a host command at once, with no arguments of its own. The host's result is not looked at.
void OnCentreExecuteMorvCommand(wchar_t* command);
