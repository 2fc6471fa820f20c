/*
 * Journals calls, decides whether they fail and answers them from scripted handlers. Pass works in
 * a fixed order of journal, fault check and handler, so a failing call is still journalled but its
 * handler doesn't run. Setting a script or a fault arms the switchboard, which keeps calls coming
 * to Pass after journalling has stopped.
 */
#include "standin/control/Calls.h"

#include <algorithm>

namespace standin {

using detail::Risk;
using detail::Switchboard;

namespace {

// The transparent comparison lets a string_view be looked up without building a std::string.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct Journal
{
    struct Entry
    {
        std::string name;
        Values arguments;
    };

    std::vector<Entry> entries;
};

struct Scripts
{
    // Shared, so that a handler outlives its own replacement and keeps its state between calls.
    ByName<std::shared_ptr<std::function<Values(const Values&)>>> handlers;
};

struct ForeignFault
{
};

struct Faults
{
    struct Named
    {
        Fault fault;
        int spared;
    };

    ByName<Named> named;
    // Eligible calls left until the counted fault strikes; 0 when none is pending.
    int countdown = 0;
    Fault countedFault = Fault::Status;
    std::optional<std::string> struck;

    std::optional<Fault> Due(std::string_view name, bool hasStatus, bool canThrow)
    {
        // Calls that can't fail in the chosen way don't use up the countdown. With a countdown of
        // 2, the first eligible call leaves 1 and the second reaches 0 and fails.
        const bool counts = countedFault == Fault::Status ? hasStatus : canThrow;
        if (counts && countdown > 0 && --countdown == 0)
        {
            struck = name;
            return countedFault;
        }
        const auto found = named.find(name);
        // With spared at 2, the test sees 2 and then 1 and lets both calls pass; the third sees 0
        // and fails, as do later ones while the count runs below zero.
        if (found == named.end() || found->second.spared-- > 0)
            return std::nullopt;
        return found->second.fault;
    }
};

// True when the call is to fail by status.
bool Strike(std::string_view name, Risk risk)
{
    const bool hasStatus = risk == Risk::FailsOrThrows;
    // A call without risk never reaches Due, so it uses up neither the countdown nor a spared
    // call.
    const auto fault = risk == Risk::None ? std::nullopt : The<Faults>().Due(name, hasStatus, true);
    if (fault == Fault::Foreign)
        throw ForeignFault();
    // A status fault on a call that has no status to return is thrown instead.
    if (fault == Fault::Exception || (fault && !hasStatus))
        throw InjectedFault();
    return fault.has_value();
}

} // namespace

Reply detail::Pass(std::string_view name, Risk risk, std::initializer_list<Value> arguments)
{
    if (The<Switchboard>().journalling)
        The<Journal>().entries.push_back({std::string(name), arguments});
    if (Strike(name, risk))
        return {true, {}};

    const auto& handlers = The<Scripts>().handlers;
    const auto found = handlers.find(name);
    if (found == handlers.end())
        return {};
    // Holding a copy of the pointer keeps the running handler alive if it calls OnCall for its own
    // name.
    const auto handler = found->second;
    return {false, (*handler)(arguments)};
}

bool RunsOutOfMemory(std::string_view name)
{
    // Passing false for canThrow means only a status countdown counts allocations, yet a named
    // fault of whatever kind makes this one fail.
    return The<Switchboard>().armed && The<Faults>().Due(name, true, false);
}

BSTR Reply::Bstr(const char* usual, std::size_t index) const
{
    const Value text = Output<Value>(index, usual);
    return m_failed || text.IsNull() ? nullptr : Util::AllocBSTRFromString(text.Text().c_str());
}

void OnCall(std::string_view name, std::function<Values(const Values&)> handler)
{
    The<Switchboard>().armed = true;
    The<Scripts>().handlers[std::string(name)] = std::make_shared<decltype(handler)>(std::move(handler));
}

void Script(std::string_view name, Value result, Values outputs)
{
    // The result takes index 0, so the first out-parameter is read at index 1.
    outputs.insert(outputs.begin(), std::move(result));
    OnCall(name, [outputs](const Values&) { return outputs; });
}

void ScriptInTurn(std::string_view name, Values results)
{
    OnCall(name, [results, turn = std::size_t{0}](const Values&) mutable {
        // Results A and B answer A, B, B and so on, as the index stops at the last. With an empty
        // list, at() throws when the call is made.
        return Values{results.at(std::min(turn++, results.size() - 1))};
    });
}

void Fail(std::string_view name, Fault fault, int spared)
{
    The<Switchboard>().armed = true;
    The<Faults>().named[std::string(name)] = {fault, spared};
}

void FailNth(int n, Fault fault)
{
    The<Switchboard>().armed = true;
    auto& faults = The<Faults>();
    faults.countdown = n;
    faults.countedFault = fault;
    faults.struck.reset();
}

std::optional<std::string> StruckCall()
{
    return The<Faults>().struck;
}

void ClearFaults()
{
    // This also resets the countdown and the struck name, so StruckCall has to be read beforehand.
    The<Faults>() = {};
}

std::vector<Texts> CallsTo(std::string_view name)
{
    std::vector<Texts> calls;
    for (const auto& entry : The<Journal>().entries)
    {
        if (entry.name != name)
            continue;
        Texts& texts = calls.emplace_back();
        for (const Value& argument : entry.arguments)
            texts.push_back(argument.Text());
    }
    return calls;
}

Texts LastCallTo(std::string_view name)
{
    const auto calls = CallsTo(name);
    if (calls.empty())
        throw std::logic_error(std::string(name) + " was never called");
    return calls.back();
}

std::size_t CallCount(std::string_view name)
{
    return CallsTo(name).size();
}

Texts CallOrder(const Texts& prefixes)
{
    Texts names;
    for (const auto& entry : The<Journal>().entries)
    {
        if (std::ranges::any_of(prefixes, [&](const std::string& prefix) { return entry.name.starts_with(prefix); }))
            names.push_back(entry.name);
    }
    return names;
}

void ClearJournal()
{
    The<Journal>() = {};
}

void StopJournalling()
{
    The<Switchboard>().journalling = false;
}

} // namespace standin
