#pragma once

// The floor of a JSON list export: the same document built and written by the property tree alone, from its keys and
// texts made ready beforehand.

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

using ReadyObject = std::vector<std::pair<std::string, std::string>>;

// The objects of the list under `key` in the JSON text, each as its members' keys and texts.
std::vector<ReadyObject> ReadyObjectsOf(const std::string& json, const char* key);

// The state's loop: builds {key: [objects...]} and writes it compactly.
void WriteReadyObjects(benchmark::State& state, const std::vector<ReadyObject>& objects, const char* key);
