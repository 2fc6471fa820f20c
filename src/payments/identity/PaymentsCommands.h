#pragma once

// The eight payments host commands. Each is made once, on the first company-file open of the process, and belongs to
// the host's command map from then on. The sign-in family hands one request to the managed payments layer and
// answers 0 whatever happened, so that the host may queue a failed one to run again; the two launchers open web
// plug-ins in the app shell.

#include "platform/host/CommandsUiLib/MorvCommand.h"

// Runs while a modal window is open.
class ModalPaymentsCommand : public MorvCommand
{
public:
    using MorvCommand::MorvCommand;
    bool IsExecutableFromModalState() const override { return true; }
};

class CmdPaymentsIdentitySetup : public ModalPaymentsCommand
{
public:
    CmdPaymentsIdentitySetup();
    LONG Execute(const CArguments& arguments, MorvCommandMap& commands) override;
};

class CmdPaymentsSignOut : public ModalPaymentsCommand
{
public:
    CmdPaymentsSignOut();
    LONG Execute(const CArguments& arguments, MorvCommandMap& commands) override;
};

class CmdPaymentsSignIn : public ModalPaymentsCommand
{
public:
    CmdPaymentsSignIn();
    LONG Execute(const CArguments& arguments, MorvCommandMap& commands) override;
};

class CmdLinkPaymentsAccount : public ModalPaymentsCommand
{
public:
    CmdLinkPaymentsAccount();
    LONG Execute(const CArguments& arguments, MorvCommandMap& commands) override;
};

class CmdPaymentsIdentityReset : public MorvCommand
{
public:
    CmdPaymentsIdentityReset();
    LONG Execute(const CArguments& arguments, MorvCommandMap& commands) override;
};

class CmdOmbraSignOut : public MorvCommand
{
public:
    CmdOmbraSignOut();
    LONG Execute(const CArguments& arguments, MorvCommandMap& commands) override;
};

// Arguments "AccessPoint" and "EligibilityCheck" ("y" asks for the company's eligibility first). The plug-in
// launch's result, or E_FAIL when a check refused.
class InstantFunding : public MorvCommand
{
public:
    InstantFunding();
    LONG Execute(const CArguments& arguments, MorvCommandMap& commands) override;

    // Each arrives holding its default, and keeps it when the remote configuration has none.
    void ReadDCEValues(std::string& height, std::string& width, std::string& windowType,
                       std::string& calloutControlId) const;
};

// Argument "source", where the request comes from. Without a merchant-service account it starts payments
// onboarding and answers 0; otherwise the plug-in launch's result, or E_FAIL when a check refused.
class CmdPaymentLinks : public MorvCommand
{
public:
    CmdPaymentLinks();
    LONG Execute(const CArguments& arguments, MorvCommandMap& commands) override;

    // The payment-request page; empty when the configuration could not be read.
    std::string ReadBaseURL() const;
    // Each arrives holding its default, and keeps it when the remote configuration has none.
    void ReadDCEValues(std::string& windowType, std::string& height, std::string& width) const;
};

// Adds each command whose name is still free to the host's map.
void RegisterPaymentsCommands();
