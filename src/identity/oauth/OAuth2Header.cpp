// The host's and the windows' doors onto the OAuth2 header service. Most of them turn a failure into one log line and
// a neutral value; none of them logs a header, a token or what the service was given.

#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/SettingsLib/MorvIdentityManagerTokens.h"
#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Settings.h"
#include "src/identity/oauth/UtilityForOAuth.h"
#include "tessara/identity.h"

void GetOAuth2Header(std::string& header, char* iamUserId, bool flag)
{
    Guarded(Complaint("OAUTH2 : Failed to get OAuth2 header"),
            [&] { GetUtilityForOAuth()->GetOAuth2Header(header, iamUserId, flag); });
}

void GetPaymentsOAuth2Header(std::string& header, const std::string& key)
{
    Guarded(Complaint("OAUTH2 : Failed to get Payments OAuth2 header"),
            [&] { GetUtilityForOAuth()->GetPaymentsOAuth2Header(header, key); });
}

bool RefreshOAuth2Header()
{
    return Guarded(false, Complaint("OAUTH2 : Failed to refresh OAuth2 header"),
                   [] { return GetUtilityForOAuth()->RefreshOAuth2Header(); });
}

void ResetOrbixLogin()
{
    Guarded(Complaint("OAUTH2 : Failed to Reset Orbix Login"), [] { GetUtilityForOAuth()->ResetOrbixLogin(); });
}

void SignOut(const Util::TString& first, const Util::TString& second)
{
    Guarded(Complaint("OAUTH2 : Failed to SignOut"), [&] { GetUtilityForOAuth()->SignOut(first, second); });
}

int ManageTokens(char* first, bool firstFlag, Util::TString third, bool secondFlag)
{
    return Guarded(0, Complaint("OAUTH2 : Failed to manage tokens"),
                   [&] { return GetUtilityForOAuth()->ManageTokens(first, firstFlag, third, secondFlag) ? 1 : 0; });
}

char* DisplayDialog()
{
    return Guarded<char*>(nullptr, Complaint("OAUTH2 : Failed to Display Dialog"),
                          [] { return GetUtilityForOAuth()->DisplayDialog(); });
}

int DoesDBContainMigrationFlag()
{
    return Guarded(0, Complaint("OAUTH2 : Failed to get Migration flag"),
                   [] { return GetUtilityForOAuth()->DoesDBContainMigrationFlag() ? 1 : 0; });
}

bool DatFileMigrate(char* iamUserId, bool skipCompanyData)
{
    return Guarded(false, Complaint("OAUTH2 : Failed to Migrate Dat File"),
                   [&] { return GetUtilityForOAuth()->MigrateDatFileForOAuth2Tokens(iamUserId, skipCompanyData); });
}

char* GetOAuth1TokensFromDB()
{
    return Guarded<char*>(nullptr, Complaint("OAUTH2 : Failed to retrieve OAuth1 tokens"), [] {
        Util::TString tokens;
        GetMorvIdentityManagerOAuthTokens(tokens);
        return tokens.IsEmpty() ? nullptr : LocalCopy(tokens);
    });
}

char* GetOrbixUserIdentity()
{
    // The caller does not free the text: it stays good until the next call.
    static Util::TString iamUserId;
    Util::TString current;
    GetUtilityForOAuth()->GetCurrentIamUserId(current);
    iamUserId = current;
    return const_cast<char*>(iamUserId.c_str());
}

void GetVaultryDetailsFromRoa(std::string& first, std::string& second, std::string& third, std::string& fourth)
{
    OAuth2HeaderInterop service;
    service.GetVaultryDetailsFromRoa(first, second, third, fourth);
}

char* GetDBPrefFlag(const char* key)
{
    return LocalCopy(ReadUserPreference(key));
}

void SetDBPrefFlag(const char* key, const char* value)
{
    if (key && value)
        DBPreferences::SetUserDBPreference(key, value);
}
