/*
 * Converts between byte vectors and hexadecimal or plain text, and draws repeatable random bytes.
 */
#include "tests/secure/support/TestData.h"

#include <boost/algorithm/hex.hpp>

#include <algorithm>
#include <iterator>

Data FromHex(std::string_view hex)
{
    std::string digits(hex);
    std::erase(digits, ' ');
    Data bytes;
    // Throws on a character that is no hex digit and on an odd number of digits.
    boost::algorithm::unhex(digits, std::back_inserter(bytes));
    return bytes;
}

std::string ToHex(std::span<const std::uint8_t> bytes)
{
    std::string hex;
    boost::algorithm::hex_lower(bytes.begin(), bytes.end(), std::back_inserter(hex));
    return hex;
}

Data FromText(std::string_view text)
{
    return Data(text.begin(), text.end());
}

Data RandomData(std::mt19937& source, std::size_t length)
{
    Data bytes(length);
    // Keeps the low eight bits of each draw, so equally seeded sources give equal bytes.
    std::generate(bytes.begin(), bytes.end(), [&] { return static_cast<std::uint8_t>(source()); });
    return bytes;
}
