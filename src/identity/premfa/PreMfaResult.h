#pragma once

// The host command through which the pre-sign-in page reports the user's choice: for the payments sign-in it becomes
// the payments prompt's status, for the desktop's own sign-in it updates the user's two pre-sign-in flag sets.

#include "platform/host/CommandsUiLib/MorvCommand.h"

inline constexpr const char* kPreMfaChoiceCommand = "morvw:morvdtprechoice";

namespace PreMfaResult {

class CmdPreMfaResult : public MorvCommand
{
public:
    CmdPreMfaResult();

    // Reads "choice" and "offeringId"; an offering that is neither of ours changes nothing. Always 0.
    LONG Execute(const CArguments& arguments, MorvCommandMap& commands) override;
};

} // namespace PreMfaResult

// Adds the command to the host's map, which owns it from then on. The caller first makes sure that the name is free.
void RegisterPreMfaResultCommand();
