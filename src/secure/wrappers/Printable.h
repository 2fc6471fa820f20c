#pragma once

// RFC 1113 text, without line breaks. An empty input fails in both directions.

#include "src/secure/Buffer.h"

namespace SCE {

constexpr std::uint32_t EncodedLength(std::uint32_t byteCount)
{
    return (byteCount + 2) / 3 * 4;
}

class Encode
{
public:
    explicit Encode(const Buffer& input);

    // Hands the text over.
    Buffer Result() { return std::move(m_output); }

private:
    Buffer m_output;
};

class Decode
{
public:
    // Skips spaces, tabs and line ends.
    static Buffer Run(const Buffer& input);
};

} // namespace SCE
