#include "platform/interop/WebmailOAuthHelper.h"

#include "standin/control/Calls.h"
#include "standin/control/Webmail.h"

using namespace standin;

using Helper = WebmailOAuthHelperInterop;

// The window authorises every mailbox of a known provider unless a test scripts another answer.
Helper::AuthorizationStateReturn Helper::ExecuteWebmailAuthorizationWindow(std::string email, short provider,
                                                                           std::string& first, std::string& second)
{
    const bool known = provider == 0 || provider == 2;
    const Reply reply = Ask("WebmailOAuthHelperInterop::ExecuteWebmailAuthorizationWindow", email, provider);
    const auto state = static_cast<AuthorizationStateReturn>(
        reply.Or<int>(known ? Authorized : AuthorizationFailed, AuthorizationFailed));
    if (state == Authorized)
    {
        The<WebmailOAuth>().tokens[email] = "access-" + email;
        first = email;
        second = provider == 0 ? "gmail" : "outlook";
    }
    return state;
}

Helper::AccessTokenReturn Helper::GetAccessToken(std::string email, std::string second, std::string& token, bool flag)
{
    const auto& tokens = The<WebmailOAuth>().tokens;
    const auto found = tokens.find(email);
    if (Fails("WebmailOAuthHelperInterop::GetAccessToken", email, second, flag) || found == tokens.end())
        return TokenNotAvailable;
    token = found->second;
    return TokenAvailable;
}

bool Helper::IsReauthorizationReq(std::string email, short provider)
{
    const bool held = The<WebmailOAuth>().tokens.contains(email);
    return Ask("WebmailOAuthHelperInterop::IsReauthorizationReq", email, provider).Or(!held, true);
}

void Helper::InitialiseCef()
{
    Record("WebmailOAuthHelperInterop::InitialiseCef");
}

bool Helper::IsMorvWebmailSecuredEnabledByDCE()
{
    return Ask("WebmailOAuthHelperInterop::IsMorvWebmailSecuredEnabledByDCE").Or(The<WebmailOAuth>().securedByDce);
}

bool Helper::IsGmailSecuredEnabledByDCE()
{
    return Ask("WebmailOAuthHelperInterop::IsGmailSecuredEnabledByDCE").Or(The<WebmailOAuth>().gmailByDce);
}

bool Helper::IsOutlookSecuredEnabledByDCE()
{
    return Ask("WebmailOAuthHelperInterop::IsOutlookSecuredEnabledByDCE").Or(The<WebmailOAuth>().outlookByDce);
}
