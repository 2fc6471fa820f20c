#pragma once

// The host's operations log.

#include <cstdarg>

#if __has_builtin(__builtin_source_location)
#include <source_location>
#define UTIL_CALLER_SIGNATURE std::source_location::current().function_name()
#else
#define UTIL_CALLER_SIGNATURE __builtin_FUNCTION()
#endif

namespace Util {

// Where a message comes from. Made without arguments, it describes the place that made it.
struct SourceContext
{
    explicit SourceContext(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                           const char* function = __builtin_FUNCTION(), const char* signature = UTIL_CALLER_SIGNATURE)
        : file(file), line(line), function(function), signature(signature)
    {
    }

    const char* file;
    int line;
    const char* function;
    const char* signature;
};

struct LogKind
{
    int level;
    int eventType;
};

inline constexpr LogKind kLogError{4, 5};
inline constexpr LogKind kLogWarning{3, 5};
inline constexpr LogKind kLogTrace{1, 5};
inline constexpr LogKind kLogInformation{0, 6};

class Ops
{
public:
    class MessageFunctor
    {
    public:
        MessageFunctor(Ops& ops, LogKind kind, const SourceContext& source) : m_ops(ops), m_kind(kind), m_source(source)
        {
        }

        void operator()(const char* format, ...) const;

    private:
        Ops& m_ops;
        LogKind m_kind;
        SourceContext m_source;
    };

    class AssertFunctor
    {
    public:
        AssertFunctor(Ops& ops, const SourceContext& source, int eventType)
            : m_ops(ops), m_source(source), m_eventType(eventType)
        {
        }

        // Reports the message when the condition is false, and gives the condition back.
        bool operator()(bool condition, const char* format, ...) const
        {
            va_list arguments;
            va_start(arguments, format);
            ProcessAssertMessage(!condition, format, arguments);
            va_end(arguments);
            return condition;
        }

    private:
        void ProcessAssertMessage(bool failed, const char*& format, va_list arguments) const;

        Ops& m_ops;
        SourceContext m_source;
        int m_eventType;
    };

    // The soft assertion: reports `expression` when the condition is false, and gives the condition back.
    bool Verify(bool condition, const char* expression, const SourceContext& source = SourceContext());

    // Events of the object tracker (8 made, 9 copied, 10 assigned, 11 destroyed) are written only while switched on.
    bool IsEventActive(int eventType) const;
    void ReportEventA(int eventType, int level, const SourceContext& source, const char* format, ...);

private:
    void Write(LogKind kind, const SourceContext& source, const char* format, va_list arguments);
};

Ops& GetOps();

} // namespace Util
