#pragma once

// The least that an export which writes a list as JSON must do: build the property tree from keys and texts made
// ready, and write it. A figure that compares an export with this floor measures what the export adds to it.

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

// One object of the list: its members' names and texts, in order.
using ReadyObject = std::vector<std::pair<std::string, std::string>>;

// The objects of the document's list under `member`, made ready. Throws when the text is not such a document.
std::vector<ReadyObject> ReadyObjectsOf(const std::string& json, const char* member);

// Builds and writes the document of `objects` under `member` once an iteration; fails the benchmark unless there are
// `expected` objects, as the export's document has.
void WriteListFloor(benchmark::State& state, const char* member, const std::vector<ReadyObject>& objects,
                    std::size_t expected);
