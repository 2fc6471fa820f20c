/*
 * Keeps the scenarios by name and runs one from start to end. Scenario objects at namespace scope
 * register their functions while the program starts; Play looks one up and runs it with the
 * library loaded and the company open. The loaded library is a global that Play fills and empties,
 * and Library() throws while it is empty. Failures travel as exceptions.
 */
#include "runner/Scenario.h"

#include "standin/control/Company.h"
#include "standin/control/Ledger.h"
#include "standin/control/MessageLoop.h"

#include <cstdio>

using namespace standin;

namespace runner {

namespace {

std::map<std::string, void (*)()>& Registry()
{
    // Being local to the function, the map exists from its first use, whatever the order in which
    // the files' globals are initialised.
    static std::map<std::string, void (*)()> scenarios;
    return scenarios;
}

std::optional<LoadedLibrary> g_library;

} // namespace

Scenario::Scenario(const char* name, void (*play)())
{
    // For a name already registered, emplace keeps the first function.
    Registry().emplace(name, play);
}

const std::map<std::string, void (*)()>& Scenarios()
{
    return Registry();
}

void Play(const std::string& scenario, const std::string& libraryPath)
{
    g_library.emplace(libraryPath);
    OpenCompany();
    Scenarios().at(scenario)();
    PumpMessages();
    CloseCompany();
    g_library.reset();

    if (const auto findings = Audit(); !findings.empty())
        throw std::runtime_error("left over: " + findings.front());
}

const LoadedLibrary& Library()
{
    return g_library.value();
}

void Require(bool condition, const std::string& expected)
{
    if (!condition)
        throw std::runtime_error("expected " + expected);
}

void Say(const std::string& line)
{
    std::puts(Utf8FromAnsi(line).c_str());
}

void PrintTable(const Texts& headings, const std::vector<Texts>& rows)
{
    std::vector<Texts> lines{headings};
    lines.insert(lines.end(), rows.begin(), rows.end());

    std::vector<std::size_t> widths(headings.size());
    for (const Texts& line : lines)
    {
        // Widths count bytes of the code page text, before Say converts it. A line shorter than
        // the headings makes at() throw.
        for (std::size_t column = 0; column < widths.size(); ++column)
            widths[column] = std::max(widths[column], line.at(column).size());
    }
    for (const Texts& line : lines)
    {
        std::string text;
        for (std::size_t column = 0; column < widths.size(); ++column)
            text += "  " + line[column] + std::string(widths[column] - line[column].size(), ' ');
        // For an all-blank line npos + 1 wraps to 0, which empties it.
        Say(text.erase(text.find_last_not_of(' ') + 1));
    }
}

void PrintColumns(const std::vector<Column>& columns, const std::vector<Texts>& rows)
{
    Texts headings;
    std::vector<Texts> picked(rows.size());
    for (const Column& column : columns)
    {
        headings.push_back(column.heading);
        for (std::size_t row = 0; row < rows.size(); ++row)
            picked[row].push_back(rows[row].at(column.field));
    }
    PrintTable(headings, picked);
}

} // namespace runner
