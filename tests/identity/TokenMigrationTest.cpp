#include "platform/windows/DataProtection.h"
#include "platform/windows/Heaps.h"
#include "src/identity/oauth/TokenStoreSettings.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Files.h"
#include "standin/control/Identity.h"
#include "standin/control/Preferences.h"
#include "standin/control/Users.h"
#include "tessara/identity.h"
#include "tests/support/FaultSweep.h"

namespace {

using TokenMigration = HostTest;

constexpr auto kMigrate = "OAuth2HeaderInterop::DatFileMigrate";

void ArrangeOldSignInData()
{
    The<CompanyState>().textRecords[{6, 0, 6}] = "old-record";
    The<Identity>().companyOAuth1Tokens = "oauth1-secret";
}

std::string MigratedFlag()
{
    const auto& preferences = CurrentUser().preferences;
    const auto found = preferences.find("MIGRATEDFROMOAUTH1");
    return found == preferences.end() ? "<unset>" : found->second.front();
}

void Reopen()
{
    CloseCompany();
    OpenCompany();
}

TEST_F(TokenMigration, EachOpenHandsTheOldDataOverAndTheFirstSuccessIsNoted)
{
    ArrangeOldSignInData();
    SignIn("iam-7", "auth-7");
    OpenCompany();
    EXPECT_THAT(CallsTo(kMigrate),
                ElementsAre(ElementsAre("iam-7", "false", "old-record", "34", "false", "oauth1-secret")));
    EXPECT_EQ(MigratedFlag(), "true");
    EXPECT_EQ(The<Identity>().migratedTokens, "oauth1-secret");

    // With the product's own pre-sign-in choice made, the open writes nothing else of the user's.
    SetUserPreference("COREPREMFAPOS", "135");
    ClearJournal();
    Reopen();
    EXPECT_EQ(LastCallTo(kMigrate).at(4), "true") << "already migrated";
    EXPECT_EQ(CallCount("DBPreferences::SetUserDBPreference"), 0u) << "noted once";
    for (const auto& text : Logged())
        EXPECT_THAT(text, Not(HasSubstr("oauth1-secret")));
}

TEST_F(TokenMigration, NothingHappensForNobodyAndNothingIsNotedOfAFailure)
{
    ArrangeOldSignInData();
    OpenCompany();
    EXPECT_EQ(CallCount(kMigrate), 0u) << "nobody signed in";
    EXPECT_EQ(MigratedFlag(), "<unset>");

    SignIn("iam-7", "auth-7");
    The<Identity>().migrationAccepted = false;
    Reopen();
    EXPECT_EQ(CallCount(kMigrate), 1u);
    EXPECT_EQ(MigratedFlag(), "<unset>");

    The<Identity>().migrationAccepted = true;
    Reopen();
    EXPECT_EQ(LastCallTo(kMigrate).at(4), "false") << "tried again";
    EXPECT_EQ(MigratedFlag(), "true");
}

TEST_F(TokenMigration, SkippingCompanyDataReadsNothingAndNotesNothing)
{
    ArrangeOldSignInData();
    OpenCompany();
    SignIn("iam-7", "auth-7");
    CurrentUser().preferences["MIGRATEDFROMOAUTH1"] = {"true"};
    char user[] = "iam-7";
    EXPECT_TRUE(DatFileMigrate(user, true));
    EXPECT_THAT(LastCallTo(kMigrate), ElementsAre("iam-7", "true", "<null>", "34", "false", ""));
    EXPECT_EQ(CallCount("DBRecord::Read") + CallCount("GetMorvIdentityManagerOAuthTokens"), 0u);

    CurrentUser().preferences.clear();
    EXPECT_TRUE(DatFileMigrate(user, true));
    EXPECT_EQ(MigratedFlag(), "<unset>");
}

TEST_F(TokenMigration, TheCompanyRecordIsReadUpToItsRoom)
{
    The<CompanyState>().textRecords[{6, 0, 6}] = std::string(3000, 'r') + "beyond";
    OpenCompany();
    SignIn("iam-7", "auth-7");
    char user[] = "iam-7";
    DatFileMigrate(user, false);
    EXPECT_EQ(LastCallTo(kMigrate).at(2), std::string(3000, 'r'));
}

TEST_F(TokenMigration, AFailingServiceIsLoggedAndNoted)
{
    OpenCompany();
    SignIn("iam-7", "auth-7");
    Fail(kMigrate, Fault::Exception);
    char user[] = "iam-7";
    EXPECT_FALSE(DatFileMigrate(user, false));
    EXPECT_THAT(LoggedErrors(), ElementsAre("Failed to Migrate Dat File"));
    EXPECT_EQ(MigratedFlag(), "<unset>");
}

TEST_F(TokenMigration, AFailureToFindTheUserStaysWithTheOpeningNotice)
{
    ArrangeOldSignInData();
    SignIn("iam-7", "auth-7");
    SetUserPreference("COREPREMFAPOS", "135"); // no pre-sign-in screen is due, which would ask for the user too
    Fail("MorvIdentityManagerCPPWrapper::GetIAMUser", Fault::Exception);
    EXPECT_NO_THROW(OpenCompany());
    EXPECT_THAT(LoggedErrors(), testing::UnorderedElementsAre("Failed to Migrate Dat File", "Failed to Expire tokens"));
    EXPECT_EQ(CallCount(kMigrate), 0u);
}

// Protects the bytes as the sign-in layer's token file is protected: the store's fixed text, then the caller's.
std::string Protect(const std::string& plain, const std::string& callerText)
{
    std::string entropy = std::string(TokenStore::Settings::kTokenFileEntropy) + callerText;
    DATA_BLOB in{static_cast<DWORD>(plain.size()), reinterpret_cast<BYTE*>(const_cast<char*>(plain.data()))};
    DATA_BLOB salt{static_cast<DWORD>(entropy.size()), reinterpret_cast<BYTE*>(entropy.data())};
    DATA_BLOB out{};
    EXPECT_TRUE(CryptProtectData(&in, nullptr, &salt, nullptr, nullptr, 0, &out));
    std::string sealed(reinterpret_cast<const char*>(out.pbData), out.cbData);
    LocalFree(out.pbData);
    return sealed;
}

constexpr auto kTokenFile = "C:\\Data\\Morv\\tokens.dat";

std::string Decrypt(const char* callerText)
{
    std::string text = callerText;
    return TakeLocal(DecryptDatFile(text.data(), kTokenFile));
}

TEST_F(TokenMigration, TheTokenFileOpensOnlyWithItsEntropyAndWhole)
{
    using namespace std::string_literals;
    struct Case
    {
        const char* name;
        std::string plain;
        const char* sealedWith;
        const char* openedWith;
        std::string expected;
    };
    const Case cases[] = {
        {"no zero byte", "token=abc", "user-1", "user-1", "token=abc"},
        {"an embedded zero", "token=abc\0rest"s, "user-1", "user-1", "token=abc"},
        {"the fixed text alone", "only fixed", "", "", "only fixed"},
        {"another caller's text", "token=abc", "user-1", "user-2", ""},
        {"the fixed text missing", "token=abc", "", "user-1", ""},
        {"an empty file", "", "", "", ""},
    };
    for (const Case& each : cases)
    {
        PutFile(kTokenFile, each.plain.empty() ? std::string() : Protect(each.plain, each.sealedWith));
        EXPECT_EQ(Decrypt(each.openedWith), each.expected) << each.name;
    }

    const std::string sealed = Protect("token=abc", "user-1");
    for (std::size_t at : {std::size_t{0}, std::size_t{5}, sealed.size() / 2, sealed.size() - 1})
    {
        std::string damaged = sealed;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x01);
        PutFile(kTokenFile, damaged);
        EXPECT_EQ(Decrypt("user-1"), "") << "a byte changed at " << at;
        EXPECT_EQ(FileContent(kTokenFile), damaged) << "the file is left as it was";
    }
    PutFile(kTokenFile, sealed.substr(0, sealed.size() - 1));
    EXPECT_EQ(Decrypt("user-1"), "") << "cut short";
    PutFile(kTokenFile, sealed);
    EXPECT_EQ(Decrypt("user-1"), "token=abc") << "nothing lost";
    EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(TokenMigration, AMissingFileGivesAnEmptyTextAndTheDataFileLiesBesideTheIni)
{
    char* missing = DecryptDatFile(nullptr, "C:\\Data\\Morv\\none.dat");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(TakeLocal(missing), "");
    The<Installation>().dataDirectory = "C:\\ProgramData\\Morv\\";
    EXPECT_EQ(TakeLocal(GetMorvDataIniPath()), "C:\\ProgramData\\Morv\\MorvInfo.dat");
}

FAULT_SWEEP(TokenMigration,
            {.name = "MigrateOldData",
             .arrange =
                 [] {
                     ArrangeOldSignInData();
                     OpenCompany();
                     SignIn("iam-7", "auth-7");
                 },
             .act =
                 [] {
                     char user[] = "iam-7";
                     DatFileMigrate(user, false);
                 }},
            {.name = "DecryptTokenFile",
             .arrange = [] { PutFile(kTokenFile, Protect("token=abc", "user-1")); },
             .act = [] { Decrypt("user-1"); }});

} // namespace
