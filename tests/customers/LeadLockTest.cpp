#include "standin/control/Company.h"
#include "standin/control/Forms.h"
#include "standin/control/Preferences.h"
#include "standin/control/Users.h"
#include "tessara/customers.h"
#include "tests/support/FaultSweep.h"

namespace {

constexpr const char* kLock = "LEAD_CENTER_MULTIUSER";

// Ann (id 2) opens the lead centre, and Bob (id 3) works in the same file.
class LeadLock : public HostTest
{
protected:
    LeadLock()
    {
        OpenCompany();
        SetMultiUser();
        ann = AddUser({.name = "Ann"}).id;
        bob = AddUser({.name = "Bob"}).id;
    }

    static void AsUser(const std::string& name)
    {
        for (User& user : The<Users>().all)
            user.signedIn = false;
        LogIn(name);
    }

    int ann = 0;
    int bob = 0;
};

TEST_F(LeadLock, TheLockNamesItsHolderInTheCompanyFile)
{
    AsUser("Bob");
    const int holderId = SignInOtherUser("Ann & <Co>").id;
    EXPECT_TRUE(SetLockingPreferences("Ann & <Co>", holderId));
    EXPECT_EQ(CompanyPreference(kLock), "<Preferences>\r\n"
                                        "    <UserName>Ann &amp; &lt;Co&gt;</UserName>\r\n"
                                        "    <UserId>" +
                                            std::to_string(holderId) +
                                            "</UserId>\r\n"
                                            "</Preferences>\r\n");
    Util::TString holder;
    EXPECT_TRUE(GetLockPreferences(holder));
    EXPECT_EQ(holder, "Ann & <Co>");

    ReleaseLock();
    EXPECT_EQ(CompanyPreference(kLock), "<Preferences>\r\n    <UserId>0</UserId>\r\n</Preferences>\r\n");
    EXPECT_FALSE(GetLockPreferences(holder));
    EXPECT_EQ(holder, "");
}

TEST_F(LeadLock, AnotherSignedInUserIsRefusedWithTheHoldersName)
{
    AsUser("Ann");
    SetLockingPreferences("Ann", ann);
    AsUser("Bob");
    SignInOtherUser("Ann");

    EXPECT_TRUE(IsLeadFeatureLocked());
    EXPECT_THAT(ShownMessages(), ElementsAre(ShownMessage{ShownMessage::Warning, 0, "",
                                                          "Lead Center is currently being accessed by Ann. Try again "
                                                          "later."}));
}

TEST_F(LeadLock, OnlyAnotherUserWhoIsStillSignedInHoldsIt)
{
    AsUser("Bob");
    SignInOtherUser("Carl");
    const std::tuple<const char*, std::function<void()>, bool> cases[] = {
        {"holder signed in", [] { SignInOtherUser("Ann"); }, true},
        {"holder signed out, another signed in", [] { SignOutOtherUser("Ann"); }, false},
        {"holder's name in capitals", [] { SignInOtherUser("Ann"); }, true},
        {"everybody else signed out", [] { SignOutOtherUser("Ann"), SignOutOtherUser("Carl"); }, false},
    };
    for (const auto& [name, arrange, locked] : cases)
    {
        arrange();
        SetLockingPreferences(std::string(name).find("capitals") != std::string::npos ? "ANN" : "Ann", ann);
        EXPECT_EQ(IsLeadFeatureLocked(), locked) << name;
    }

    // The current user's own lock, a lock of nobody and a nameless one never block.
    SignInOtherUser("Ann");
    EXPECT_FALSE(UserHasValidLock("Bob", bob));
    EXPECT_FALSE(UserHasValidLock("Ann", 0));
    EXPECT_FALSE(UserHasValidLock("", ann));
    EXPECT_TRUE(UserHasValidLock("ann", ann));
}

TEST_F(LeadLock, ANameLongerThanItsSlotIsComparedAsTheHostCutsIt)
{
    const std::string longName(40, 'n');
    AsUser("Bob");
    SignInOtherUser(longName);
    EXPECT_FALSE(UserHasValidLock(longName.c_str(), ann));
    EXPECT_TRUE(UserHasValidLock(longName.substr(0, 29).c_str(), ann));
}

TEST_F(LeadLock, ASingleUserFileIsNeverLocked)
{
    SetMultiUser(false);
    SignInOtherUser("Ann");
    SetLockingPreferences("Ann", ann);
    ClearJournal();
    EXPECT_FALSE(IsLeadFeatureLocked());
    EXPECT_EQ(CallCount("DBPreferences::GetCompanyDBPreference"), 0u);
}

TEST_F(LeadLock, AValueThatIsNotAnXmlDocumentNamesNobody)
{
    AsUser("Bob");
    SignInOtherUser("Ann");
    for (const char* value : {"<Preferences><UserName>Ann</UserName>", "<Preferences><UserId>2</UserId></Preferences>",
                              "<Preferences><UserName>Ann</UserName></Preferences>", "Ann"})
    {
        SetCompanyPreference(kLock, value);
        Util::TString holder;
        EXPECT_FALSE(GetLockPreferences(holder)) << value;
    }
}

// A lock that could not be written is not reported as taken.
TEST_F(LeadLock, AFailedWriteIsReported)
{
    Fail("DBPreferences::SetCompanyDBPreference");
    EXPECT_FALSE(SetLockingPreferences("Ann", ann));
    ClearFaults();
    EXPECT_TRUE(SetLockingPreferences("Ann", ann));

    Util::TString value = "stale";
    Fail("DBPreferences::GetCompanyDBPreference");
    EXPECT_FALSE(ReadPreferencesFromDB(kLock, value));
    EXPECT_EQ(value, "");
}

void ArrangeHeldLock()
{
    OpenCompany();
    SetMultiUser();
    const int ann = AddUser({.name = "Ann"}).id;
    LogIn("Bob");
    SignInOtherUser("Ann");
    SetLockingPreferences("Ann", ann);
}

FAULT_SWEEP(
    LeadLock,
    {.name = "AskWhetherLocked", .arrange = ArrangeHeldLock, .act = [] { IsLeadFeatureLocked(); }, .mayThrow = true},
    {.name = "TakeAndRelease",
     .arrange = ArrangeHeldLock,
     .act = [] { SetLockingPreferences("Bob", 3), ReleaseLock(); },
     .mayThrow = true});

} // namespace
