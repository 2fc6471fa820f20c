#include "src/payments/identity/PaymentsCommands.h"

#include <memory>

namespace {

struct Registration
{
    const char* name;
    std::unique_ptr<MorvCommand> (*make)();
};

template <class Command>
std::unique_ptr<MorvCommand> Make()
{
    return std::make_unique<Command>();
}

// In the order in which the host learns of them.
const Registration kCommands[] = {
    {"morvw:PaymentsIdentitySetup", Make<CmdPaymentsIdentitySetup>},
    {"morvw:PaymentsSignOut", Make<CmdPaymentsSignOut>},
    {"morvw:PaymentsSignIn", Make<CmdPaymentsSignIn>},
    {"morvw:LinkPaymentsAccount", Make<CmdLinkPaymentsAccount>},
    {"morvw:PaymentsIdentityReset", Make<CmdPaymentsIdentityReset>},
    {"morvw:OmbraSignout", Make<CmdOmbraSignOut>},
    {"morvw:launch_instantfunding", Make<InstantFunding>},
    {"morvw:paymentlinks", Make<CmdPaymentLinks>},
};

} // namespace

CmdPaymentsIdentitySetup::CmdPaymentsIdentitySetup()
    : ModalPaymentsCommand(kCommands[0].name, "morvdt setup payments identity", "")
{
}

CmdPaymentsSignOut::CmdPaymentsSignOut() : ModalPaymentsCommand(kCommands[1].name, "morvdt payments signout", "") {}

CmdPaymentsSignIn::CmdPaymentsSignIn() : ModalPaymentsCommand(kCommands[2].name, "morvdt payments signin", "") {}

CmdLinkPaymentsAccount::CmdLinkPaymentsAccount()
    : ModalPaymentsCommand(kCommands[3].name, "morvdt link payments account", "")
{
}

CmdPaymentsIdentityReset::CmdPaymentsIdentityReset()
    : MorvCommand(kCommands[4].name, "morvdt payments identity data reset", "")
{
}

CmdOmbraSignOut::CmdOmbraSignOut() : MorvCommand(kCommands[5].name, "morvdt ombra signout", "") {}

InstantFunding::InstantFunding() : MorvCommand(kCommands[6].name, "Launch InstantFunding", "") {}

CmdPaymentLinks::CmdPaymentLinks() : MorvCommand(kCommands[7].name, "Launch workflow to create payment links", "") {}

// A name that something else registered first keeps that command.
void RegisterPaymentsCommands()
{
    for (const Registration& command : kCommands)
        if (!MorvCommands.Exists(command.name))
            MorvCommands.Add(command.make());
}
