#include "platform/host/SettingsLib/WebMailDBData.h"

#include "standin/control/Calls.h"
#include "standin/control/Mail.h"

using namespace standin;

Util::Status CWebMailDBData::LoadRegMailsFromDBPref()
{
    if (Fails("CWebMailDBData::LoadRegMailsFromDBPref"))
        return Util::Status::Failure();
    m_ids.assign(The<Mail>().webMailIds.begin(), The<Mail>().webMailIds.end());
    return Util::Status::Success();
}

Util::Status CWebMailDBData::LoadDefaultMailFromDBPref()
{
    if (Fails("CWebMailDBData::LoadDefaultMailFromDBPref"))
        return Util::Status::Failure();
    m_default = The<Mail>().defaultWebMailId;
    return Util::Status::Success();
}

int CWebMailDBData::GetNumMailIds() const
{
    return static_cast<int>(m_ids.size());
}

Util::TString CWebMailDBData::GetFullMailIdAtPos(int position) const
{
    return position >= 0 && position < GetNumMailIds() ? m_ids[position] : Util::TString();
}

namespace {

constexpr int kPasswordScheme = 5;
constexpr std::string_view kEncryptedMark = "enc5:";

template <class Field>
Field AccountField(std::string_view call, const Util::TString& mailId, Field Mail::WebMailAccount::*field)
{
    const auto& accounts = The<Mail>().webMailAccounts;
    const auto found = accounts.find(mailId.c_str());
    return Record(call, mailId).Or(found == accounts.end() ? Field() : found->second.*field);
}

} // namespace

std::string standin::EncryptedPassword(const std::string& password)
{
    std::string encrypted(kEncryptedMark);
    for (const char character : password)
        encrypted += static_cast<char>(character ^ 0x5A);
    return encrypted;
}

bool CWebMailDBData::HasEmailId() const
{
    return Record("CWebMailDBData::HasEmailId").Or(!m_ids.empty() || !m_default.IsEmpty());
}

Util::TString CWebMailDBData::GetServerIP(const Util::TString& mailId) const
{
    return AccountField("CWebMailDBData::GetServerIP", mailId, &Mail::WebMailAccount::server);
}

Util::TString CWebMailDBData::GetMailServerTypeStr(const Util::TString& mailId) const
{
    return AccountField("CWebMailDBData::GetMailServerTypeStr", mailId, &Mail::WebMailAccount::serverKind);
}

Util::TString CWebMailDBData::GetPasswordOfMailId(const Util::TString& mailId) const
{
    return AccountField("CWebMailDBData::GetPasswordOfMailId", mailId, &Mail::WebMailAccount::encryptedPassword);
}

Util::TString CWebMailDBData::GetPAUTHTokenForMailId(const Util::TString& mailId) const
{
    return AccountField("CWebMailDBData::GetPAUTHTokenForMailId", mailId, &Mail::WebMailAccount::token);
}

Util::TString CWebMailDBData::GetAssociatedTovraUserForMailId(const Util::TString& mailId) const
{
    return AccountField("CWebMailDBData::GetAssociatedTovraUserForMailId", mailId, &Mail::WebMailAccount::identityUser);
}

int CWebMailDBData::GetPortNum(const Util::TString& mailId) const
{
    return AccountField("CWebMailDBData::GetPortNum", mailId, &Mail::WebMailAccount::port);
}

int CWebMailDBData::GetSSL(const Util::TString& mailId) const
{
    return AccountField("CWebMailDBData::GetSSL", mailId, &Mail::WebMailAccount::ssl);
}

int CWebMailDBData::GetExtendedSecurity(const Util::TString& mailId) const
{
    return AccountField("CWebMailDBData::GetExtendedSecurity", mailId, &Mail::WebMailAccount::extendedSecurity);
}

Util::TString GetDecryptedPassword(const Util::TString& encrypted, int scheme)
{
    const std::string_view text = encrypted;
    if (Fails("GetDecryptedPassword", scheme) || scheme != kPasswordScheme || !text.starts_with(kEncryptedMark))
        return {};
    std::string password;
    for (const char character : text.substr(kEncryptedMark.size()))
        password += static_cast<char>(character ^ 0x5A);
    return password;
}
