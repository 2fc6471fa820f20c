#pragma once

// A scenario plays the host and one window against the loaded library, through its exports and callbacks only.
// Each has a file in scenarios/ and starts from a freshly loaded library and a freshly opened company.

#include "standin/control/Callbacks.h"
#include "standin/control/Library.h"

#include <map>

namespace runner {

// Define one at namespace scope.
struct Scenario
{
    Scenario(const char* name, void (*play)());
};

const std::map<std::string, void (*)()>& Scenarios();

// Loads the library, opens the company, plays, closes, unloads and audits. Throws what went wrong.
void Play(const std::string& scenario, const std::string& libraryPath);

// Valid while a scenario plays.
const standin::LoadedLibrary& Library();

// An export by its name, with the type that include/ declares: BRIDGE(DeleteString)(text).
#define BRIDGE(name) EXPORTED(runner::Library(), name)

// Ends the scenario as failed unless it got what it `expected`.
void Require(bool condition, const std::string& expected);

// These take text in the system code page.
void Say(const std::string& line);
void PrintTable(const standin::Texts& headings, const std::vector<standin::Texts>& rows);

struct Column
{
    std::string heading;
    std::size_t field;
};

// The same, for some of the rows' fields.
void PrintColumns(const std::vector<Column>& columns, const std::vector<standin::Texts>& rows);

} // namespace runner
