#pragma once

#include "fuzz/Require.h"
#include "standin/control/Calls.h"
#include "standin/control/Commands.h"
#include "standin/control/MessageLoop.h"

#include <vector>

// A byte of flags and then a text, for a host that has run no command yet.
class CommandInput
{
public:
    CommandInput(const std::uint8_t* data, std::size_t size)
        : m_flags(size ? *data : 0), m_text(data + (size ? 1 : 0), data + size)
    {
        m_text.push_back('\0');
        m_text.shrink_to_fit(); // so that reading past the terminator is caught
        standin::StopJournalling();
        standin::The<standin::Commands>().ran.clear();
    }

    bool Flag(int bit) const { return m_flags >> bit & 1; }
    const char* Text() const { return m_text.data(); }

private:
    std::uint8_t m_flags;
    std::vector<char> m_text;
};
