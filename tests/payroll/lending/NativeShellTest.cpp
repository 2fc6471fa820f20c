/*
 * Exercises the native shell's exported calls: completing a lending address before navigation,
 * opening the app shell plugin, showing the screens that come before sign-in, and handing over
 * plugin settings and window calls. The fixture opens a company with a known realm, and the
 * address tests then vary sign-in, user and realms. A lending request made earlier matters,
 * because its access point and tracking code turn up in addresses completed later. Strings cross
 * the boundary as BSTRs that the caller frees, which the fixture's helpers take care of.
 */
#include "platform/windows/Bstr.h"
#include "standin/control/Company.h"
#include "standin/control/Users.h"
#include "standin/control/Windows.h"
#include "tessara/payroll.h"
#include "tests/payroll/lending/Lending.h"
#include "tests/support/FaultSweep.h"

#include "tessara/owner.h"

#include <cstring>

namespace {

using namespace lending;

class NativeShell : public HostTest
{
protected:
    // The identity service's realm of the company file is the file's own.
    NativeShell() { OpenCompanyWithRealms("core-2", "", ""); }

    // The completed address, or "<false>" when there is none.
    static std::string Prepared(short authType, const char* url)
    {
        // The owner keeps the input string alive over the call and frees it on either way out.
        Bstr text = ToBstr(url);
        // Starts as a pointer that is neither null nor valid, so the null check below proves that
        // a refusal resets the output instead of leaving it as it was.
        wchar_t* out = reinterpret_cast<wchar_t*>(1);
        const bool prepared = PrepareURLForNavigation(authType, text.Get(), out);
        if (!prepared)
        {
            EXPECT_EQ(out, nullptr);
            return "<false>";
        }
        return TakeBstr(out);
    }

public:
    using Bstr = Owner<BSTR, SysFreeString>;
    // Public because the sweep at the end calls it from outside the fixture.
    static Bstr ToBstr(const char* text) { return Bstr(SysAllocString(WideFromAnsi(text).c_str())); }
};

// Types 0 and 1 both give the core realm here and type 3 asks for the payments realm. The realm
// type is added only when signed out, and without a payments realm both realm items are left out
// while the rest stays.
TEST_F(NativeShell, OnlyTheFourLendingPagesAreCompletedWithTheRealmAndTheUsersRole)
{
    // The first two arguments come back below as src and track.
    launchFundingSupport("banner", "t-1", "none-such");
    SignIn("user-4", "auth-4");
    const std::string common = "&src=banner&track=t-1&isAdmin=true&hasAccountingPermission=yes";
    EXPECT_EQ(Prepared(1, kStatusPage), std::string(kStatusPage) + "?realmid=core-2" + common) << "signed in";
    EXPECT_EQ(Prepared(0, kPPPPage), std::string(kPPPPage) + "?realmid=core-2" + common);
    // An empty authorization header is what makes the session count as signed out; the user and
    // the company stay the same.
    The<Identity>().oauthHeader.clear();
    EXPECT_EQ(Prepared(1, kForgivenessPage), std::string(kForgivenessPage) + "?realmid=core-2&realmtype=core" + common)
        << "signed out";
    EXPECT_EQ(Prepared(3, kSignedOutPage), std::string(kSignedOutPage) + "?src=banner&track=t-1&isAdmin=true"
                                                                         "&hasAccountingPermission=yes")
        << "no payments realm";

    // Refused are a page outside the four, a lending page that already carries a query, an empty
    // address and a null one. The match is on the whole address, so "?a=b" is enough to miss it.
    EXPECT_EQ(Prepared(1, kMarketPlace), "<false>");
    EXPECT_EQ(Prepared(1, (std::string(kStatusPage) + "?a=b").c_str()), "<false>");
    EXPECT_EQ(Prepared(1, ""), "<false>");
    wchar_t* out = nullptr;
    EXPECT_FALSE(PrepareURLForNavigation(1, nullptr, out));
}

// The realm "core&isAdmin=true" has to arrive as "core%26isAdmin%3Dtrue". Unencoded, it would add
// a second isAdmin item ahead of the real one, which is false for this user, and the # in "t#x"
// would cut off everything behind it.
TEST_F(NativeShell, TheValuesAreEncodedSoThatTheyCannotAddOrCutItems)
{
    OpenCompanyWithRealms("core&isAdmin=true", "", "pay#1");
    // Together with the denied feature this turns both role items round, to isAdmin=false and
    // hasAccountingPermission=no.
    LogIn("Clerk");
    DenyFeature(ProgramFeature::Accounting);
    launchFundingSupport("a&isAdmin=true", "t#x", "");
    EXPECT_EQ(Prepared(1, kStatusPage), std::string(kStatusPage) +
                                            "?realmid=core%26isAdmin%3Dtrue&realmtype=core&src=a%26isAdmin%3Dtrue"
                                            "&track=t%23x&isAdmin=false&hasAccountingPermission=no");
    EXPECT_EQ(Prepared(3, kStatusPage), std::string(kStatusPage) + "?realmid=pay%231&realmtype=payments"
                                                                   "&src=a%26isAdmin%3Dtrue&track=t%23x"
                                                                   "&isAdmin=false&hasAccountingPermission=no");
}

// Missing realms drop their items altogether, but src and track stay in the address with nothing
// behind the equals sign.
TEST_F(NativeShell, BeforeAnyLendingRequestTheAccessPointAndTrackingCodeAreEmpty)
{
    OpenCompanyWithRealms("", "", "");
    EXPECT_EQ(Prepared(1, kStatusPage),
              std::string(kStatusPage) + "?src=&track=&isAdmin=true&hasAccountingPermission=yes");
}

TEST_F(NativeShell, TheAppShellPluginOpensTheStatusPageInTheLoanTypesContext)
{
    const std::string forgiveness = "ppp_forgiveness";
    // The plugin id is the same for both rows, so the context can only follow from the loan type:
    // "ppp_forgiveness" has its own and "Unknown" gets the general one.
    for (const auto& [loanType, context] :
         {std::pair{forgiveness.c_str(), "LaunchMorvCapitalPPPForgiveness"}, {"Unknown", "LaunchMorvCapital"}})
    {
        // The call takes a char pointer that is not const, so it gets a writable copy.
        std::string copy = loanType;
        EXPECT_EQ(LaunchCapitalWithAppShellV2(const_cast<char*>("MorvCapitalPPP"), copy.data()), 0);
        EXPECT_EQ(LastLaunch().name, "morvw:launch_appshell_plugin");
        EXPECT_EQ(LastLaunch().Argument("url"), kStatusPage);
        EXPECT_EQ(LastLaunch().Argument("authType"), "1");
        EXPECT_EQ(LastLaunch().Argument("pluginid"), "MorvCapitalPPP");
        EXPECT_EQ(LastLaunch().Argument("plugincontext"), context);
    }
    EXPECT_THAT(UsageTexts(kLendingEvent),
                ElementsAre("LaunchCapitalWithAppShellV2:MORVCAPITAL_DIRECT_LENDING_SHOWN_APPSHELLV2",
                            "LaunchCapitalWithAppShellV2:MORVCAPITAL_DIRECT_LENDING_SHOWN_APPSHELLV2"));

    // A negative result from the command goes back to the caller unchanged and without a usage
    // event, so the count stays at the two from the loop. An exception becomes E_FAIL and one
    // error line instead.
    OnCommand("morvw:launch_appshell_plugin", [](const CArguments&) -> LONG { return -2; });
    EXPECT_EQ(LaunchCapitalWithAppShellV2(const_cast<char*>("MorvCapital"), const_cast<char*>("Unknown")), -2);
    EXPECT_EQ(UsageTexts(kLendingEvent).size(), 2u) << "no event for a failed launch";
    Fail("ExecuteCommand", Fault::Exception);
    EXPECT_EQ(LaunchCapitalWithAppShellV2(const_cast<char*>("MorvCapital"), const_cast<char*>("Unknown")), E_FAIL);
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("LaunchCapitalWithAppShellV2: Error showing morv capital direct lending via AppshellV2"));
}

// With a connection the answer is the form's own: true where it is scripted so, false for the
// other form, which has no script.
TEST_F(NativeShell, ThePreSignInScreensNeedTheInternetAndReportOnlyAStandardFailure)
{
    Script("ManagedCommonHelper::LaunchPPPForm", true);
    EXPECT_TRUE(ShowPPPScreen(nullptr, "hello", true, false, "ppp"));
    EXPECT_THAT(LastCallTo("ManagedCommonHelper::LaunchPPPForm"),
                ElementsAre(testing::_, "hello", "true", "false", "ppp"));
    EXPECT_FALSE(ShowCapitalPreROAScreen(nullptr, "", true, true)) << "closed without going through";

    The<Installation>().online = false;
    // The form is still scripted to answer true, so this false comes from the connection check.
    EXPECT_FALSE(ShowPPPScreen(nullptr, "", true, true, "ppp"));
    EXPECT_FALSE(ShowCapitalPreROAScreen(nullptr, "", true, true));
    EXPECT_THAT(Logged(Util::kLogInformation), Contains("ShowPPPScreen:: Internet connection is not there"));
    EXPECT_THAT(Logged(Util::kLogInformation), Contains("ShowPreROAScreen:: Internet connection is not there"));

    The<Installation>().online = true;
    // This kind of failure is caught, giving false and a line that carries the exception's text.
    Fail("ManagedCommonHelper::LaunchPreROAForm");
    EXPECT_FALSE(ShowCapitalPreROAScreen(nullptr, "", true, true));
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("NativeShellMgr::MorvCapital ShowPreROAScreen - Failed to execute : injected fault"));

    // Any other failure is the caller's to handle.
    ClearFaults();
    for (const char* form : {"ManagedCommonHelper::LaunchPreROAForm", "ManagedCommonHelper::LaunchPPPForm"})
        Fail(form, Fault::Foreign);
    EXPECT_ANY_THROW(ShowCapitalPreROAScreen(nullptr, "", true, true));
    EXPECT_ANY_THROW(ShowPPPScreen(nullptr, "", true, true, "ppp"));
    // Still the one line from the standard failure above: the two that escaped logged nothing on
    // their way.
    EXPECT_THAT(LoggedErrors(), testing::SizeIs(1));
}

// The call gets no length, so the caller must bring enough room. Filling the buffer with x makes
// every written byte visible.
TEST_F(NativeShell, TheLocalPluginConfigurationIsCopiedOnlyWhenThereIsOne)
{
    std::vector<char> buffer(50000, 'x');
    GetLocalPluginDetails(buffer.data());
    EXPECT_EQ(buffer[0], 'x') << "left alone";

    The<Configuration>().dataIni["DTAPPSHELL"]["LOCAL_PLUGIN_CONFIG"] = "{\"plugins\":[]}";
    GetLocalPluginDetails(buffer.data());
    EXPECT_STREQ(buffer.data(), "{\"plugins\":[]}");
    // The byte after the terminator is untouched, so only the text and its zero are written and
    // the rest is not padded.
    EXPECT_EQ(buffer[std::strlen(buffer.data()) + 1], 'x');
}

TEST_F(NativeShell, TheShellWindowsCallsPassThrough)
{
    const HWND window = NativeShellPlaygroundLaunch(nullptr, 1, 2, 300, 400);
    EXPECT_NE(window, nullptr);
    // The handle returned must be the very window that the underlying call made.
    EXPECT_EQ(window, WindowNamed("NativeShellWindow::NativeShellPlaygroundLaunch"));
    EXPECT_TRUE(NativeShellPlaygroundLaunchModal(nullptr));
    char a[] = "a", b[] = "b", c[] = "c", d[] = "d";
    // All fourteen values differ, so two arguments swapped on the way would show in the journal.
    SetNativeShellOptions(1, 2, 3, 4, a, 5, b, c, 6, 7, 8, 9, 10, d);
    EXPECT_THAT(LastCallTo("NativeShellWindow::SetNativeShellOptions"),
                ElementsAre("1", "2", "3", "4", "a", "5", "b", "c", "6", "7", "8", "9", "10", "d"));
}

// Three different realms are set up so that the address has one to carry. Unlike the switch sweep,
// this one allows exceptions to leave the call.
FAULT_SWEEP(NativeShell, {.name = "PrepareURLForNavigation",
                          .arrange = [] { OpenCompanyWithRealms("file-1", "core-2", "payments-3"); },
                          .act =
                              [] {
                                  const auto url = NativeShell::ToBstr(kStatusPage);
                                  // Has to start as null: if the call gives no string,
                                  // SysFreeString is then handed null, which it ignores.
                                  wchar_t* out = nullptr;
                                  PrepareURLForNavigation(1, url.Get(), out);
                                  SysFreeString(out);
                              },
                          .mayThrow = true});

} // namespace
