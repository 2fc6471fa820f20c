#include "platform/interop/OAuth2Header.h"

#include "platform/windows/CodePage.h"

#include "standin/control/Calls.h"
#include "standin/control/Identity.h"
#include "standin/control/Payments.h"

using namespace standin;

namespace {

bool IsSignedInUser(const std::string& iamUserId)
{
    const auto& identity = The<Identity>();
    return !identity.iamUserId.empty() && identity.iamUserId == iamUserId;
}

std::string NarrowText(BSTR text)
{
    return text ? AnsiFromWide(text) : std::string();
}

} // namespace

void OAuth2HeaderInterop::GetOAuth2Header(std::string& header, char* iamUserId, bool flag)
{
    Record("OAuth2HeaderInterop::GetOAuth2Header", iamUserId, flag);
    const auto& identity = The<Identity>();
    if (iamUserId && IsSignedInUser(iamUserId) && !identity.oauthHeader.empty())
        header = identity.oauthHeader;
}

void OAuth2HeaderInterop::GetPaymentsOAuth2Header(std::string& header, const std::string& key)
{
    Record("OAuth2HeaderInterop::GetPaymentsOAuth2Header", key);
    const auto& identity = The<Identity>();
    if (!identity.iamUserId.empty() && !identity.paymentsHeader.empty())
        header = identity.paymentsHeader;
}

bool OAuth2HeaderInterop::RefreshOAuth2Header(char* iamUserId)
{
    const Reply reply = Record("OAuth2HeaderInterop::RefreshOAuth2Header", iamUserId);
    return reply.Or(iamUserId && IsSignedInUser(iamUserId) && !The<Identity>().oauthHeader.empty());
}

void OAuth2HeaderInterop::ResetOrbixLogin(BSTR iamUserId)
{
    Record("OAuth2HeaderInterop::ResetOrbixLogin", iamUserId);
}

void OAuth2HeaderInterop::SignOut(BSTR first, BSTR second)
{
    Record("OAuth2HeaderInterop::SignOut", first, second);
    standin::SignOut();
}

bool OAuth2HeaderInterop::ManageTokens(BSTR first, bool firstFlag, BSTR third, bool secondFlag)
{
    const Reply reply = Record("OAuth2HeaderInterop::ManageTokens", first, firstFlag, third, secondFlag);
    return reply.Or(IsSignedInUser(NarrowText(first)));
}

int OAuth2HeaderInterop::ShowPreMFAScreenForCore(BSTR first, BSTR second, bool flag, int number, BSTR fifth)
{
    const Reply reply = Record("OAuth2HeaderInterop::ShowPreMFAScreenForCore", first, second, flag, number, fifth);
    return reply.Or(The<Identity>().preSignInChoice);
}

BSTR OAuth2HeaderInterop::GetCoreAuthId(BSTR text)
{
    const auto& identity = The<Identity>();
    return Record("OAuth2HeaderInterop::GetCoreAuthId", text)
        .Bstr(identity.authId.empty() ? nullptr : identity.authId.c_str());
}

BSTR OAuth2HeaderInterop::GetECRSubmissionstatus(BSTR first, BSTR email)
{
    return Record("OAuth2HeaderInterop::GetECRSubmissionstatus", first, email)
        .Bstr(The<PaymentsSignIn>().ecrSubmissionStatus.c_str());
}

BSTR OAuth2HeaderInterop::DisplayDialog(int majorVersion)
{
    return Record("OAuth2HeaderInterop::DisplayDialog", majorVersion).Bstr(The<Identity>().dialogText.c_str());
}

bool OAuth2HeaderInterop::DatFileMigrate(BSTR iamUserId, bool skipCompanyData, BSTR companyRecord, int majorVersion,
                                         bool alreadyMigrated, BSTR tokens)
{
    const Reply reply = Record("OAuth2HeaderInterop::DatFileMigrate", iamUserId, skipCompanyData, companyRecord,
                               majorVersion, alreadyMigrated, tokens);
    auto& identity = The<Identity>();
    const bool accepted = reply.Or(identity.migrationAccepted && IsSignedInUser(NarrowText(iamUserId)));
    if (accepted)
        identity.migratedTokens = NarrowText(tokens);
    return accepted;
}

void OAuth2HeaderInterop::GetVaultryDetailsFromRoa(std::string& first, std::string& second, std::string& third,
                                                   std::string& fourth)
{
    Record("OAuth2HeaderInterop::GetVaultryDetailsFromRoa");
    const auto& details = The<Identity>().vaultryDetails;
    first = details[0];
    second = details[1];
    third = details[2];
    fourth = details[3];
}
