// The sign-in family of the payments commands: each hands one request to the managed payments layer. None reports
// failure to the host, which would otherwise keep the request queued; a failure is logged once, naming the command.

#include "platform/interop/PaymentsIdentity.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "src/payments/identity/PaymentsCommands.h"
#include "src/payments/identity/PaymentsIdentity.h"

namespace {

// Absent gives the empty text.
Util::TString AccessPoint(const CArguments& arguments)
{
    Util::TString accessPoint;
    arguments.GetString("AccessPoint", accessPoint);
    return accessPoint;
}

template <std::invocable Body>
LONG Forward(const char* failure, Body&& body)
{
    Guarded(Complaint(failure), body);
    return 0;
}

using WithAccessPoint = void (PaymentsIdentityViewModel::*)(wchar_t*);

LONG ForwardAccessPoint(const char* failure, const CArguments& arguments, WithAccessPoint request)
{
    return Forward(failure, [&] {
        const Util::TString accessPoint = AccessPoint(arguments);
        CPaymentsIdentity::GetInstance();
        PaymentsIdentityViewModel viewModel;
        const Bstr text = ToSystemBstr(accessPoint);
        (viewModel.*request)(text.Get());
    });
}

LONG ForwardPlain(const char* failure, void (PaymentsIdentityViewModel::*request)())
{
    return Forward(failure, [&] {
        CPaymentsIdentity::GetInstance();
        PaymentsIdentityViewModel viewModel;
        (viewModel.*request)();
    });
}

} // namespace

LONG CmdPaymentsSignIn::Execute(const CArguments& arguments, MorvCommandMap&)
{
    return ForwardAccessPoint("CmdPaymentsSignIn::Execute - Failed to execute.", arguments,
                              &PaymentsIdentityViewModel::PaymentsSignIn);
}

LONG CmdPaymentsSignOut::Execute(const CArguments& arguments, MorvCommandMap&)
{
    return ForwardAccessPoint("CmdPaymentsSignOut::Execute - Failed to execute.", arguments,
                              &PaymentsIdentityViewModel::PaymentsSignOut);
}

LONG CmdLinkPaymentsAccount::Execute(const CArguments& arguments, MorvCommandMap&)
{
    return ForwardAccessPoint("CmdLinkPaymentsAccount::Execute - Failed to execute.", arguments,
                              &PaymentsIdentityViewModel::LinkPaymentsAccount);
}

LONG CmdPaymentsIdentityReset::Execute(const CArguments&, MorvCommandMap&)
{
    return ForwardPlain("PaymentsIdentityReset::Execute - Failed to execute.",
                        &PaymentsIdentityViewModel::PaymentsIdentityReset);
}

LONG CmdOmbraSignOut::Execute(const CArguments&, MorvCommandMap&)
{
    return ForwardPlain("CmdOmbraSignOut::Execute - Failed to execute.", &PaymentsIdentityViewModel::OmbraSignOut);
}

// The window appears only when the set-up conditions allow it.
LONG CmdPaymentsIdentitySetup::Execute(const CArguments& arguments, MorvCommandMap&)
{
    return Forward("ORCHID: CmdPaymentsIdentitySetup::Execute - Failed to execute.", [&] {
        const Util::TString accessPoint = AccessPoint(arguments);
        CPaymentsIdentity::GetInstance()->ShowPaymentsIdentitySetupWindow(accessPoint);
    });
}
