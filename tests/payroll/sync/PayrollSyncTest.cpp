/*
 * Checks the payroll exports that hand work to the time-tracking and 401k services, and the one
 * that lists the states where active employees work. Services are scripted to give an answer or
 * made to fail, and the tests compare the result, the journal of calls and the log. In the calls
 * failed here an exception does not reach the caller: it ends as false, null or an unchanged
 * argument, with an error line.
 */
#include "platform/windows/Heaps.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/Payroll.h"
#include "tessara/payroll.h"
#include "tests/support/FaultSweep.h"

#include <functional>

namespace {

using PayrollSync = HostTest;

TEST_F(PayrollSync, TheSyncsPassTheirArgumentsOnAndGiveTheAnswerBack)
{
    // Each row names the service call as the journal records it, the export that should reach it,
    // the arguments expected there and the lines logged. A null startLine means that no starting
    // line is checked.
    const struct
    {
        const char* call;
        std::function<bool()> sync;
        Texts arguments;
        const char* startLine;
        const char* failureLine;
    } cases[] = {
        {"PayLiabilityReminderSync::SyncPayrollLiabEvents",
         [] { return SyncPayrollLiabEvents(3, "{\"due\":1}"); },
         {"3", "{\"due\":1}"},
         nullptr,
         "SyncPayrollLiabEvents in Tessara has failed"},
        {"TandrySync::SyncData",
         [] { return LaunchTandrySync("team=7"); },
         {"team=7"},
         "Tandry::LaunchTandrySync started executing Tessara..",
         "LaunchTandrySync in Tessara has failed"},
        {"Hcm401kSync::SyncData",
         [] { return LaunchHcm401kSync("plan=9"); },
         {"plan=9"},
         "LaunchHcm401kSync started executing Tessara..",
         "HCM::Guideline::LaunchHcm401kSync in Tessara has failed"},
    };
    for (const auto& [call, sync, arguments, startLine, failureLine] : cases)
    {
        The<standin::Log>().lines.clear();
        EXPECT_TRUE(sync()) << call;
        EXPECT_EQ(LastCallTo(call), arguments);
        if (startLine)
        {
            EXPECT_THAT(Logged(Util::kLogInformation), ElementsAre(startLine));
        }
        // A plain false is an answer and not a failure, so it must log no error; the single error
        // line expected further down belongs to the exception.
        Script(call, false);
        EXPECT_FALSE(sync()) << call;
        Fail(call, Fault::Exception);
        // The call is still scripted to answer false, so it is the logged line that shows the
        // exception was met and caught.
        EXPECT_FALSE(sync()) << call;
        EXPECT_THAT(LoggedErrors(), ElementsAre(failureLine));
        ClearFaults();
    }

    EXPECT_TRUE(LaunchMissingEmployeeInformationPopup());
    Script("Hcm401kSync::LaunchMissingEmployeeInformationPopup", false);
    EXPECT_FALSE(LaunchMissingEmployeeInformationPopup());
}

TEST_F(PayrollSync, TheTimeTrackersCallsReachItAndAFailureIsLogged)
{
    // The order below is matched in full, so calls from the set-up must not be in the journal.
    ClearJournal();
    DeleteTandryAuthToken();
    ResetTandryViaResetPellionIDSettings();
    RefreshEmployeeBenefits();
    EXPECT_THAT(CallOrder({"TandrySync::", "Hcm401kSync::"}),
                ElementsAre("TandrySync::DeleteTandryAuthToken", "TandrySync::ResetTandryViaResetPellionIDSettings",
                            "Hcm401kSync::Refresh"));
    Fail("TandrySync::DeleteTandryAuthToken", Fault::Exception);
    // The call has no result to report with, so a failure shows only in the log.
    DeleteTandryAuthToken();
    EXPECT_THAT(LoggedErrors(), ElementsAre("DeleteTandryAuthToken in Tessara has failed"));
}

// The address is both input and output. Whatever the service answers replaces it, an empty text
// included, and only an exception leaves the caller's address as it was.
TEST_F(PayrollSync, TheHydratedAddressReplacesTheOneGivenAndNothingEmptiesIt)
{
    Util::TString url("https://time.example/start?co=4");
    GetHydratedUrl(url);
    EXPECT_EQ(url, "https://time.example/start?co=4") << "the product gives it back as it was";
    EXPECT_THAT(LastCallTo("TandrySync::GetHydratedUrl"), ElementsAre("https://time.example/start?co=4"));

    Script("TandrySync::GetHydratedUrl", "https://time.example/start?co=4&token=x");
    GetHydratedUrl(url);
    EXPECT_EQ(url, "https://time.example/start?co=4&token=x");

    Script("TandrySync::GetHydratedUrl", "");
    GetHydratedUrl(url);
    EXPECT_EQ(url, "");

    Util::TString kept("https://time.example/");
    Fail("TandrySync::GetHydratedUrl", Fault::Exception);
    GetHydratedUrl(kept);
    EXPECT_EQ(kept, "https://time.example/");
    EXPECT_THAT(LoggedErrors(), ElementsAre("Tandry Tovra::Exception in GetHydratedUrl in Tessara"));
}

TEST_F(PayrollSync, The401kProvidersAnswersDecide)
{
    // Missing information is asked for only once a prospect exists: in the last row it is scripted
    // as true, yet it is neither asked nor able to change the answer.
    const struct
    {
        bool prospect, missing, expected;
        std::size_t missingAsked;
    } reminders[] = {{true, true, true, 1}, {true, false, false, 1}, {false, true, false, 0}};
    for (const auto& [prospect, missing, expected, missingAsked] : reminders)
    {
        ClearJournal();
        Script("HcmHelper::IsGuidelineProspectCreated", prospect);
        Script("HcmHelper::IsEmployeeInfoMissing", missing);
        EXPECT_EQ(CanShowHcmReminder(), expected) << prospect << missing;
        EXPECT_EQ(CallCount("HcmHelper::IsEmployeeInfoMissing"), missingAsked);
    }

    // Only 1, 2 and 4 allow the sync. The status is fetched from the PSP before the stored one is
    // asked, and the order check keeps it that way.
    for (const auto& [status, allowed] : {std::pair{0, false}, {1, true}, {2, true}, {3, false}, {4, true}, {5, false}})
    {
        ClearJournal();
        Script("HcmHelper::GetGuidelineStatus", status);
        EXPECT_EQ(ShouldLaunchGuidelineSync(), allowed) << status;
        EXPECT_THAT(CallOrder({"Hcm401kSyncUtil::", "HcmHelper::"}),
                    ElementsAre("Hcm401kSyncUtil::GetGuidelineStatusFromPSP", "HcmHelper::GetGuidelineStatus"));
    }

    // Only S_OK gives 1. S_FALSE gives 0 although it is a success code, so a SUCCEEDED test would
    // not do here. The cast is needed because the unsigned literal does not fit a signed HRESULT,
    // and a braced list does not allow that narrowing.
    const struct
    {
        HRESULT result;
        int expected;
    } syncs[] = {{S_OK, 1}, {static_cast<HRESULT>(0x80004004), -1}, {E_FAIL, 0}, {E_INVALIDARG, 0}, {S_FALSE, 0}};
    for (const auto& [result, expected] : syncs)
    {
        Script("Hcm401kSyncUtil::Sync401kData", result);
        EXPECT_EQ(SyncHcm401kData(), expected) << result;
    }

    // The refresh depends on the answer: without a change in status there must be none.
    for (const bool changed : {false, true})
    {
        ClearJournal();
        Script("Hcm401kSyncUtil::UpdateProspectStatus", changed);
        UpdateProspectStatus();
        EXPECT_EQ(CallCount("Hcm401kSync::Refresh"), changed ? 1u : 0u);
    }
}

// Adds an employee and, unless state is null, a work state under the new record number. A null
// leaves no entry at all, which is the case of an employee without a state. Hidden employees are
// the inactive ones.
int AddEmployeeIn(const std::string& name, const char* state, bool hidden = false)
{
    const int recNum = AddEmployee({.name = name, .hidden = hidden});
    if (state)
        The<Payroll>().statesWorked[recNum] = StateCode(state);
    return recNum;
}

// Five active employees, one of them without a state, give three names: West Virginia comes first
// and its second appearance is dropped. Neither the inactive employee's Ohio nor the customer may
// show up.
TEST_F(PayrollSync, EachStateOfAnActiveEmployeeIsListedOnceInTheOrderOfTheFirstThere)
{
    OpenCompany();
    EXPECT_EQ(TakeLocal(getActiveEmpWorkStateList()), "<null>") << "no employees";
    AddEmployeeIn("Ann", nullptr);
    AddEmployeeIn("Ben", "Ohio", true);
    EXPECT_EQ(TakeLocal(getActiveEmpWorkStateList()), "<null>") << "only one without a state and an inactive one";

    AddEmployeeIn("Cal", "West Virginia");
    AddEmployeeIn("Dee", "Texas");
    AddEmployeeIn("Eve", "West Virginia");
    // "Virginia" is also the end of "West Virginia", so looking for duplicates by searching the
    // joined text would lose it.
    AddEmployeeIn("Fay", "Virginia");
    AddCustomer({.name = "Gus"});
    EXPECT_EQ(TakeLocal(getActiveEmpWorkStateList()), "West Virginia,Texas,Virginia");
    EXPECT_THAT(LastCallTo("EdListViewIter::First"), ElementsAre("2", "3", "1"));
}

TEST_F(PayrollSync, AFailingWalkGivesNullAndALine)
{
    OpenCompany();
    // With an employee who has a state the list would not be null, so the null below comes from
    // the failure.
    AddEmployeeIn("Cal", "Texas");
    Fail("EdListViewIter::First", Fault::Exception);
    EXPECT_EQ(getActiveEmpWorkStateList(), nullptr);
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("getActiveEmpWorkStateList::Unable to fetch work state list for active employees"));
}

// Two different states make the walk go past the first employee and join two names.
void AddTwoEmployees()
{
    OpenCompany();
    AddEmployeeIn("Cal", "Texas");
    AddEmployeeIn("Dee", "Ohio");
}

// The list is the caller's to release with LocalFree. A failed walk gives null, which LocalFree
// accepts.
void ListStates()
{
    LocalFree(getActiveEmpWorkStateList());
}

void HydrateAddress()
{
    Util::TString url("https://time.example/");
    GetHydratedUrl(url);
}

// Neither entry sets mayThrow, as both exports catch the exceptions tried above. The address needs
// no company, so it has nothing to arrange.
FAULT_SWEEP(PayrollSync, {.name = "WorkStates", .arrange = AddTwoEmployees, .act = ListStates},
            {.name = "HydrateAddress", .act = HydrateAddress});

} // namespace
