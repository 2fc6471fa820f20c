#pragma once

// The command callback of the set-up tasks window and of the sticky note. It runs the text at once; a failure is
// neither logged nor reported.
void OnExecuteMorvCommand(wchar_t* command);
