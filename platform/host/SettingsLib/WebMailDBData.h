#pragma once

#include "platform/host/UtilitiesLib/Status.h"
#include "platform/host/UtilitiesLib/TString.h"

#include <vector>

// The user's web-mail sender addresses, kept in the company file's preferences.
class CWebMailDBData
{
public:
    Util::Status LoadRegMailsFromDBPref();
    Util::Status LoadDefaultMailFromDBPref();

    int GetNumMailIds() const;
    // Empty beyond the last.
    Util::TString GetFullMailIdAtPos(int position) const;
    Util::TString GetDefaultId() const { return m_default; }
    bool HasEmailId() const;

    // The account of a mail id, as the user set it up; empty texts and 0 for an id that has none.
    Util::TString GetServerIP(const Util::TString& mailId) const;
    Util::TString GetMailServerTypeStr(const Util::TString& mailId) const;
    // Encrypted: GetDecryptedPassword gives the password itself.
    Util::TString GetPasswordOfMailId(const Util::TString& mailId) const;
    Util::TString GetPAUTHTokenForMailId(const Util::TString& mailId) const;
    // The signed-in identity user whom the account belongs to.
    Util::TString GetAssociatedTovraUserForMailId(const Util::TString& mailId) const;
    int GetPortNum(const Util::TString& mailId) const;
    int GetSSL(const Util::TString& mailId) const;
    int GetExtendedSecurity(const Util::TString& mailId) const;

private:
    std::vector<Util::TString> m_ids;
    Util::TString m_default;
};

// The host's decryption of a stored password; `scheme` names how it was encrypted. Empty when it does not decrypt.
Util::TString GetDecryptedPassword(const Util::TString& encrypted, int scheme);
