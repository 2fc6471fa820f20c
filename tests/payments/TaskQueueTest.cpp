/*
 * Checks a task queue that starts when an eligible company file opens and is asked to close along
 * with it. The queue tests arrange the host's state, open the file, and then read the worker, the
 * store and the call journal. Eligibility is judged at the opening, so a condition met later takes
 * effect only when a notice prompts another attempt. Other tests store and validate tasks, hide
 * and show the login icon, and call the exports that answer with identifiers, settings and rights.
 * The state lasts across the rounds of a loop, so each round resets what it depends on.
 */
#include "standin/control/TaskQueue.h"
#include "platform/host/AppServicesLib/SdkConnectionNotices.h"
#include "platform/host/CommandsUiLib/PaymentLoginNotices.h"
#include "platform/host/MerchantLib/MerchantNotices.h"
#include "platform/windows/Com.h"
#include "platform/windows/Heaps.h"
#include "standin/control/Application.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Counters.h"
#include "standin/control/Files.h"
#include "standin/control/Library.h"
#include "standin/control/Lists.h"
#include "standin/control/Messages.h"
#include "standin/control/Modules.h"
#include "standin/control/Payments.h"
#include "standin/control/Preferences.h"
#include "standin/control/Users.h"
#include "tessara/payments.h"
#include "tests/support/FaultSweep.h"

namespace {

using TaskQueueTest = HostTest;

// The same type and linked entity serve for adding and for validating, so the validation test
// varies nothing but the name and the linked id.
constexpr auto kType = static_cast<DBTaskQueue::TASK_TYPE>(4);
constexpr auto kLinked = static_cast<DBTaskQueue::LINKED_ENTITY_TYPE>(2);

// A merchant-service user on an ordinary file, with the feature offered: every condition of a start holds.
void MakeEligible()
{
    The<PaymentsSignIn>().merchantAccount = true;
    The<FeatureAccessPoints>().enabled.insert("TASKQUEUE");
}

// The values are all different, so two settings passed in swapped places would show. They reach
// the worker in this order as numbers; the SDK delay, 15 here, is therefore tuning[4], the place
// the delay tests read.
void SetTuning()
{
    const std::pair<const char*, const char*> values[] = {
        {"QMT_SLEEP_TIME", "11"},
        {"TASK_RESCHEDULE_TIME", "12"},
        {"RECS_TO_FETCH", "13"},
        {"CLEANUP_SPAN", "14"},
        {"SDK_QUERY_DELAY_IN_SECONDS", "15"},
        {"STOP_RUNNING_DOWNLOAD_TASK", "16"},
        {"STOP_RUNNING_ELIGIBILITY_TASK", "17"},
        {"STOP_RUNNING_INSTANTFUNDING_TASK", "18"},
    };
    for (const auto& [key, value] : values)
        SetIniValue("TASK_QUEUE", key, value);
}

// The close callbacks that other features hold while a file is open, measured on a file that the queue passes over.
std::size_t CallbacksOfOthers()
{
    // The exchange switches the account off and keeps its old value, which is put back below.
    // Without a merchant account the queue adds no close callback of its own, so the count holds
    // only the others.
    const bool merchant = std::exchange(The<PaymentsSignIn>().merchantAccount, false);
    OpenCompany();
    // The count has to be taken while the file is open, because closing empties the list.
    const std::size_t count = The<CompanyState>().closeCallbacks.size();
    CloseCompany();
    The<PaymentsSignIn>().merchantAccount = merchant;
    return count;
}

bool AddInvoiceTask(const char* linkedId)
{
    return AddGlobalTask(kType, "SendInvoice", "{\"invoice\":7}", kLinked, linkedId, 3, "2024-03-05");
}

TEST_F(TaskQueueTest, AnEligibleFileStartsTheTunedQueueAndClosingItClosesTheQueue)
{
    // Measured before the file is made eligible; the queue's own callback then shows as exactly
    // one more than this.
    const std::size_t others = CallbacksOfOthers();
    MakeEligible();
    SetTuning();
    // The measuring above opened a file too, so the journal is emptied to count the calls of one
    // opening.
    ClearJournal();
    OpenCompany();
    // A reference, so the checks after the close see the worker's later state.
    const TaskQueueWorker& worker = The<TaskQueueWorker>();
    EXPECT_TRUE(worker.running);
    EXPECT_EQ(worker.starts, 1);
    EXPECT_THAT(worker.tuning, ElementsAre(11, 12, 13, 14, 15, 16, 17, 18));
    EXPECT_EQ(The<TaskQueueStore>().featureEnabled, true);
    EXPECT_TRUE(The<LoginIcon>().notificationWindow);
    EXPECT_EQ(CallCount("EInvoiceViewModel::MigrateEInvoiceOAuth1TokenToOAuth2"), 1u) << "the export found by name";
    EXPECT_EQ(The<CompanyState>().closeCallbacks.size(), others + 1);

    CloseCompany();
    EXPECT_FALSE(worker.running);
    EXPECT_EQ(worker.closeRequests, 3) << "about to close, closing data saved, closed";
    EXPECT_THAT(The<CompanyState>().closeCallbacks, IsEmpty());
}

TEST_F(TaskQueueTest, AnIneligibleFileRecordsTheFeatureOffAndStartsNothing)
{
    // A case breaks one condition of a start that otherwise holds completely.
    struct Case
    {
        const char* name;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"forced off", [] { SetIniValue("TASK_QUEUE", "FORCE_STOP_TASK_QUEUE", "1"); }},
        {"sample file", [] { SetPref("CurrentFileIsSample", true); }},
        {"accountant's copy", [] { SetPref("IsAccntntCopy", true); }},
        {"access point off", [] { The<FeatureAccessPoints>().enabled.clear(); }},
        {"no merchant account", [] { The<PaymentsSignIn>().merchantAccount = false; }},
    };
    const std::size_t others = CallbacksOfOthers();
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // The conditions are all restored before one is spoiled, since the previous round's change
        // would otherwise still be in force and hide which condition stopped the start.
        MakeEligible();
        SetIniValue("TASK_QUEUE", "FORCE_STOP_TASK_QUEUE", "0");
        SetPref("CurrentFileIsSample", false);
        SetPref("IsAccntntCopy", false);
        test.spoil();
        // Emptied so that the false expected below must have been written by this opening. An
        // optional without a value does not equal false, so a queue that recorded nothing would
        // fail.
        The<TaskQueueStore>().featureEnabled.reset();
        ClearJournal();
        OpenCompany();
        EXPECT_EQ(The<TaskQueueStore>().featureEnabled, false);
        EXPECT_EQ(CallCount("PersistentTaskQueue::InstantiateTaskQueue"), 0u);
        // An ineligible file leaves no callback behind, in contrast to the test modes further
        // down.
        EXPECT_EQ(The<CompanyState>().closeCallbacks.size(), others);
        CloseCompany();
        EXPECT_EQ(CallCount("PersistentTaskQueue::InitiateClose"), 0u) << "a queue never started is not closed";
    }
}

TEST_F(TaskQueueTest, ADelayInTheDataIniWinsOverAPositiveOneInTheMessageDatabase)
{
    struct Case
    {
        const char* ini;
        std::optional<std::string> database;
        int passed;
    };
    // A zero in the ini counts as not set, and the database is asked: 0 with 30 passes 30. A
    // database value that is zero, negative, absent or not a number gives 0. Any other ini value
    // is passed as it stands, even a negative one, so -3 with 30 passes -3.
    const Case cases[] = {
        {"0", "30", 30},        {"5", "30", 5},   {"0", "0", 0},    {"0", "-4", 0},
        {"0", std::nullopt, 0}, {"0", "soon", 0}, {"-3", "30", -3},
    };
    MakeEligible();
    for (const Case& test : cases)
    {
        SCOPED_TRACE(std::string(test.ini) + " / " + test.database.value_or("none"));
        // Rows of earlier rounds would otherwise remain, and the round without a database value
        // would find one.
        The<Messages>() = {};
        if (test.database)
            AddMessage({.context = "DelaySDKQueryInSeconds", .value = *test.database});
        SetIniValue("TASK_QUEUE", "SDK_QUERY_DELAY_IN_SECONDS", test.ini);
        OpenCompany();
        EXPECT_EQ(The<TaskQueueWorker>().tuning[4], test.passed);
        CloseCompany();
    }
}

TEST_F(TaskQueueTest, AFailedDelayReadIsLoggedAndTheQueueStillStarts)
{
    MakeEligible();
    // A usable delay of 30 is in place, so the 0 expected at the end comes from the failed read
    // and not from a missing row.
    AddMessage({.context = "DelaySDKQueryInSeconds", .value = "30"});
    // The delay read asks this broker for its object. The failure appears in the log as 80004005,
    // the general COM error E_FAIL, and is not passed on to the opening.
    Fail("HostObjectBroker::GetNamedObject");
    OpenCompany();
    EXPECT_THAT(LoggedErrors(), Contains(StartsWith("Unrecoverable Error : Filename=TaskQueueBridge, "
                                                    "Methodname=ReadSDKDelayQueryValueFromOCD, ErrorCode=80004005, "
                                                    "ErrorMessage=")));
    EXPECT_TRUE(The<TaskQueueWorker>().running);
    EXPECT_EQ(The<TaskQueueWorker>().tuning[4], 0);
}

TEST_F(TaskQueueTest, UnderTestsTheCallbackIsAddedButNothingStartsOrChanges)
{
    // Either switch alone has to be enough, so each round sets one of them.
    const std::function<void()> modes[] = {
        [] { SetIniValue("UNIT_TEST", "Disable", "1"); },
        [] { The<Application>().unitTestMode = "UnitTest"; },
    };
    const std::size_t others = CallbacksOfOthers();
    for (const auto& testMode : modes)
    {
        MakeEligible();
        // Both switches are put back to their normal values first, so the mode chosen next acts by
        // itself.
        SetIniValue("UNIT_TEST", "Disable", "0");
        The<Application>().unitTestMode = "Normal";
        testMode();
        The<TaskQueueStore>().featureEnabled.reset();
        ClearJournal();
        OpenCompany();
        EXPECT_EQ(CallCount("PersistentTaskQueue::InstantiateTaskQueue"), 0u);
        // No value at all, as opposed to the false that an ineligible file records: the test modes
        // turn back before eligibility is written down.
        EXPECT_EQ(The<TaskQueueStore>().featureEnabled, std::nullopt);
        // The callback is registered although nothing starts, so code that relies on its presence
        // must not take it as proof of a running queue.
        EXPECT_EQ(The<CompanyState>().closeCallbacks.size(), others + 1);
        CloseCompany();
        EXPECT_EQ(CallCount("PersistentTaskQueue::InitiateClose"), 0u);
        EXPECT_THAT(The<CompanyState>().closeCallbacks, IsEmpty()) << "withdrawn when the data is saved";
    }
}

TEST_F(TaskQueueTest, AHuntingNoticeStartsTheQueueOnlyAfterAFailedAttempt)
{
    // Nothing is eligible yet, so this opening is the failed attempt that the notice later makes
    // good. The recorded false confirms it.
    OpenCompany();
    ASSERT_EQ(The<TaskQueueStore>().featureEnabled, false);
    // The conditions change while the file stays open; only the notice makes the queue look at
    // them again.
    MakeEligible();
    Send(CNotifyMorvmsHunting{});
    EXPECT_EQ(The<TaskQueueWorker>().starts, 1);
    EXPECT_EQ(CallCount("EInvoiceViewModel::MigrateEInvoiceOAuth1TokenToOAuth2"), 1u) << "the whole start again";
    // A queue already running ignores the repeated notice, and the number of starts stays at 1.
    Send(CNotifyMorvmsHunting{});
    EXPECT_EQ(The<TaskQueueWorker>().starts, 1);
}

TEST_F(TaskQueueTest, TheTokenMigrationIsFoundByNameAndPassedOverWithoutTheLibraryOrItsExport)
{
    MakeEligible();
    // The first fault stops the load itself, the second only the lookup in a library already
    // loaded. The second is the one that needs a matching release, which the load count of 0
    // confirms.
    for (const char* missing : {"LoadLibraryA", "GetProcAddress"})
    {
        SCOPED_TRACE(missing);
        Fail(missing);
        ClearJournal();
        OpenCompany();
        EXPECT_EQ(CallCount("EInvoiceViewModel::MigrateEInvoiceOAuth1TokenToOAuth2"), 0u);
        EXPECT_EQ(LoadCount("Tessara.dll"), 0) << "a library loaded is freed";
        EXPECT_TRUE(The<TaskQueueWorker>().running) << "the start goes on";
        EXPECT_THAT(LoggedErrors(), IsEmpty());
        CloseCompany();
        // The next round must meet its own fault alone; with LoadLibraryA still failing, the
        // lookup would never be reached.
        ClearFaults();
    }
}

TEST_F(TaskQueueTest, EveryCloseStepAndALostConnectionAskAStartedQueueToClose)
{
    MakeEligible();
    OpenCompany();
    // Two notices and the lost connection give one request each, three in all. The file is not
    // closed before the count is read, since closing would add its own requests.
    Send(CNotifyAboutToCheckAnySDKOpenFileAtShutdown{});
    Send(CNotifyTaskQueueAboutToCheckSDKConnection{});
    DropConnection();
    EXPECT_EQ(The<TaskQueueWorker>().closeRequests, 3);
}

TEST_F(TaskQueueTest, AStoredTaskWakesTheQueueWhichTakesIt)
{
    MakeEligible();
    OpenCompany();
    ASSERT_TRUE(AddInvoiceTask("INV-7"));
    // The second task is stored for the user rather than globally, and with empty data and date,
    // to show that scope and order are kept apart from the content.
    ASSERT_TRUE(AddUserSpecificTask(kType, "Remind", "", kLinked, "INV-8", 0, ""));
    const std::vector<StoredTask> tasks = StoredTasks();
    ASSERT_THAT(tasks, SizeIs(2));
    EXPECT_EQ(tasks[0].scope, "global");
    EXPECT_EQ(tasks[0].name, "SendInvoice");
    EXPECT_EQ(tasks[0].data, "{\"invoice\":7}");
    EXPECT_EQ(tasks[0].linkedId, "INV-7");
    EXPECT_EQ(tasks[0].retries, 3);
    EXPECT_EQ(tasks[1].scope, "user");
    // The worker takes the tasks in the order they were stored, and each successful store wakes it
    // once.
    EXPECT_THAT(The<TaskQueueWorker>().taken, ElementsAre(tasks[0].id, tasks[1].id));
    EXPECT_EQ(The<TaskQueueWorker>().wakeUps, 2);

    // A failed store answers false and must leave both the stored tasks and the wake-ups at 2.
    Fail("DBTaskQueueManagement::AddMachineSpecificTask");
    EXPECT_FALSE(AddMachineSpecificTask(kType, "Sync", "", kLinked, "", 0, ""));
    EXPECT_THAT(StoredTasks(), SizeIs(2));
    EXPECT_EQ(The<TaskQueueWorker>().wakeUps, 2) << "nothing stored, nothing to wake for";

    // This export returns no result, so success is read from the last stored task and from the
    // worker having taken a third.
    AddDownloadTask();
    EXPECT_EQ(StoredTasks().back().type, kDownloadTaskType);
    EXPECT_EQ(The<TaskQueueWorker>().taken.size(), 3u);
}

TEST_F(TaskQueueTest, ATaskIsValidatedAgainstTheWaitingTasks)
{
    // The file is deliberately not made eligible. A running queue would take the task at once, and
    // there would be no waiting one to compare with.
    OpenCompany();
    // The name and linked id together decide about a duplicate: SendInvoice for INV-7 is refused
    // once it waits, while SendInvoice for INV-9 still passes. An empty name is refused whatever
    // the linked id.
    const auto validate = [](const char* name, const char* linkedId) {
        return ValidateAddTaskParameter("owner", kType, name, static_cast<DBTaskQueue::TASK_OWNER_TYPE>(1), kLinked,
                                        linkedId, "{}", "Admin", 0, "");
    };
    EXPECT_TRUE(validate("SendInvoice", "INV-7"));
    ASSERT_TRUE(AddInvoiceTask("INV-7")) << "the queue is not running: the task waits";
    EXPECT_FALSE(validate("SendInvoice", "INV-7"));
    EXPECT_TRUE(validate("SendInvoice", "INV-9"));
    EXPECT_FALSE(validate("", "INV-9"));
    EXPECT_THAT(StoredTasks(), SizeIs(1)) << "validation stores nothing";
}

TEST_F(TaskQueueTest, HidingTheLoginIconTellsTheQueueOnlyWhenItWasShown)
{
    // The third field says whether hiding the icon must reach the queue, which takes both a header
    // and a visible icon.
    struct Case
    {
        bool header;
        bool shown;
        bool told;
    };
    for (const Case test : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}})
    {
        SCOPED_TRACE(testing::Message() << test.header << test.shown);
        The<LoginIcon>() = {.headerPresent = test.header, .shown = test.shown};
        // A fresh worker for each row, so that a wake-up from the row before is not counted again.
        The<TaskQueueWorker>() = {};
        EXPECT_EQ(IsLoginIconVisible(), test.header && test.shown);
        HideLoginIconOnSuccessfulSignin();
        EXPECT_EQ(The<TaskQueueWorker>().payLoginAvailable, test.told);
        EXPECT_EQ(The<TaskQueueWorker>().wakeUps, test.told ? 1 : 0);
        // Hiding works only through the header: without one the shown flag stays as it was, so the
        // third row still reads true here.
        EXPECT_EQ(The<LoginIcon>().shown, test.shown && !test.header ? true : false);
        ShowLoginIcon();
        EXPECT_EQ(IsLoginIconVisible(), test.header);
        if (test.header)
        {
            EXPECT_THAT(LastCallTo("CMorvPersistentHeader::ShowLoginIcon"), ElementsAre("Tessara.dll"))
                << "shown in this library's own framework state";
        }
        EXPECT_EQ(StateInForce(), "Morvane.exe") << "and the application's after";
    }
    // The last row left no header and a worker that was told nothing, so the flag set now comes
    // from the notice, which does not depend on the icon.
    Send(CNotifyHidePaymentLoginIcon{});
    EXPECT_TRUE(The<TaskQueueWorker>().payLoginAvailable);
}

TEST_F(TaskQueueTest, TheIdentifiersAndSettingsComeFromTheHost)
{
    OpenCompany();
    EXPECT_EQ(TakeLocal(GetClientVersion()), The<TaskQueueStore>().clientVersion);
    EXPECT_EQ(TakeLocal(GetMachineID()), The<TaskQueueStore>().machineId);
    EXPECT_EQ(TakeLocal(GetRebillCustomFieldName()), "REBILLCUSTOMERTYPE");
    EXPECT_EQ(TakeLocal(GetRebillCustomFieldOwnerGuid()), "EB1BEE0E-D6E9-4580-855C-598DF2E96F0C");
    char* guid = GetGuid();
    ASSERT_NE(guid, nullptr);
    // A GUID in braces with its hyphens takes 38 characters. The block of 40 bytes leaves room for
    // the terminating zero. Both sizes are read while the test still holds the buffer, before
    // TakeLocal gets it.
    EXPECT_EQ(LocalSize(guid), 40u);
    EXPECT_EQ(std::string(guid).size(), 38u);
    EXPECT_NE(TakeLocal(guid), TakeLocal(GetGuid()));
    EXPECT_EQ(GetMorvReleaseVersion(), The<Installation>().release);
    // Without an ini entry the timeout is 0; the entry is read at the call, so 45 counts without
    // reopening the file.
    EXPECT_EQ(GetRequestTimeOut(), 0);
    SetIniValue("TASK_QUEUE", "REQUEST_TIMEOUT", "45");
    EXPECT_EQ(GetRequestTimeOut(), 45);
    The<Configuration>().featureParameters[{"SBSSettings", "SignupUrl"}] = "https://signup.example.com";
    EXPECT_EQ(TakeLocal(GetSBSSettingsParameterFor("SignupUrl")), "https://signup.example.com");
    // An unknown parameter yields an empty string rather than null, unlike the company identifier
    // below.
    EXPECT_EQ(TakeLocal(GetSBSSettingsParameterFor("Other")), "");
    EXPECT_FALSE(IsMASEnable());
    The<PaymentsSignIn>().merchantAccount = true;
    EXPECT_TRUE(IsMASEnable());
    SignInOtherUser("Bea");
    EXPECT_EQ(GetNumOfConnectedUsers(), 2);
    // A negative answer from the host passes through unchanged, so a caller must not treat the
    // result as a plain count.
    Script("GetNumberOfLoggedOnUsers", -2);
    EXPECT_EQ(GetNumOfConnectedUsers(), -2);
    SetPayAuthTokenAvailableForTQ(true);
    EXPECT_EQ(The<TaskQueueWorker>().payAuthTokenAvailable, true);
}

TEST_F(TaskQueueTest, TheCompanyIdentifierIsNullWhenTheHostCannotSayAndAFailedGetterRaises)
{
    OpenCompany();
    EXPECT_EQ(TakeLocal(GetCompanyUID()), The<CompanyState>().uid);
    // An empty identifier and a host object that cannot be had both end in null.
    The<CompanyState>().uid.clear();
    EXPECT_EQ(GetCompanyUID(), nullptr);
    Fail("HostObjectBroker::GetNamedObject");
    EXPECT_EQ(GetCompanyUID(), nullptr);
    // With the broker still failing, the call would return null before reaching the getter, and
    // the exception could not be seen. Callers have to be ready for both outcomes.
    ClearFaults();
    Fail("ICompanyUID::GetCompanyUID");
    EXPECT_THROW(GetCompanyUID(), _com_error);
}

TEST_F(TaskQueueTest, PaymentsAndInvoicesNeedAllThreeRights)
{
    OpenCompany();
    EXPECT_TRUE(CanUserCreatePaymentsAndInvoices());
    // The first refusal ends the test; the list right is asked last.
    for (const ProgramFeature feature : {static_cast<ProgramFeature>(1), ProgramFeature::CustomersAndReceivables})
    {
        // Each round denies one feature and grants the other, so either refusal has to suffice by
        // itself.
        CurrentUser().denied.clear();
        DenyFeature(feature, UserAction::Create);
        ClearJournal();
        EXPECT_FALSE(CanUserCreatePaymentsAndInvoices());
        // The list right costs a further call, which must not happen once a feature has been
        // refused.
        EXPECT_EQ(CallCount("ListPermissionAvailable"), 0u);
    }
    CurrentUser().denied.clear();
    DenyList(EdListTypeType::Names, kCustomersView, ListAction::Create);
    EXPECT_FALSE(CanUserCreatePaymentsAndInvoices());
}

TEST_F(TaskQueueTest, APdfFileIsDeleted)
{
    PutFile("C:\\Temp\\Invoice 7.pdf", "%PDF-1.4");
    // The result is nonzero on success and 0 when there is no such file, so deleting the same path
    // twice gives both answers.
    EXPECT_NE(DeletePDFFile("C:\\Temp\\Invoice 7.pdf"), 0);
    EXPECT_FALSE(PathExists("C:\\Temp\\Invoice 7.pdf"));
    EXPECT_EQ(DeletePDFFile("C:\\Temp\\Invoice 7.pdf"), 0);
}

// The runner's task-queue story: an eligible file opens, a task is stored and taken, the file closes.
void ArrangeStory()
{
    MakeEligible();
    SetTuning();
}

void TheTaskQueueStory()
{
    OpenCompany();
    AddInvoiceTask("INV-7");
    HideLoginIconOnSuccessfulSignin();
    // The caller owns the identifier and frees it. LocalFree accepts null, so a fault that leaves
    // the identifier out needs no check here.
    LocalFree(GetCompanyUID());
    CloseCompany();
}

// The story may throw because a failing identifier getter raises a _com_error, and nothing in the
// story catches it.
FAULT_SWEEP(TaskQueue,
            {.name = "TheTaskQueueStory", .arrange = ArrangeStory, .act = TheTaskQueueStory, .mayThrow = true});

} // namespace
