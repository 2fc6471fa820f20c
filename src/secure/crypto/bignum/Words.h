#pragma once

#include <cstdint>

// Arithmetic on bare arrays of words, least significant first. The caller sizes the arrays; nothing here can fail.

namespace Tessara::Crypto {

using Word = std::uint64_t;
__extension__ using DoubleWord = unsigned __int128;

constexpr std::int32_t kWordBits = 64;
constexpr std::int32_t kWordBytes = 8;

constexpr Word LowWord(DoubleWord value)
{
    return static_cast<Word>(value);
}

constexpr Word HighWord(DoubleWord value)
{
    return static_cast<Word>(value >> kWordBits);
}

// Returns the low word of x * y.
inline Word WordMul128(Word& high, Word x, Word y)
{
    const DoubleWord product = DoubleWord{x} * y;
    high = HighWord(product);
    return LowWord(product);
}

// (high, low) / divisor, capped at the largest word. The divisor's top bit must be set.
Word WordDivEstimate(Word high, Word low, Word divisor);

// t += a * w over n words. Returns the carry word.
Word WordMulAddRow(Word* t, const Word* a, std::int32_t n, Word w);

// r = a + b and r = a - b over n words; r may be a or b. They return the carry and the borrow.
Word WordAddN(Word* r, const Word* a, const Word* b, std::int64_t n);
Word WordSubN(Word* r, const Word* a, const Word* b, std::int64_t n);

// Ripple a carry or a borrow through the n words of t. They return what leaves the top.
Word WordAddCarry(Word* t, std::int32_t n, Word carry);
Word WordSubBorrow(Word* t, std::int32_t n, Word borrow);

// 1, 0 or -1 as a is above, equal to or below b.
std::int32_t WordCompareN(const Word* a, const Word* b, std::int32_t n);

} // namespace Tessara::Crypto
