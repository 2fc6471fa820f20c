/*
 * Tests the simulated company: loading it from JSON, opening and closing it, its users,
 * preferences, rights and configuration. Loaded data replaces the defaults, and OpenCompany makes
 * it current and announces this through CNotify listeners. User preferences and denied features
 * follow whoever is logged in, so the order of LogIn calls decides what a later read sees. Texts
 * come out in the system code page, one byte for an accented letter.
 */
#include "standin/control/Company.h"

#include "platform/host/AppServicesLib/System.h"
#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/SettingsLib/CUser.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "src/foundation/Settings.h"
#include "standin/control/CompanyFile.h"
#include "standin/control/Configuration.h"
#include "standin/control/Preferences.h"
#include "standin/control/Users.h"
#include "tests/support/HostTest.h"
#include "tests/support/SourceTree.h"

namespace {

using Company = HostTest;
using testing::StrEq;
using testing::ThrowsMessage;

TEST_F(Company, TheSampleLoadsInTheSystemCodePage)
{
    LoadCompany(SourcePath("samples/company.json"));
    OpenCompany();
    EXPECT_EQ(RequirePreferences().GetCompanyName(), "B\xE9langer & Fils <Joinery>");
    EXPECT_EQ(RequirePreferences().GetCurrentClosingDate(), DateType32(2023, 12, 31));
    EXPECT_EQ(DBMgr::DBManager::GetActiveFileMgr()->GetFileName(), "B\xE9langer & Fils.mvw");
    EXPECT_TRUE(CurrentUserIsOwner());
    EXPECT_EQ(LogIn("Zo\xEB").id, 2);
    // This denial is checked for the user who has just logged in, not for the owner who opened the
    // company.
    EXPECT_FALSE(FeaturePermissionAvailable(ProgramFeature::TimeTracking, UserAction::View, false));
}

TEST_F(Company, ABadFileIsRefusedInOneLineThatSaysWhere)
{
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"today\": }", "a.json:2: expected value"},
        {"7", "a.json: expected an array or an object"},
        {R"({"wether": 1})", "a.json: wether: unknown section"},
        {R"({"today": "2024-02-30"})", "a.json: today: expected a date such as 2024-03-15"},
        {R"({"users": [{"name": "A"}, {"owner": true}]})", "a.json: users[1].name: missing: expected a text"},
        {R"({"users": [{"name": "A", "roles": [1.5]}]})", "a.json: users[0].roles[0]: expected a whole number"},
        {R"({"users": [{"name": "A"}, {"name": "a"}]})", "a.json: users: there are two users named a"},
        {R"({"preferences": {"Colour": 1}})", "a.json: preferences.Colour: unknown preference"},
    };
    // The message gives a line number only when the JSON itself cannot be parsed; later errors
    // name the path to the value, such as users[1].name, with indexes counted from 0. User names
    // are compared without regard to case, so A and a collide.
    for (const auto& test : cases)
        EXPECT_THAT([&] { LoadCompanyText(test.first, "a.json"); },
                    ThrowsMessage<CompanyFileError>(StrEq(test.second)));
    // A folder is refused with the same message as a missing file.
    for (const std::string path : {"/no/such.json", "/"})
        EXPECT_THAT([&] { LoadCompany(path); },
                    ThrowsMessage<CompanyFileError>(StrEq(path + ": cannot read the file")));
}

// Adds its mark to the shared text when its notice arrives, or an exclamation mark if the system
// is not open at that moment. The text is held by reference and must outlive the witness.
template <class Notice>
struct Witness : CNotify<Notice>
{
    Witness(std::string& heard, char mark) : heard(heard), mark(mark) {}
    void OnNotify(const Notice&) override { heard += SystemIsOpen() ? mark : '!'; }

    std::string& heard;
    char mark;
};

TEST_F(Company, IsOpenFromItsFirstNoticeToItsLast)
{
    std::string heard;
    // The witnesses are created in the reverse of the expected order, so the digits can come out
    // ascending only through the order in which the notices are sent.
    Witness<CNotifyDataCloseSystem> sixth(heard, '6');
    Witness<CNotifySystemClosingDataSaved> fifth(heard, '5');
    Witness<CNotifyDataAboutToCloseSystem> fourth(heard, '4');
    Witness<NotifyFileOpenAfterOpenComplete> third(heard, '3');
    Witness<CNotifyOpenSystemFinish> second(heard, '2');
    Witness<CNotifyDataOpenSystem> first(heard, '1');
    OpenCompany();
    // Opening an open company sends nothing more; otherwise the first three digits would appear
    // twice.
    OpenCompany();
    CloseCompany();

    EXPECT_EQ(heard, "123456");
    // After closing, the handles are null and a write reports failure instead of throwing.
    EXPECT_EQ(PrefGetPrefHandle(), nullptr);
    EXPECT_EQ(GetCurrentUser(), nullptr);
    EXPECT_EQ(DBMgr::DBManager::GetActiveFileMgr(), nullptr);
    EXPECT_TRUE(WriteCompanyPreference("KEY", "value").Failed());
}

TEST_F(Company, AChangedPreferenceIsAnnouncedWithBothRecords)
{
    struct Listener : CNotify<CNotifyDataPrefsChanged>
    {
        void OnNotify(const CNotifyDataPrefsChanged& notice) override
        {
            // The notice carries the record before and after the change, so a listener can compare
            // the two without having kept the old one.
            seen = {notice.before->GetUseANumbers(), notice.after->GetUseANumbers()};
        }

        std::vector<bool> seen;
    } listener;
    ChangePref("UseANumbers", true);
    EXPECT_THAT(listener.seen, ElementsAre(false, true));
}

TEST_F(Company, TextsAndRightsBelongToOneUser)
{
    OpenCompany();
    WriteCompanyPreference("Shared", "all");
    DBPreferences::SetUserDBPreference("Own", "mine");
    // Own was stored under the user who opened the company, so Clerk does not find it, while the
    // company preference remains visible. The denial covers Clerk and printing only: viewing stays
    // allowed, and Admin may still print.
    LogIn("Clerk");
    DenyFeature(ProgramFeature::Insights, UserAction::Print);

    EXPECT_FALSE(CurrentUserIsAdminUser());
    EXPECT_EQ(ReadCompanyPreference("SHARED"), "all");
    EXPECT_EQ(FindUserPreference("Own"), std::nullopt);
    EXPECT_TRUE(HasRight(ProgramFeature::Insights, UserAction::View));
    EXPECT_FALSE(HasRight(ProgramFeature::Insights, UserAction::Print));

    LogIn("Admin");
    EXPECT_EQ(ReadUserPreference("OWN"), "mine");
    EXPECT_TRUE(HasRight(ProgramFeature::Insights, UserAction::Print));
}

TEST_F(Company, ConfigurationFallsBackOnlyWhenAValueIsAbsent)
{
    LoadCompanyText(R"({"configuration": {
        "switches": {"S": {"On": true}},
        "remote": {"S": {"Blank": "", "Group": {"Key": "deep"}}},
        "ini": {"Misc": {"Blank": "", "Off": "0 and more", "Size": "25 MB"}}}})");

    EXPECT_TRUE(IsSwitchOn("S", "On"));
    EXPECT_FALSE(IsSwitchOn("S", "Other"));
    // A value that is present but empty is returned as it is. Key exists only inside Group, so the
    // lookup without a group falls back to the default.
    EXPECT_EQ(RemoteValue("S", "Blank", "usual"), "");
    EXPECT_EQ(RemoteValue("S", "Key", "usual"), "usual");
    EXPECT_EQ(RemoteGroupValue("S", "Group", "Key"), "deep");
    // An empty entry counts as on although the default is false, and a text that starts with 0
    // counts as off. Numbers are read from the front, so 25 MB gives 25.
    EXPECT_TRUE(IniFlag("MISC", "Blank", false));
    EXPECT_FALSE(IniFlag("MISC", "Off", true));
    EXPECT_EQ(IniNumber("MISC", "SIZE", 2), 25);
    EXPECT_EQ(IniNumber("MISC", "Absent", -1), -1);
}

} // namespace
