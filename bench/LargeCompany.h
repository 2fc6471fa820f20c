#pragma once

#include "bench/Figures.h"
#include "platform/host/TxnModelLib/ViewType.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>
#include <utility>

// Replaces the company with one of `count` open transactions of these types in turn, dated and due in March 2024, one
// name for every twenty; opens it and switches the journal off.
void OpenLargeCompany(std::int64_t count, std::initializer_list<TViewType> types);

// What the stand-in's company holds now, as a value that every change to its lists or transactions alters: a benchmark
// that keeps the company it built for its next run takes it again only while no other benchmark has replaced it, as
// they do in between when the runs are interleaved.
using CompanyMark = std::pair<std::uint64_t, std::uint64_t>;
CompanyMark MarkCompany();

// Runs a benchmark at 10,000 and at 100,000 transactions, fifteen repetitions each:
// BENCHMARK(Load)->Apply(AtBothSizes).
void AtBothSizes(benchmark::internal::Benchmark* benchmark);

// The time per transaction of such a benchmark at the larger size, over that at the smaller.
Figure::Formula GrowthOf(std::string benchmark);
