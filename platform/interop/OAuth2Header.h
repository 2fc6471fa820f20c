#pragma once

#include "platform/windows/Types.h"
#include "tessara/export.h"

#include <string>

// The managed OAuth2 header service. It owns the tokens, their refresh and their storage; the bridge only passes its
// arguments through. A text handed back as a BSTR belongs to the caller. The copying member that the bridge compiles
// is marked for export.
class OAuth2HeaderInterop
{
public:
    OAuth2HeaderInterop() = default;
    TESSARA_API OAuth2HeaderInterop(const OAuth2HeaderInterop& other);

    // Writes the header for the identity user into `header`, or leaves it as it was when there is none.
    void GetOAuth2Header(std::string& header, char* iamUserId, bool flag);
    // The header of the payments requests, in the same way.
    void GetPaymentsOAuth2Header(std::string& header, const std::string& key);
    bool RefreshOAuth2Header(char* iamUserId);

    void ResetOrbixLogin(BSTR iamUserId);
    void SignOut(BSTR first, BSTR second);
    bool ManageTokens(BSTR first, bool firstFlag, BSTR third, bool secondFlag);
    // Returns once the user has answered the screen, with the code of the choice.
    int ShowPreMFAScreenForCore(BSTR first, BSTR second, bool flag, int number, BSTR fifth);
    // Null when the service has no auth id to give.
    BSTR GetCoreAuthId(BSTR text);
    // Whether an e-mail change request was submitted for that payments e-mail: "true", "false" or another text of the
    // service's. Null when it cannot tell.
    BSTR GetECRSubmissionstatus(BSTR first, BSTR email);
    // Null or empty when there is nothing to show.
    BSTR DisplayDialog(int majorVersion);

    // Hands the company file's old sign-in data over once a company has opened. The record text is null, and the
    // tokens empty, when company data is skipped. True when the service took it.
    bool DatFileMigrate(BSTR iamUserId, bool skipCompanyData, BSTR companyRecord, int majorVersion,
                        bool alreadyMigrated, BSTR tokens);

    // Fills the four texts.
    void GetVaultryDetailsFromRoa(std::string& first, std::string& second, std::string& third, std::string& fourth);
};
