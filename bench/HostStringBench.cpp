/*
 * Builds a text of 16 megabytes from pieces of 40 characters, once in the host's string and once
 * in std::string, and compares the times.
 */
#include "bench/Figures.h"
#include "platform/host/UtilitiesLib/TString.h"

#include <benchmark/benchmark.h>

namespace {

template <class String>
void Append16Megabytes(benchmark::State& state)
{
    const std::string forty(40, 'x');
    const char* piece = forty.c_str();
    for (auto _ : state)
    {
        String text;
        for (std::size_t size = 0; size < 16 << 20; size += forty.size())
        {
            // Hides the piece from the optimizer, so that its length and characters can't be taken
            // as known in advance.
            benchmark::DoNotOptimize(piece);
            text += piece;
        }
        benchmark::DoNotOptimize(text.c_str());
    }
}

BENCHMARK(Append16Megabytes<Util::TString>)->Name("AppendToHostString");
BENCHMARK(Append16Megabytes<std::string>)->Name("AppendToStdString");

const Figure kAppend("string.append_vs_std", 2, [](const Results& results) {
    return results.Seconds("AppendToHostString") / results.Seconds("AppendToStdString");
});

} // namespace
