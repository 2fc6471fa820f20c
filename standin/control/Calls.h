#pragma once

// The one door through which calls into the stand-in pass: it journals them, answers as scripted and fails on demand.
// A call is named as the bridge writes it, "Class::Member" or "Function".
//
//     void Browser::Close(int id)      { standin::Record("Browser::Close", id); }
//     bool Browser::IsOpen(int id)     { return standin::Ask("Browser::IsOpen", id).Or(true, false); }
//     BSTR Browser::Title()            { return standin::Ask("Browser::Title").Bstr("Home"); }
//     LONG CTransaction::Save()        { if (standin::Fails("CTransaction::Save", m_id)) return E_FAIL; ... }
//     void CTransaction::ReleaseLock() { standin::Note("CTransaction::ReleaseLock", m_id); ... }
//
// Plain getters of a record that is already in hand do not pass here at all.

#include "platform/windows/Types.h"
#include "standin/control/Host.h"
#include "standin/control/Value.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <vector>

namespace standin {

using Values = std::vector<Value>;
using Texts = std::vector<std::string>;

enum class Fault
{
    Status,    // the call answers with its own form of failure
    Exception, // the call throws InjectedFault
    Foreign,   // the call throws something that is not a std::exception
};

struct InjectedFault : std::runtime_error
{
    InjectedFault() : runtime_error("injected fault") {}
};

// What the script and the fault switch have to say about one call.
class Reply
{
public:
    Reply() = default;
    Reply(bool failed, Values values) : m_failed(failed), m_values(std::move(values)) {}

    bool Failed() const { return m_failed; }
    bool Scripted() const { return !m_values.empty(); }

    // The call's result: `failure` under a fault, else the scripted value, else `usual`.
    template <class T>
    T Or(T usual, std::type_identity_t<T> failure = T()) const
    {
        return m_failed ? failure : Output<T>(0, usual);
    }

    // A further scripted value, for an out-parameter. Index 0 is the result.
    template <class T>
    T Output(std::size_t index, T usual = T()) const
    {
        return index < m_values.size() ? m_values[index].As<T>() : usual;
    }

    // A scripted text as a BSTR that the caller frees; null under a fault or when the text is null.
    BSTR Bstr(const char* usual = "", std::size_t index = 0) const;

private:
    bool m_failed = false;
    Values m_values;
};

namespace detail {

enum class Risk
{
    None,
    Throws,
    FailsOrThrows,
};

struct Switchboard
{
    bool journalling = true;
    bool armed = false; // a script or a fault has been set
};

Reply Pass(std::string_view name, Risk risk, std::initializer_list<Value> arguments);

template <class... Arguments>
Reply Enter(std::string_view name, Risk risk, const Arguments&... arguments)
{
    const auto& board = The<Switchboard>();
    return board.journalling || board.armed ? Pass(name, risk, {Value(arguments)...}) : Reply();
}

} // namespace detail

// For the stand-in's functions.

// A call with an answer. It can fail by status or throw.
template <class... Arguments>
[[nodiscard]] Reply Ask(std::string_view name, const Arguments&... arguments)
{
    return detail::Enter(name, detail::Risk::FailsOrThrows, arguments...);
}

// A call that answers from the stand-in's state unless this says that it must fail. It can also throw.
template <class... Arguments>
[[nodiscard]] bool Fails(std::string_view name, const Arguments&... arguments)
{
    return Ask(name, arguments...).Failed();
}

// A call that has no way to report failure but to throw.
template <class... Arguments>
Reply Record(std::string_view name, const Arguments&... arguments)
{
    return detail::Enter(name, detail::Risk::Throws, arguments...);
}

// A call that never fails: releasing, closing, and whatever else destructors and static initialisers call.
template <class... Arguments>
Reply Note(std::string_view name, const Arguments&... arguments)
{
    return detail::Enter(name, detail::Risk::None, arguments...);
}

// An allocation: it can fail but not throw, and is too frequent to journal.
bool RunsOutOfMemory(std::string_view name);

// For tests and the runner.

// From now on the call gives this result, and these further values for its out-parameters.
void Script(std::string_view name, Value result, Values outputs = {});
// The calls give these results in turn; the last one stays.
void ScriptInTurn(std::string_view name, Values results);
// The handler runs inside the call and may re-enter the bridge. It returns the result and outputs, or {} for the usual.
void OnCall(std::string_view name, std::function<Values(const Values& arguments)> handler);

// Every call of that name fails, after the first `spared` of them. One that has no status to fail with throws.
void Fail(std::string_view name, Fault fault = Fault::Status, int spared = 0);
// The n-th call from now that can fail in that way does so, once. The first is 1.
void FailNth(int n, Fault fault);
// The name of the call that FailNth struck, if it has.
std::optional<std::string> StruckCall();
void ClearFaults();

// The arguments of each call of that name so far, as Value::Text writes them.
std::vector<Texts> CallsTo(std::string_view name);
// The arguments of the latest one. Throws when there is none.
Texts LastCallTo(std::string_view name);
std::size_t CallCount(std::string_view name);
// The names of the calls so far that begin with one of the prefixes, in order.
Texts CallOrder(const Texts& prefixes);
void ClearJournal();
// Benchmarks and fuzzers switch the journal off, or it would be what they measure.
void StopJournalling();

} // namespace standin
