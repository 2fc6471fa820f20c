// Each time a company file has finished opening with someone signed in online, the file's sign-in data of the older
// scheme goes to the token service, which decides what to take. The bridge only notes the first success.

#include "src/identity/oauth/TokenMigration.h"

#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/DatabaseLib/DBRecord.h"
#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/SettingsLib/MorvIdentityManagerTokens.h"
#include "platform/host/ToolsLib/Notify.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Settings.h"
#include "src/foundation/Text.h"
#include "src/identity/oauth/UtilityForOAuth.h"

#include <vector>

namespace {

// The company record that carries the file's old sign-in data, and the room that is read of it.
constexpr int kRecordTable = 6;
constexpr int kRecordId = 0;
constexpr int kRecordKind = 6;
constexpr std::size_t kRecordRoom = 3000;

std::string ReadCompanyRecord()
{
    std::vector<char> block(kRecordRoom + 1, '\0');
    StringRecordBuffer buffer(block.data(), kRecordRoom, 0);
    DBRecord(kRecordTable, kRecordId, kRecordKind).Read(buffer);
    return block.data();
}

class DatFileTokenMigration : public CNotify<CNotifyOpenSystemFinish>
{
    // Asking who is signed in can fail as well; nothing of it may reach the host's notice.
    void OnNotify(const CNotifyOpenSystemFinish&) override
    {
        Guarded(Complaint("Failed to Migrate Dat File"), [] {
            UtilityForOAuth* utility = GetUtilityForOAuth();
            Util::TString iamUserId;
            utility->GetCurrentIamUserId(iamUserId);
            if (iamUserId.IsEmpty())
                return;
            std::string userId(iamUserId.c_str());
            utility->MigrateDatFileForOAuth2Tokens(userId.data(), false);
        });
    }
};

DatFileTokenMigration migrationOnOpen;

} // namespace

bool MigrationRecorded()
{
    return EqualsExactly(ReadUserPreference(kMigratedFromOAuth1), "true");
}

bool UtilityForOAuth::MigrateDatFileForOAuth2Tokens(char* iamUserId, bool skipCompanyData)
{
    bool migrated = false;
    Guarded(Complaint("Failed to Migrate Dat File"), [&] {
        std::string record;
        bool alreadyMigrated = false;
        Util::TString tokens;
        if (!skipCompanyData)
        {
            record = ReadCompanyRecord();
            alreadyMigrated = MigrationRecorded();
            GetMorvIdentityManagerOAuthTokens(tokens);
        }
        const Bstr user = ToSystemBstr(iamUserId);
        const Bstr recordText = skipCompanyData ? Bstr() : ToSystemBstr(record);
        const Bstr tokenText = ToSystemBstr(tokens);
        migrated = m_service.DatFileMigrate(user.Get(), skipCompanyData, recordText.Get(), ProductMajorVersion(),
                                            alreadyMigrated, tokenText.Get());
        if (migrated && !skipCompanyData && !alreadyMigrated)
            DBPreferences::SetUserDBPreference(kMigratedFromOAuth1, "true");
    });
    return migrated;
}
