#pragma once

// The process's one holder of the managed OAuth2 header service. It keeps no header, token or user id: each request
// goes to the service, and the signed-in user is asked of the identity manager afresh. None of its members catches:
// an exception of the service, or E_OUTOFMEMORY for a text that cannot be passed, reaches the caller.

#include "platform/host/UtilitiesLib/TString.h"
#include "platform/interop/OAuth2Header.h"

#include <string>

class UtilityForOAuth
{
public:
    virtual ~UtilityForOAuth() = default;

    // Each leaves `header` as it was when the service has none.
    void GetOAuth2Header(std::string& header, char* iamUserId, bool flag);
    void GetPaymentsOAuth2Header(std::string& header, const std::string& key);
    // For the signed-in user; the service's answer.
    bool RefreshOAuth2Header();

    void ResetOrbixLogin();
    void SignOut(const Util::TString& first, const Util::TString& second);
    bool ManageTokens(char* first, bool firstFlag, Util::TString third, bool secondFlag);
    // The code of the user's choice, once the user has answered.
    int ShowPreMFAScreenForCore(const Util::TString& first, const Util::TString& second, bool flag, int number,
                                const Util::TString& fifth);
    // Empty when the service has none.
    Util::TString GetCoreAuthId(Util::TString text);
    // A copy freed with LocalFree, or null when the service has nothing to show.
    char* DisplayDialog();

    // Whether this user's tokens of the older scheme were handed over in this company file.
    bool DoesDBContainMigrationFlag();
    // Empty when nobody is signed in.
    void GetCurrentIamUserId(Util::TString& iamUserId);
    // Hands the company file's old sign-in data to the token service, and notes the first success for the user. True
    // when the service took it; never throws.
    bool MigrateDatFileForOAuth2Tokens(char* iamUserId, bool skipCompanyData);

private:
    OAuth2HeaderInterop m_service;
};

// Made on the first call; it lasts as long as the library.
UtilityForOAuth* GetUtilityForOAuth();

// The running product's major version, as the service is told it; 0 when the host cannot tell.
int ProductMajorVersion();
