#pragma once

// The managed prompts of a company file open for reading only, or shared by several users.
class ReadOnlyModeInterop
{
public:
    // The numbers and flags are the prompt's own; so is the answer.
    int ShowReadOnlyViewMessage(const char* text, int value1, int value2, bool flag1, bool flag2, bool flag3,
                                bool flag4, bool flag5);
    // True when the user agrees to switch the file to single-user mode.
    bool SwitchSingleUserModeConfirmation();
};
