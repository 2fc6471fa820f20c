// The loan-forgiveness reports need the signed-in identity user's authorisation. Without it, the user is asked to
// sign in: on the pre-sign-in screen when the company file has no realm yet, else at the identity manager's prompt.

#include "platform/host/CommandsUiLib/WindowManager.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "src/payroll/forgiveness/OAuth2Header.h"
#include "tessara/customers.h"
#include "tessara/identity.h"

namespace {

char kSource[] = "PPPReports";

// Whether the user went on to sign in, as the screen or the prompt answers.
bool AskToSignIn()
{
    Bstr realmId;
    GetKivraRealmId(realmId.Put());
    if (SysStringLen(realmId.Get()) == 0)
        return ShowPreROAScreen(GetCurrentWindow(), "", "0", true, false, true, false, kSource, "", true);
    return PromptUserToLogin(false, true, false, false, kSource);
}

void ReportFailure(const Failure& failure)
{
    LogError("PPPForgiveness::AuthorizeUser::Failed to Authorize User : %s",
             failure.IsStandard() && !failure.what.empty() ? failure.what.c_str() : "Unknown exception");
}

} // namespace

TESSARA_EXPORT bool AuthorizeUser()
{
    return Guarded(false, ReportFailure, [] {
        if (!PPPForgivenessFTEDetails::GetOAuth2Header().empty())
            return true;
        const bool signedIn = AskToSignIn();
        return !PPPForgivenessFTEDetails::GetOAuth2Header().empty() || signedIn;
    });
}
