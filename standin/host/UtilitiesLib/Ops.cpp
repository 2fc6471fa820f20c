#include "platform/host/UtilitiesLib/Status.h"
#include "standin/control/Assertions.h"
#include "standin/control/Calls.h"
#include "standin/control/Log.h"

using standin::The;

namespace {

// The event type of the lines that a failed assertion writes.
constexpr int kAssertionEvent = 4;

} // namespace

namespace Util {

namespace {

struct SoftAssertions
{
    bool goOn = false; // what the user chose at a failed one
};

std::string Render(const char* format, va_list arguments)
{
    char* rendered = FormatStringV(format, arguments);
    std::string text = rendered ? rendered : "";
    GetMemoryManager().Free(rendered);
    return text;
}

} // namespace

Ops& GetOps()
{
    return The<Ops>();
}

void Ops::Write(LogKind kind, const SourceContext& source, const char* format, va_list arguments)
{
    standin::LogLine line{kind.level,  kind.eventType, Render(format, arguments),
                          source.file, source.line,    source.function};
    if (The<standin::detail::Switchboard>().journalling)
        The<standin::Log>().lines.push_back(std::move(line));
}

void Ops::MessageFunctor::operator()(const char* format, ...) const
{
    va_list arguments;
    va_start(arguments, format);
    m_ops.Write(m_kind, m_source, format, arguments);
    va_end(arguments);
}

void Ops::AssertFunctor::ProcessAssertMessage(bool failed, const char*& format, va_list arguments) const
{
    if (!failed)
        return;
    va_list again;
    va_copy(again, arguments);
    The<standin::Log>().failedAssertions.push_back(Render(format, again));
    va_end(again);
    m_ops.Write({kLogError.level, m_eventType}, m_source, format, arguments);
}

bool Ops::Verify(bool condition, const char* expression, const SourceContext& source)
{
    return AssertFunctor(*this, source, kAssertionEvent)(condition, "%s", expression) || The<SoftAssertions>().goOn;
}

bool Ops::IsEventActive(int eventType) const
{
    return The<standin::Log>().activeEvents.contains(eventType);
}

void Ops::ReportEventA(int eventType, int level, const SourceContext& source, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    Write({level, eventType}, source, format, arguments);
    va_end(arguments);
}

void LocalOps::Report(const Status& status) const
{
    if (status.Failed())
        Ops::MessageFunctor(GetOps(), kLogError, m_source)("%s (0x%08lx)", status.Message(), status.Code());
}

} // namespace Util

namespace standin {

std::vector<std::string> Logged()
{
    std::vector<std::string> texts;
    for (const LogLine& line : The<Log>().lines)
        texts.push_back(line.text);
    return texts;
}

std::vector<std::string> Logged(Util::LogKind kind)
{
    std::vector<std::string> texts;
    for (const LogLine& line : The<Log>().lines)
    {
        if (line.level == kind.level && line.eventType == kind.eventType)
            texts.push_back(line.text);
    }
    return texts;
}

std::vector<std::string> LoggedErrors()
{
    return Logged(Util::kLogError);
}

std::vector<std::pair<std::string, std::string>> AssertionSources()
{
    std::vector<std::pair<std::string, std::string>> sources;
    for (const LogLine& line : The<Log>().lines)
        if (line.eventType == kAssertionEvent)
            sources.emplace_back(line.file, line.function);
    return sources;
}

void ClearLog()
{
    The<Log>().lines.clear();
}

void GoOnAfterFailedAssertions(bool goOn)
{
    The<Util::SoftAssertions>().goOn = goOn;
}

} // namespace standin
