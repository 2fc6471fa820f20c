#pragma once

// What every target shares: its one way to report a finding, and the ways it reads its input as text.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

// A rule that a target holds of the bridge's answer. Breaking it aborts, so that libFuzzer keeps the input.
inline void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// The input's bytes as a text, zero bytes and all.
inline std::string TextOf(const std::uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The input as a C string carries it: up to its first zero byte.
inline std::string TerminatedTextOf(const std::uint8_t* data, std::size_t size)
{
    return TextOf(data, size).c_str();
}

// Two texts: the first byte gives the first one's share of the rest, in 255ths. Empty input gives two empty texts.
inline std::pair<std::string_view, std::string_view> TwoTextsOf(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return {};
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t split = rest.size() * data[0] / 255;
    return {rest.substr(0, split), rest.substr(split)};
}
