#pragma once

#include <array>
#include <cstdint>

// GF(2^8) modulo x^8 + x^4 + x^3 + x^2 + 1, in which 2 generates every element but 0. The sum is exclusive or.
namespace Tessara::Crypto::ShareField {

constexpr int kOrder = 255;
constexpr int kPolynomial = 0x11D;

struct Tables
{
    std::array<std::uint8_t, 256> logarithm;
    std::array<std::uint8_t, 2 * kOrder> power; // twice over, for a sum of two logarithms
    std::array<std::uint8_t, 256> inverse;
};

inline constexpr Tables kTables = [] {
    Tables tables{};
    for (int exponent = 0, value = 1; exponent < kOrder; ++exponent)
    {
        tables.logarithm[value] = static_cast<std::uint8_t>(exponent);
        tables.power[exponent] = tables.power[exponent + kOrder] = static_cast<std::uint8_t>(value);
        value = (value << 1) ^ (value & 0x80 ? kPolynomial : 0);
    }
    for (int exponent = 0; exponent < kOrder; ++exponent)
        tables.inverse[tables.power[exponent]] = tables.power[kOrder - exponent];
    return tables;
}();

constexpr std::uint8_t Multiply(std::uint8_t a, std::uint8_t b)
{
    return a != 0 && b != 0 ? kTables.power[kTables.logarithm[a] + kTables.logarithm[b]] : 0;
}

constexpr std::uint8_t Divide(std::uint8_t a, std::uint8_t b)
{
    return Multiply(a, kTables.inverse[b]);
}

} // namespace Tessara::Crypto::ShareField
