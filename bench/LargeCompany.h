#pragma once

#include "bench/Figures.h"
#include "platform/host/TxnModelLib/ViewType.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

// Closes the company and empties the stand-in of everything that a benchmark builds: lists, transactions, stock, the
// warehouse's tasks, shipping records and worksheet, the inter-company library, the 1099 and payroll records, the
// receivables ageing, the capture worker's indexes, the payment centre's rows, the set-up tasks window's lists and the
// to-do window's names and to-dos, and compacts the database; the journal is off. Every benchmark builds its company on
// this, so that none finds another's records in its way: a load that walks its own records among another's, left in the
// heap between them, runs as fast as whatever ran before it allows, and the growth of a figure would measure that
// instead.
void EmptyCompany();

// Replaces the company with one of `count` open transactions of these types in turn, dated and due in March 2024, one
// name for every twenty; opens it and switches the journal off.
void OpenLargeCompany(std::int64_t count, std::initializer_list<TViewType> types);

// What the stand-in's company holds now, as a value that every change to its lists or transactions alters: a benchmark
// that keeps the company it built for its next run takes it again only while no other benchmark has replaced it, as
// they do in between when the runs are interleaved.
using CompanyMark = std::pair<std::uint64_t, std::uint64_t>;
CompanyMark MarkCompany();

// The company that a benchmark built, kept under a name for its later runs for as long as no other benchmark has
// changed it: benchmarks interleave, and each asks before it reuses what it made.
class KeptCompany
{
public:
    // With `listsOnly`, changes to the transactions, which the benchmark makes itself, do not count.
    bool Holds(const std::string& name, bool listsOnly = false) const
    {
        const CompanyMark now = MarkCompany();
        return m_name == name && now.second == m_mark.second && (listsOnly || now.first == m_mark.first);
    }
    const std::string& Name() const { return m_name; }
    // Keeps the company as it is now; called again after a run that changed it on purpose.
    void Keep(std::string name)
    {
        m_name = std::move(name);
        m_mark = MarkCompany();
    }

private:
    std::string m_name;
    CompanyMark m_mark{};
};

// Runs a benchmark at 10,000 and at 100,000 transactions, five repetitions each in each of the bench's processes:
// BENCHMARK(Load)->Apply(AtBothSizes).
void AtBothSizes(benchmark::internal::Benchmark* benchmark);

// The time per transaction of such a benchmark at the larger size, over that at the smaller.
Figure::Formula GrowthOf(std::string benchmark);
