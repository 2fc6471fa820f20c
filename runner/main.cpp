/*
 * Runs the chosen scenarios, or all of them when none is named, and reports how many passed. The
 * parent checks the names and loads the company once; each scenario then runs in a forked child
 * that inherits the company and hands back its result as an exit status.
 */
#include "runner/Scenario.h"
#include "standin/control/CompanyFile.h"

#include <CLI/CLI.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace {

int Complain(const std::string& problem)
{
    // Flushed first, so that the problem appears after the output that led to it.
    std::fflush(stdout);
    std::fprintf(stderr, "tessara-host: %s\n", problem.c_str());
    return EXIT_FAILURE;
}

int PlayHere(const std::string& scenario)
{
    try
    {
        // The library is taken from the executable's own directory, whatever the working directory
        // is.
        runner::Play(scenario, std::filesystem::read_symlink("/proc/self/exe").replace_filename("libTessara.so"));
        return EXIT_SUCCESS;
    }
    catch (const std::exception& problem)
    {
        return Complain(scenario + ": " + Utf8FromAnsi(problem.what()));
    }
}

// In a process of its own, so that no scenario sees what another did to the company.
bool Play(const std::string& scenario)
{
    std::printf("== %s\n", scenario.c_str());
    // Output still buffered at the fork would be copied into the child and printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    // Exiting here flushes the child's output and keeps the child out of the parent's loop.
    if (child == 0)
        std::exit(PlayHere(scenario));

    int status = 0;
    // A failed fork or a child ended by a signal gets its complaint here, and the status becomes
    // nonzero. A child that exits with a failure has already printed its own.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        status = Complain(scenario + ": did not run to its end");
    std::puts("");
    return status == 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> known;
    for (const auto& scenario : runner::Scenarios())
        known.push_back(scenario.first);
    const std::string choices = CLI::detail::join(known, ", ");

    std::string company = SAMPLE_COMPANY;
    std::vector<std::string> chosen;
    CLI::App app("Loads the Tessara library, opens a company and plays the host and its windows.", "tessara-host");
    app.add_option("--company", company, "The company, as JSON (default: the sample)")->type_name("FILE");
    app.add_option("SCENARIO", chosen, "Any of " + choices + " (default: all)");
    CLI11_PARSE(app, argc, argv);

    for (const std::string& scenario : chosen)
    {
        if (!runner::Scenarios().contains(scenario))
            return Complain("unknown scenario \"" + scenario + "\"; there are " + choices);
    }
    try
    {
        standin::LoadCompany(company);
    }
    catch (const standin::CompanyFileError& problem)
    {
        return Complain(problem.what());
    }

    const auto& scenarios = chosen.empty() ? known : chosen;
    const auto passed = static_cast<std::size_t>(std::ranges::count_if(scenarios, Play));
    std::printf("scenarios: %zu passed, %zu failed\n", passed, scenarios.size() - passed);
    return passed == scenarios.size() ? EXIT_SUCCESS : EXIT_FAILURE;
}
