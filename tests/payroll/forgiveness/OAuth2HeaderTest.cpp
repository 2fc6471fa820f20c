#include "src/payroll/forgiveness/OAuth2Header.h"

#include "standin/control/Company.h"
#include "standin/control/Identity.h"
#include "standin/control/Modules.h"
#include "tests/support/FaultSweep.h"

namespace {

using PayrollOAuth2Header = HostTest;

constexpr const char* kSignedOut = "PPPForgivenessFTEDetails::GetOAuth2Header::Failed to get signed-in state for the "
                                   "user. Please try to sign-in again!";
constexpr const char* kAborted =
    "PPPForgivenessFTEDetails::GetOAuth2Header::Exception while getting the OAuth2 header. Aborting.";

void ArrangeSignedIn()
{
    OpenCompany();
    ClearLog();
    SignIn("iam-7", "auth-7");
}

TEST_F(PayrollOAuth2Header, TheSignedInUsersHeaderLosesOnlyItsTrailingLineEnds)
{
    ArrangeSignedIn();
    struct Case
    {
        const char* given;
        const char* returned;
    };
    const Case cases[] = {
        {"Bearer iam-7", "Bearer iam-7"},
        {"Bearer iam-7\r\n", "Bearer iam-7"},
        {"Bearer\r\niam-7\n\r\n", "Bearer\r\niam-7"},
        {"\r\n\n", ""},
    };
    for (const auto& [given, returned] : cases)
    {
        The<Identity>().oauthHeader = given;
        EXPECT_EQ(PPPForgivenessFTEDetails::GetOAuth2Header(), returned) << given;
        EXPECT_THAT(LastCallTo("OAuth2HeaderInterop::GetOAuth2Header"), ElementsAre("iam-7", "false"));
    }
    EXPECT_EQ(LoadCount("Tessara.dll"), 0) << "each use frees its load";
    EXPECT_THAT(Logged(), IsEmpty()) << "a header of line ends alone was given, so it is not a sign-in fault";
}

TEST_F(PayrollOAuth2Header, NobodySignedInGivesEmptyAndAsksForNoHeader)
{
    OpenCompany();
    ClearLog();
    EXPECT_EQ(PPPForgivenessFTEDetails::GetOAuth2Header(), "");
    EXPECT_THAT(CallsTo("OAuth2HeaderInterop::GetOAuth2Header"), IsEmpty()) << "no user id, no question";
    EXPECT_THAT(Logged(Util::kLogInformation), ElementsAre(kSignedOut));
}

TEST_F(PayrollOAuth2Header, EachMissingStepGivesEmpty)
{
    struct Case
    {
        const char* fault;
        int spared; // GetProcAddress finds the user id first, then the header
        std::vector<std::string> logged;
    };
    const Case cases[] = {
        {"LoadLibraryA", 0, {}},
        {"GetProcAddress", 0, {kSignedOut}},
        {"GetProcAddress", 1, {kSignedOut}},
    };
    ArrangeSignedIn();
    for (const auto& [fault, spared, logged] : cases)
    {
        const auto before = Logged().size();
        Fail(fault, Fault::Status, spared);
        EXPECT_EQ(PPPForgivenessFTEDetails::GetOAuth2Header(), "") << fault << " " << spared;
        const auto lines = Logged();
        EXPECT_THAT(std::vector(lines.begin() + before, lines.end()), ElementsAreArray(logged))
            << fault << " " << spared;
        EXPECT_EQ(LoadCount("Tessara.dll"), 0);
        ClearFaults();
    }
}

TEST_F(PayrollOAuth2Header, AnExceptionIsLoggedAndTheLoadFreed)
{
    ArrangeSignedIn();
    Fail("GetProcAddress", Fault::Exception, 1);
    EXPECT_EQ(PPPForgivenessFTEDetails::GetOAuth2Header(), "");
    EXPECT_THAT(LoggedErrors(), ElementsAre(kAborted));
    EXPECT_EQ(LoadCount("Tessara.dll"), 0);
}

FAULT_SWEEP(PayrollOAuth2Header, {.name = "SignedIn", .arrange = ArrangeSignedIn, .act = [] {
                                      PPPForgivenessFTEDetails::GetOAuth2Header();
                                  }});

} // namespace
