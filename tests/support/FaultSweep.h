#pragma once

// Runs a scenario with the first fallible host call failing, then the second, until a run is untouched; first by
// status, then by exception. No run may crash, leak, or leave a lock, transaction or block behind.
//
// A feature joins with a table in its own test file:
//
//     FAULT_SWEEP(Calendar, {.name = "Load", .arrange = AddInvoices, .act = LoadMarch},
//                           {.name = "Save", .arrange = ..., .act = ..., .tidy = ..., .mayThrow = true});
//
// Every run is a process of its own, so keep the company small: a record or two of each kind.

#include "tests/support/HostTest.h"

#include <functional>

struct SweepScenario
{
    std::string name;
    // Sets the host up, once and without faults.
    std::function<void()> arrange;
    // Calls the bridge. It must cope with any result, and free what it is given.
    std::function<void()> act;
    // What a caller would do afterwards in any case, such as giving up a lock that it asked for. Runs without faults.
    std::function<void()> tidy;
    // The scenario passes through an unguarded export, which an exception may leave.
    bool mayThrow = false;
};

void PrintTo(const SweepScenario& scenario, std::ostream* out);

class FaultSweep : public HostTest, public testing::WithParamInterface<SweepScenario>
{
};

#define FAULT_SWEEP(feature, ...)                                                                                      \
    INSTANTIATE_TEST_SUITE_P(feature, FaultSweep, testing::ValuesIn(std::vector<SweepScenario>{__VA_ARGS__}),          \
                             testing::PrintToStringParamName())
