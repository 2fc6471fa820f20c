#pragma once

// Lines for the host's log, each with the file, line and function of the place that wrote its format.
// The formats are printf's; strings and enumerators may be passed as they are. Logging never fails.

#include "platform/host/UtilitiesLib/Ops.h"
#include "platform/host/UtilitiesLib/StringFunctions.h"

struct LogFormat
{
    LogFormat(const char* text, const char* file = __builtin_FILE(), int line = __builtin_LINE(),
              const char* function = __builtin_FUNCTION(), const char* signature = UTIL_CALLER_SIGNATURE)
        : text(text), source(file, line, function, signature)
    {
    }

    const char* text;
    Util::SourceContext source;
};

template <class... Arguments>
void Log(Util::LogKind kind, const LogFormat& format, const Arguments&... arguments)
{
    Util::Ops::MessageFunctor(Util::GetOps(), kind, format.source)(format.text, Util::Printable(arguments)...);
}

template <class... Arguments>
void LogError(const LogFormat& format, const Arguments&... arguments)
{
    Log(Util::kLogError, format, arguments...);
}

template <class... Arguments>
void LogWarning(const LogFormat& format, const Arguments&... arguments)
{
    Log(Util::kLogWarning, format, arguments...);
}

template <class... Arguments>
void LogInfo(const LogFormat& format, const Arguments&... arguments)
{
    Log(Util::kLogInformation, format, arguments...);
}

template <class... Arguments>
void LogTrace(const LogFormat& format, const Arguments&... arguments)
{
    Log(Util::kLogTrace, format, arguments...);
}

// The host's soft assertion: reports the expression when the condition is false, and gives the condition back.
inline bool Verify(bool condition, const LogFormat& expression)
{
    return Util::GetOps().Verify(condition, expression.text, expression.source);
}
