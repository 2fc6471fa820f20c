#pragma once

#include "platform/host/UtilitiesLib/Ops.h"
#include "platform/windows/Types.h"

#include <string>

namespace Util {

// The outcome of a host call. One that nothing has set yet has neither succeeded nor failed.
class Status
{
public:
    static constexpr LONG kSuccess = 0;
    static constexpr LONG kNotSet = 1;
    static constexpr LONG kFailure = E_FAIL;
    static constexpr LONG kNotFound = static_cast<LONG>(0x80070490);

    Status() = default;
    explicit Status(LONG code, std::string message = {}) : m_code(code), m_message(std::move(message)) {}

    static Status Success() { return Status(kSuccess); }
    static Status Failure(std::string message = "failed") { return Status(kFailure, std::move(message)); }
    static Status NotFound() { return Status(kNotFound, "not found"); }

    bool Succeeded() const { return m_code == kSuccess; }
    bool Failed() const { return m_code < 0; }
    LONG Code() const { return m_code; }
    const char* Message() const { return m_message.c_str(); }

private:
    LONG m_code = kNotSet;
    std::string m_message;
};

// Writes a failed status to the operations log.
class LocalOps
{
public:
    explicit LocalOps(const SourceContext& source) : m_source(source) {}

    void Report(const Status& status) const;

private:
    SourceContext m_source;
};

} // namespace Util
