#pragma once

// The one place where the bridge catches. A guard runs a body and turns any exception into a report:
//
//     Guarded("Unable to save", [&] { ... });                               // true when the body ran to its end
//     return Guarded(-1, "Unable to count", [&] { return ...; });           // the body's result, or the neutral -1
//     Guarded([&] { LogError("Unable to open %s", name); }, [&] { ... });   // a report with arguments
//     Guarded([](const Failure& failure) { LogError("Failed: %s", failure.what); }, [&] { ... });
//     Guarded(Complaint("Failed: %s", "Failed: unknown exception"), [&] { ... });
//     Guarded(Silently, [&] { ... });

#include "platform/windows/Types.h"
#include "src/foundation/Log.h"

#include <concepts>
#include <string>
#include <type_traits>

struct Failure
{
    enum class Kind
    {
        Standard, // a std::exception
        Com,      // a _com_error
        Unknown,
    };

    Kind kind = Kind::Unknown;
    std::string what;        // of a standard exception
    HRESULT result = E_FAIL; // of a COM error
    bool fromTree = false;   // a standard exception of Boost's property tree, which some exports report apart

    bool IsStandard() const { return kind == Kind::Standard; }
    bool IsCom() const { return kind == Kind::Com; }
    bool IsTree() const { return fromTree; }
};

// Describes the exception being handled. One that was thrown as a pointer is deleted, so call this once for each.
Failure TakeCurrentFailure();

// The usual report: one line in the log.
class Complaint
{
public:
    // The same text for every failure.
    Complaint(const char* text, int line = __builtin_LINE(), const char* file = __builtin_FILE(),
              const char* function = __builtin_FUNCTION(), const char* signature = UTIL_CALLER_SIGNATURE)
        : Complaint(LogFormat(text, file, line, function, signature), text)
    {
    }

    // The first text is for a std::exception, whose own text fills its "%s" if it has one.
    Complaint(const LogFormat& standard, const char* otherwise) : m_standard(standard), m_otherwise(otherwise) {}

    // For a complaint that is not logged as an error.
    Complaint As(Util::LogKind kind) const;

    void operator()(const Failure& failure) const;

private:
    LogFormat m_standard;
    const char* m_otherwise;
    Util::LogKind m_kind = Util::kLogError;
};

inline constexpr auto Silently = [] {};

template <class Report>
concept FailureReport = std::invocable<Report> || std::invocable<Report, const Failure&>;

template <FailureReport Report, std::invocable Body>
bool Guarded(const Report& report, Body&& body)
{
    static_assert(std::is_void_v<std::invoke_result_t<Body>>, "a body with a result needs a neutral value");
    try
    {
        body();
        return true;
    }
    catch (...)
    {
        [[maybe_unused]] const Failure failure = TakeCurrentFailure();
        if constexpr (std::invocable<Report>)
            report();
        else
            report(failure);
        return false;
    }
}

template <std::invocable Body>
bool Guarded(const Complaint& complaint, Body&& body)
{
    return Guarded([&](const Failure& failure) { complaint(failure); }, body);
}

template <class Result, FailureReport Report, std::invocable Body>
Result Guarded(Result neutral, const Report& report, Body&& body)
{
    Guarded(report, [&] { neutral = body(); });
    return neutral;
}

template <class Result, std::invocable Body>
Result Guarded(Result neutral, const Complaint& complaint, Body&& body)
{
    Guarded(complaint, [&] { neutral = body(); });
    return neutral;
}
