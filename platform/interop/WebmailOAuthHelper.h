#pragma once

#include <string>

// The managed OAuth of web-mail mailboxes: the authorisation window, the tokens, their refresh and storage, and the
// remote switches of the feature. Providers are 0 Gmail and 2 Outlook.
class WebmailOAuthHelperInterop
{
public:
    enum AuthorizationStateReturn : int
    {
        Authorized = 0,
        AuthorizationFailed = 1,
        AuthorizationCancelled = 2,
    };

    enum AccessTokenReturn : int
    {
        TokenAvailable = 0,
        TokenNotAvailable = 1,
        ReauthorizationRequired = 2,
    };

    // Runs the window in which the user authorises the mailbox; the two texts are the provider's answer.
    static AuthorizationStateReturn ExecuteWebmailAuthorizationWindow(std::string email, short provider,
                                                                      std::string& first, std::string& second);
    static AccessTokenReturn GetAccessToken(std::string email, std::string second, std::string& token, bool flag);
    static bool IsReauthorizationReq(std::string email, short provider);
    // Prepares the embedded browser that the authorisation window uses.
    static void InitialiseCef();

    static bool IsMorvWebmailSecuredEnabledByDCE();
    static bool IsGmailSecuredEnabledByDCE();
    static bool IsOutlookSecuredEnabledByDCE();
};
