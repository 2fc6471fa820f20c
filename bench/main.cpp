// Runs the benchmarks, prints each figure against its limit and writes the figures as one flat JSON object.
// Usage: tessara-bench [Google Benchmark's options] [OUTPUT.json]

#include "bench/Figures.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <malloc.h>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

std::map<std::string, const Figure*>& Figures()
{
    static std::map<std::string, const Figure*> figures;
    return figures;
}

// Keeps each benchmark's fastest repetition: the one that other processes disturbed least.
class BestRuns : public benchmark::ConsoleReporter, public Results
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
        m_best.emplace(name.args.empty() ? name.function_name : name.function_name + "/" + name.args, *fastest);
        ConsoleReporter::ReportRuns({*fastest});
    }

    double Seconds(const std::string& benchmark) const override { return SecondsOf(m_best.at(benchmark)); }

    double Counter(const std::string& benchmark, const std::string& counter) const override
    {
        return m_best.at(benchmark).counters.at(counter);
    }

    bool Failed() const { return m_failed; }

private:
    static double SecondsOf(const Run& run) { return run.cpu_accumulated_time / static_cast<double>(run.iterations); }

    std::map<std::string, Run> m_best;
    bool m_failed = false;
};

// A filter may have left out the benchmarks of some figures; those are not in the result.
std::map<std::string, double> Evaluate(const Results& results)
{
    std::map<std::string, double> values;
    for (const auto& [name, figure] : Figures())
    {
        try
        {
            values.emplace(name, figure->formula(results));
        }
        catch (const std::out_of_range&)
        {
        }
    }
    return values;
}

void Print(const std::map<std::string, double>& values)
{
    std::puts("");
    for (const auto& [name, value] : values)
    {
        const double limit = Figures().at(name)->limit;
        std::printf("%-30s %7.3f", name.c_str(), value);
        if (std::isfinite(limit))
            std::printf("   limit %-5g %s", limit, value <= limit ? "met" : "MISSED");
        std::puts("");
    }
}

bool Write(const std::map<std::string, double>& values, const char* path)
{
    std::ofstream out(path);
    const char* separator = "";
    out << "{";
    for (const auto& [name, value] : values)
        out << std::exchange(separator, ",") << "\n    \"" << name << "\": " << value;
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
    BestRuns runs;
    benchmark::RunSpecifiedBenchmarks(&runs);

    const auto values = Evaluate(runs);
    Print(values);
    const bool written = argc < 2 || Write(values, argv[1]);
    return written && !runs.Failed() ? 0 : 1;
}
