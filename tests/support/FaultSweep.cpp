#include "tests/support/FaultSweep.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

// Built with the address sanitizer (GCC says so by a macro, Clang by a feature), a run checks itself for leaks.
#if defined(__SANITIZE_ADDRESS__)
#define SWEEP_CHECKS_LEAKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SWEEP_CHECKS_LEAKS 1
#endif
#endif
#ifdef SWEEP_CHECKS_LEAKS
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Exit codes of a run; a crash ends it with the sanitizers' own.
constexpr int kSurvived = 0;
constexpr int kUntouched = 70;
constexpr int kUnsound = 71;

// True when an exception left the scenario.
bool Act(const SweepScenario& scenario)
{
    try
    {
        scenario.act();
        return false;
    }
    catch (std::exception* pointer)
    {
        delete pointer;
    }
    catch (...)
    {
    }
    return true;
}

int Run(const SweepScenario& scenario, int n, Fault fault)
{
    FailNth(n, fault);
    const bool threw = Act(scenario);
    const auto struck = StruckCall();
    ClearFaults();
    if (scenario.tidy)
        scenario.tidy();

    SCOPED_TRACE("with a fault in " + struck.value_or("no call"));
    EXPECT_TRUE(!threw || (struck && scenario.mayThrow)) << "an exception left the bridge";
    EXPECT_THAT(Audit(), IsEmpty());
    return testing::Test::HasFailure() ? kUnsound : struck ? kSurvived : kUntouched;
}

// Checks the child for leaks and ends it at once: the statics it shares with the parent need no tearing down, and
// leaving through exit() would tear down every library's globals, a quarter of a run's time.
[[noreturn]] void EndChild(int outcome)
{
#ifdef SWEEP_CHECKS_LEAKS
    if (__lsan_do_recoverable_leak_check() != 0)
        outcome = kUnsound;
#endif
    std::fflush(nullptr);
    _exit(outcome);
}

// The child starts from the arranged host and fresh statics, and is checked for leaks before it ends.
int RunInChild(const SweepScenario& scenario, int n, Fault fault)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0)
        EndChild(Run(scenario, n, fault));
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : kUnsound;
}

} // namespace

void PrintTo(const SweepScenario& scenario, std::ostream* out)
{
    *out << scenario.name;
}

TEST_P(FaultSweep, LeavesNothingBehind)
{
    const SweepScenario& scenario = GetParam();
    if (scenario.arrange)
        scenario.arrange();

    int struckRuns = 0;
    for (const Fault fault : {Fault::Status, Fault::Exception})
    {
        for (int n = 1, outcome; (outcome = RunInChild(scenario, n, fault)) != kUntouched; ++n, ++struckRuns)
            ASSERT_EQ(outcome, kSurvived)
                << "call " << n << " failed by " << (fault == Fault::Status ? "status" : "exception");
    }
    EXPECT_GT(struckRuns, 0) << "the scenario makes no call that can fail";
}
