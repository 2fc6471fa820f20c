/*
 * Checks the calls through which the application reaches the facts engine, reports its status,
 * describes its version and asks for the company file's lock state. Tests set up the engine,
 * messages or company, make one call, and then look at the value handed back, the engine's record
 * of calls and the log. Much of it concerns output arguments: what they hold after a missing fact,
 * a failed query, a short buffer or no open company. The sweeps at the end run the same calls
 * again as fault scenarios.
 */
#include "standin/control/Facts.h"
#include "standin/control/Application.h"
#include "standin/control/Company.h"
#include "standin/control/Messages.h"
#include "standin/control/Modules.h"
#include "tessara/centres.h"
#include "tests/support/FaultSweep.h"

#include <array>

namespace {

using Facts = HostTest;

TEST_F(Facts, TheEngineAnswersAndItsAnswerReplacesTheCallers)
{
    // The second key contains a byte outside ASCII, to show that names pass to the engine and back
    // unchanged.
    The<FactsEngine>().facts = {{"FundingEligible", "true"}, {"Caf\xE9", "ouvert"}};
    std::map<std::string, std::string> facts{{"stale", "gone"}};
    GetAllFacts(facts);
    // Equality with the engine's map proves replacement: had the answer been merged in, "stale"
    // would still be there.
    EXPECT_EQ(facts, The<FactsEngine>().facts);

    std::string value = "stale";
    GetFactValue("Caf\xE9", value);
    EXPECT_EQ(value, "ouvert");
    GetFactValue("Missing", value);
    // A missing fact must overwrite the caller's old text, so a leftover value cannot be taken for
    // an answer.
    EXPECT_EQ(value, "");
    // Whatever the engine returns for an unknown name is passed on, so the empty result above is
    // not forced by the wrapper.
    Script("IPDFact::GetFactValue", "unknown");
    GetFactValue("Missing", value);
    EXPECT_EQ(value, "unknown");
}

TEST_F(Facts, RunningTheEngineOrItsCommandsIsLoggedFirst)
{
    RunFactEngineNow();
    InvokeIPDFactCommandHandler();
    EXPECT_EQ(The<FactsEngine>().runs, 1);
    EXPECT_EQ(The<FactsEngine>().commandsHandled, 1);
    EXPECT_THAT(Logged(Util::kLogInformation),
                ElementsAre("Received call to RunFactEngine",
                            "InvokeIPDFactCommandHandler called from Tessara, and ready to make call UiInteropLib "
                            "IPDFact::InvokeIPDFactCommandHandler"));

    Fail("IPDFact::RunFactEngineNow");
    // The failure is not swallowed; callers have to expect an exception from the engine.
    EXPECT_THROW(RunFactEngineNow(), InjectedFault);
}

TEST_F(Facts, TheStatusAsksTheMessageDatabaseOnlyWhenTheSecondFlagIsSet)
{
    The<CompanyState>().serverMode = true;
    // Just the single-user message exists, so the two release answers must differ.
    AddMessage({.context = "IPDFactsEnabledForUser"});

    InvokeNotifyMorvStatus(true, false);
    // The first flag alone must not cost a database query.
    EXPECT_EQ(CallCount("IMessageDatabase::Query"), 0u);
    InvokeNotifyMorvStatus(false, true);
    EXPECT_THAT(CallsTo("IMessageDatabase::Query"),
                ElementsAre(Texts{"IPDFactsEnabledForUser", "Information", "", "256"},
                            Texts{"IPDFactsEnabledForMultiUser", "Information", "", "256"}));

    // The values are the two flags, server mode, and the release answers for one user and for
    // several. In the second call the fourth is true, as that message was added, and the fifth is
    // false.
    EXPECT_THAT(The<FactsEngine>().statuses,
                ElementsAre(MorvStatus{true, false, true, false, false}, MorvStatus{false, true, true, true, false}));
    EXPECT_THAT(LastCallTo("IsServerMode"), ElementsAre("0"));
    EXPECT_THAT(Logged(Util::kLogInformation), Contains("InvokeNotifyMorvStatus called from Tessara, and ready to "
                                                        "make call UiInteropLib IPDFact::InvokeNotifyMorvStatus"));
}

TEST_F(Facts, AFailedReleaseQueryIsLoggedByKindAndReleasesNothing)
{
    // Both messages exist, so working queries would answer true twice. The false values below
    // therefore come from the failure.
    AddMessage({.context = "IPDFactsEnabledForUser"});
    AddMessage({.context = "IPDFactsEnabledForMultiUser"});
    Fail("IMessageDatabase::Query", Fault::Status);

    InvokeNotifyMorvStatus(true, true);

    EXPECT_THAT(The<FactsEngine>().statuses, ElementsAre(MorvStatus{true, true, false, false, false}));
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("Unrecoverable Error: Error in IPDFact file, IsControlledRelease function",
                            "Unrecoverable Error: Error in IPDFact file, IsControlledRelease function"));
    // The first fault has to go, or the query would fail before the count is reached.
    ClearFaults();
    Fail("IMessageRecordSet::GetCount", Fault::Exception);
    InvokeNotifyMorvStatus(true, true);
    // The two kinds of failure differ in the log by one letter: "IsControlledRelease" for a bad
    // status, "isControlledRelease" for an exception.
    EXPECT_THAT(LoggedErrors(), Contains("Unrecoverable Error: Error in IPDFact file, isControlledRelease function"));
}

// Returns the version text for a buffer of the given size, which must be from 1 to 64. The '#'
// filling makes the check on the last byte meaningful, since it passes only if the call wrote a
// terminator there.
std::string VersionInfo(int size)
{
    std::array<char, 64> buffer;
    buffer.fill('#');
    GetMorvVersionInfo(buffer.data(), size);
    EXPECT_EQ(buffer[static_cast<std::size_t>(size - 1)], '\0');
    return buffer.data();
}

TEST_F(Facts, TheVersionNamesCountryProductAndReleaseAndFitsTheBuffer)
{
    // A plain number such as "45.0" is followed by its whole part, giving "45.0 45", while
    // releases starting with R are added as they are.
    const std::pair<const char*, const char*> releases[] = {
        {"R5", "US Morvane Enterprise 2024 R5"},
        {"45.0", "US Morvane Enterprise 2024 45.0 45"},
        {"R45", "US Morvane Enterprise 2024 R45"},
    };
    for (const auto& [release, expected] : releases)
    {
        Script("UtilGetReleaseStr", release);
        EXPECT_EQ(VersionInfo(64), expected);
    }
    EXPECT_THAT(LastCallTo("UtilGetProdName"), ElementsAre("true", "true", "true"));

    The<Application>().country = "CA";
    // Ten bytes leave room for nine characters and the terminator. With a size of 1 just the
    // terminator fits.
    EXPECT_EQ(VersionInfo(10), "CA Morvan");
    EXPECT_EQ(VersionInfo(1), "");
}

TEST_F(Facts, NoBufferIsLoggedAndLeftAlone)
{
    char buffer[] = "kept";
    // A zero size and a null pointer are refused separately, with one log entry per call.
    GetMorvVersionInfo(buffer, 0);
    GetMorvVersionInfo(nullptr, 10);
    EXPECT_STREQ(buffer, "kept");
    EXPECT_THAT(LoggedErrors(), ElementsAre(" Error : GetMorvVersionInfo called wiht invalid parameter!!!",
                                            " Error : GetMorvVersionInfo called wiht invalid parameter!!!"));
}

TEST_F(Facts, TheLockStatusIsDatabaseLibsAnswerForTheOpenFile)
{
    The<CompanyState>().inUseLockStatus = 2;
    // Starts at 7 so that the 0 expected next must have been written by the call.
    LONG status = 7;
    GetMorvInUseLockFileStatus(&status);
    EXPECT_EQ(status, 0) << "no company file";
    // Without a company file the library is not even loaded.
    EXPECT_EQ(CallCount("LoadLibraryA"), 0u);
    // A null pointer must simply be tolerated; there is no result to check.
    GetMorvInUseLockFileStatus(nullptr);

    OpenCompany();
    GetMorvInUseLockFileStatus(&status);
    EXPECT_EQ(status, 2);
    EXPECT_THAT(LastCallTo("DBMgr::SMIsMorvInUseLockFilePresentAndLocked"), ElementsAre(The<CompanyState>().path));
    // The library is loaded just for the question, so its load count has to be back at zero.
    EXPECT_EQ(LoadCount("DatabaseLib"), 0);

    // If the library cannot be loaded, the status becomes 0 and the 2 from the previous call does
    // not linger.
    Fail("LoadLibraryA");
    GetMorvInUseLockFileStatus(&status);
    EXPECT_EQ(status, 0);
}

// The product scenario needs an open company, because without one the lock check stops before it
// loads the library.
FAULT_SWEEP(Facts,
            {.name = "Status",
             .arrange = [] { AddMessage({.context = "IPDFactsEnabledForUser"}); },
             .act = [] { InvokeNotifyMorvStatus(true, true); },
             .mayThrow = true},
            {.name = "Product",
             .arrange = OpenCompany,
             .act =
                 [] {
                     LONG status = 0;
                     GetMorvInUseLockFileStatus(&status);
                     char buffer[32];
                     GetMorvVersionInfo(buffer, sizeof buffer);
                 },
             .mayThrow = true},
            {.name = "Facts",
             .arrange =
                 [] {
                     The<FactsEngine>().facts = {{"a", "b"}};
                 },
             .act =
                 [] {
                     std::map<std::string, std::string> facts;
                     GetAllFacts(facts);
                     std::string value;
                     GetFactValue("a", value);
                 },
             .mayThrow = true});

} // namespace
