// Runs the benchmarks, prints each figure against its limit and writes the figures as one flat JSON object. Fails when
// a benchmark fails or a figure misses its limit, so that `make bench` says whether the figures were met.
// Usage: tessara-bench [Google Benchmark's options] [OUTPUT.json [FAMILY...]]
// Each FAMILY is a filter of the benchmarks that its figures compare, and runs in five processes of its own, one in
// each of five rounds; --benchmark_filter is then not read. Without one, the benchmarks that --benchmark_filter
// matches are the one family. A file that --benchmark_out names holds the last process's repetitions.

#include "bench/Figures.h"
#include "src/foundation/Owner.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <malloc.h>
#include <map>
#include <stdexcept>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

std::map<std::string, const Figure*>& Figures()
{
    static std::map<std::string, const Figure*> figures;
    return figures;
}

// What a figure reads of a benchmark: the processor time of one iteration of its fastest repetition, and that
// repetition's counters.
struct Best
{
    double seconds;
    std::map<std::string, double> counters;
};
using Bests = std::map<std::string, Best>;

// Keeps each benchmark's fastest repetition: the one that other processes disturbed least.
class BestRuns : public benchmark::ConsoleReporter
{
public:
    BestRuns() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        const Run* fastest = nullptr;
        for (const Run& run : runs)
        {
            if (run.error_occurred)
            {
                m_failed = true;
                return ConsoleReporter::ReportRuns({run});
            }
            if (run.run_type == Run::RT_Iteration && (!fastest || SecondsOf(run) < SecondsOf(*fastest)))
                fastest = &run;
        }
        if (!fastest)
            return;
        const auto& name = fastest->run_name;
        Best best{SecondsOf(*fastest), {}};
        for (const auto& [counter, value] : fastest->counters)
            best.counters.emplace(counter, value);
        m_best.emplace(name.args.empty() ? name.function_name : name.function_name + "/" + name.args, std::move(best));
        ConsoleReporter::ReportRuns({*fastest});
    }

    const Bests& Fastest() const { return m_best; }
    bool Failed() const { return m_failed; }

private:
    static double SecondsOf(const Run& run) { return run.cpu_accumulated_time / static_cast<double>(run.iterations); }

    Bests m_best;
    bool m_failed = false;
};

// One process's fastest repetitions, which a figure reads.
class ProcessResults : public Results
{
public:
    explicit ProcessResults(Bests bests) : m_best(std::move(bests)) {}

    double Seconds(const std::string& benchmark) const override { return m_best.at(benchmark).seconds; }

    double Counter(const std::string& benchmark, const std::string& counter) const override
    {
        return m_best.at(benchmark).counters.at(counter);
    }

private:
    Bests m_best;
};

// What a child sends is whole once this line has come.
constexpr const char* kEnd = "end";

// A benchmark a line, with its counters: the name, the seconds, then a name and a value for each counter, separated
// by tabs; the numbers are written exactly, in hexadecimal.
void Send(const Bests& bests, std::FILE* out)
{
    for (const auto& [benchmark, best] : bests)
    {
        std::fprintf(out, "%s\t%a", benchmark.c_str(), best.seconds);
        for (const auto& [counter, value] : best.counters)
            std::fprintf(out, "\t%s\t%a", counter.c_str(), value);
        std::fputc('\n', out);
    }
    std::fprintf(out, "%s\n", kEnd);
}

// The fields of a line, cut at its tabs.
std::vector<std::string> FieldsOf(std::string_view line)
{
    std::vector<std::string> fields;
    for (;;)
    {
        const std::size_t tab = line.find('\t');
        fields.emplace_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            return fields;
        line.remove_prefix(tab + 1);
    }
}

// What a child sent, when it sent it whole; nothing otherwise.
Bests Receive(std::FILE* in)
{
    Bests bests;
    bool whole = false;
    char* line = nullptr;
    const ScopeExit freed([&] { std::free(line); });
    std::size_t capacity = 0;
    for (ssize_t length; !whole && (length = getline(&line, &capacity, in)) > 0;)
    {
        std::string_view text(line, static_cast<std::size_t>(length));
        if (!text.ends_with('\n'))
            break;
        text.remove_suffix(1);
        whole = text == kEnd;
        if (whole)
            continue;
        const std::vector<std::string> fields = FieldsOf(text);
        if (fields.size() < 2 || fields.size() % 2 != 0)
            break;
        Best best{std::strtod(fields[1].c_str(), nullptr), {}};
        for (std::size_t at = 2; at < fields.size(); at += 2)
            best.counters.emplace(fields[at], std::strtod(fields[at + 1].c_str(), nullptr));
        bests.emplace(fields[0], std::move(best));
    }
    return whole ? bests : Bests();
}

void CloseFile(std::FILE* file)
{
    std::fclose(file);
}

void CloseDescriptor(int descriptor)
{
    ::close(descriptor);
}

using File = Owner<std::FILE*, CloseFile>;
using Descriptor = Owner<int, CloseDescriptor, -1>;

// The benchmarks of a family, and whether it is still to run: a family stops after a process that failed or ran
// nothing.
struct Family
{
    std::string filter;
    bool running = true;

    // The filter, cut short for a message: a family is often the exact names of its benchmarks.
    std::string Label() const
    {
        constexpr std::size_t kShown = 48;
        return filter.size() <= kShown ? filter : filter.substr(0, kShown) + "...";
    }
};

// Runs a family's benchmarks in a child process of their own and gives back their fastest repetitions. False, and
// said on standard error, when a benchmark failed or the child did not finish.
bool RunInChild(int round, const Family& family, Bests& bests)
{
    int ends[2];
    if (::pipe(ends) != 0)
        return std::perror("tessara-bench: pipe"), false;
    Descriptor reading(ends[0]), writing(ends[1]);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0)
    {
        reading.Reset();
        BestRuns runs;
        benchmark::RunSpecifiedBenchmarks(&runs, family.filter);
        bool sent = false;
        if (const File out(fdopen(writing.Get(), "w")); out)
        {
            static_cast<void>(writing.Detach());
            Send(runs.Fastest(), out.Get());
            sent = true;
        }
        std::exit(runs.Failed() || !sent ? 1 : 0);
    }
    writing.Reset();
    if (child < 0)
        return std::perror("tessara-bench: fork"), false;
    if (const File in(fdopen(reading.Get(), "r")); in)
    {
        static_cast<void>(reading.Detach());
        bests = Receive(in.Get());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return std::perror("tessara-bench: waitpid"), false;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return true;
    if (WIFSIGNALED(status))
        std::fprintf(stderr, "tessara-bench: round %d of %s was ended by signal %d\n", round, family.Label().c_str(),
                     WTERMSIG(status));
    else
        std::fprintf(stderr, "tessara-bench: round %d of %s failed\n", round, family.Label().c_str());
    return false;
}

// A figure as each process that ran all of its benchmarks read it from its own repetitions, in the order the processes
// ran, and the median of those readings (the lower middle one of an even count).
struct Reading
{
    std::vector<double> inEach;
    double median;
};

// Every figure that some process could read. A filter may have left out the benchmarks of some figures; those are
// not in the result.
std::map<std::string, Reading> Evaluate(const std::vector<ProcessResults>& processes)
{
    std::map<std::string, Reading> readings;
    for (const auto& [name, figure] : Figures())
    {
        std::vector<double> inEach;
        for (const ProcessResults& results : processes)
        {
            try
            {
                inEach.push_back(figure->formula(results));
            }
            catch (const std::out_of_range&)
            {
            }
        }
        if (inEach.empty())
            continue;
        std::vector<double> sorted = inEach;
        const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>((sorted.size() - 1) / 2);
        std::nth_element(sorted.begin(), middle, sorted.end());
        readings.emplace(name, Reading{std::move(inEach), *middle});
    }
    return readings;
}

// Each figure once: its median, its limit and verdict, and what each round read. True when every figure with a limit
// met it.
bool Print(const std::map<std::string, Reading>& readings)
{
    bool met = true;
    std::printf("\n%-30s %7s   %-18s   %s\n", "figure", "median", "limit", "read in each round");
    for (const auto& [name, reading] : readings)
    {
        const double limit = Figures().at(name)->limit;
        std::printf("%-30s %7.3f", name.c_str(), reading.median);
        if (std::isfinite(limit))
        {
            std::printf("   %-5g %-12s", limit, reading.median <= limit ? "met" : "MISSED");
            met = met && reading.median <= limit;
        }
        else
            std::printf("   %-18s", "reported only");
        std::printf("  ");
        for (const double value : reading.inEach)
            std::printf(" %7.3f", value);
        std::puts("");
    }
    return met;
}

bool Write(const std::map<std::string, Reading>& readings, const char* path)
{
    std::ofstream out(path);
    const char* separator = "";
    out << "{";
    for (const auto& [name, reading] : readings)
        out << std::exchange(separator, ",") << "\n    \"" << name << "\": " << reading.median;
    return static_cast<bool>(out << "\n}\n" << std::flush);
}

} // namespace

Figure::Figure(std::string name, double limit, Formula formula)
    : name(std::move(name)), limit(limit), formula(std::move(formula))
{
    Figures().emplace(this->name, this);
}

int main(int argc, char** argv)
{
    // Every block comes from the heap, and what is freed stays with the process, as in a long-running host: each
    // repetition reuses the pages of the one before, at every size of company. On this machine the first touch of
    // fresh pages took about two fifths of a large load, at a cost that varied threefold from one run to the next;
    // left in, it would decide the figures.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    // A small block is merged with its free neighbours when it is freed, not later. Left in the allocator's fast lists,
    // the blocks of a company that a benchmark empties are merged by the next large allocation or free, which often
    // falls in the next benchmark's clock: a load then paid for a company that it never read, up to twice its own time.
    mallopt(M_MXFAST, 0);
    benchmark::Initialize(&argc, argv);

    // How fast the memory that a process is given is differs from one process to the next (the same random walk over
    // one allocation took 126 to 321 ns a step here, region by region), and a process keeps what it is given for its
    // whole life: now and then every repetition in one process ran up to twice as slow, at both sizes of a case,
    // which no number of repetitions inside it makes up. So each family runs in several processes, and a figure
    // compares the fastest repetitions of one process, never one process's with another's: a growth that paired a
    // slow process's large case with a fast one's small case read 1.31, where each process's own read 1.16 to 1.23.
    // Of the processes' figures the median is shown, so that no one process decides it.
    //
    // The machine has slow phases of its own too, lasting minutes, that fall on whatever runs then: one made the
    // large case of a growth up to two thirds slower in five processes run back to back, while the figures of the
    // families after them read as usual. So the processes run in rounds, one of every family in each, and a family's
    // five processes lie spread over the whole run: a phase of a few minutes reaches one or two of them, which the
    // median passes over.
    constexpr int kRounds = 5;
    // A family named on the command line has benchmarks to run, so one that runs none has failed: its filter did not
    // compile, say. Without one, nothing runs when the benchmarks are only listed or the filter matches none.
    const bool named = argc > 2;
    std::vector<Family> families;
    for (int at = 2; at < argc; ++at)
        families.push_back({argv[at]});
    if (!named)
        families.push_back({benchmark::GetBenchmarkFilter()});

    std::vector<ProcessResults> processes;
    bool finished = true;
    for (int round = 1; round <= kRounds; ++round)
    {
        if (named)
            std::printf("\n== round %d of %d\n", round, kRounds);
        for (Family& family : families)
        {
            if (!family.running)
                continue;
            Bests bests;
            family.running = RunInChild(round, family, bests);
            finished = finished && family.running;
            if (bests.empty() && family.running && named)
            {
                std::fprintf(stderr, "tessara-bench: round %d of %s ran nothing\n", round, family.Label().c_str());
                finished = false;
            }
            if (bests.empty())
                family.running = false;
            else
                processes.emplace_back(std::move(bests));
        }
    }
    if (processes.empty())
        return finished ? 0 : 1;

    const auto readings = Evaluate(processes);
    const bool met = Print(readings);
    const bool written = argc < 2 || Write(readings, argv[1]);
    return written && met && finished ? 0 : 1;
}
