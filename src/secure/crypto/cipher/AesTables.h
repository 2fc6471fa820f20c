#pragma once

#include <array>
#include <bit>
#include <cstdint>

// The tables of FIPS 197, derived by the compiler. A column of the state is a word with its first row at the top.
namespace Tessara::Crypto::Aes {

using SBox = std::array<std::uint8_t, 256>;
using WordTable = std::array<std::uint32_t, 256>;

// In GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr std::uint8_t Multiply(std::uint8_t a, std::uint8_t b)
{
    std::uint8_t product = 0;
    for (; b != 0; b >>= 1)
    {
        if (b & 1)
            product ^= a;
        a = static_cast<std::uint8_t>((a << 1) ^ (a & 0x80 ? 0x1B : 0));
    }
    return product;
}

constexpr SBox MakeSBox()
{
    constexpr std::uint8_t kGenerator = 3;
    constexpr std::uint8_t kInverseOfGenerator = 0xF6;
    constexpr std::uint8_t kAffineConstant = 0x63;
    SBox box{kAffineConstant};
    std::uint8_t value = 1;
    std::uint8_t inverse = 1;
    do
    {
        box[value] = inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^ std::rotl(inverse, 3) ^
                     std::rotl(inverse, 4) ^ kAffineConstant;
        value = Multiply(value, kGenerator);
        inverse = Multiply(inverse, kInverseOfGenerator);
    } while (value != 1);
    return box;
}

constexpr SBox Invert(const SBox& box)
{
    SBox inverse{};
    for (int i = 0; i < 256; ++i)
        inverse[box[i]] = static_cast<std::uint8_t>(i);
    return inverse;
}

// What one direction needs: for each row, what a byte there adds to its mixed column; and the last round's S-box.
struct Tables
{
    std::array<WordTable, 4> round;
    SBox last;
};

constexpr Tables MakeTables(const SBox& box, const std::array<std::uint8_t, 4>& mixColumn)
{
    Tables tables{{}, box};
    for (int i = 0; i < 256; ++i)
    {
        std::uint32_t column = 0;
        for (const std::uint8_t factor : mixColumn)
            column = column << 8 | Multiply(box[i], factor);
        for (int row = 0; row < 4; ++row)
            tables.round[row][i] = std::rotr(column, 8 * row);
    }
    return tables;
}

alignas(64) inline constexpr Tables kForward = MakeTables(MakeSBox(), {2, 1, 1, 3});
alignas(64) inline constexpr Tables kInverse = MakeTables(Invert(kForward.last), {14, 9, 13, 11});

} // namespace Tessara::Crypto::Aes
