/*
 * Shifts a big number in place, by whole words first and then by the remaining 0 to 63 bits; a
 * count below 1 changes nothing.
 */
#include "src/secure/crypto/bignum/BigNum.h"

#include <algorithm>

namespace Tessara::Crypto {

BigStatus BigNumShiftLeftWords(std::int32_t count, BigNum& n)
{
    if (count < 1 || BigNumIsZero(n))
        return BigStatus::Ok;
    if (n.capacity < n.length + count)
        KIT_TRY(BigNumGrow(n.length + count + 1, n));
    // The ranges overlap, so the words move from the top down.
    std::copy_backward(n.words, n.words + n.length, n.words + n.length + count);
    std::fill_n(n.words, count, 0);
    n.length += count;
    return BigStatus::Ok;
}

BigStatus BigNumShiftLeftBits(std::int32_t count, BigNum& n)
{
    KIT_TRY(BigNumShiftLeftWords(count / kWordBits, n));
    const std::int32_t bits = count % kWordBits;
    // A count of 70 leaves 6 bits after one word. A count of 64 leaves none, and the loop would
    // then shift a word by all its 64 bits, which is undefined.
    if (bits < 1)
        return BigStatus::Ok;

    Word carry = 0;
    for (Word& word : std::span(n.words, n.length))
    {
        const Word leaving = word >> (kWordBits - bits);
        word = word << bits | carry;
        carry = leaving;
    }
    return BigNumAppendCarry(carry, n);
}

void BigNumShiftRightWords(std::int32_t count, BigNum& n)
{
    if (count < 1 || n.length == 0)
        return;
    if (count >= n.length)
    {
        // Everything is shifted out, and the result is kept as a single zero word.
        n.words[0] = 0;
        n.length = 1;
        return;
    }
    std::copy(n.words + count, n.words + n.length, n.words);
    n.length -= count;
}

void BigNumShiftRightBits(std::int32_t count, BigNum& n)
{
    BigNumShiftRightWords(count / kWordBits, n);
    const std::int32_t bits = count % kWordBits;
    if (bits < 1 || n.length == 0)
        return;

    const std::int32_t top = n.length - 1;
    // Going upwards, each step still finds the word above it unshifted.
    for (std::int32_t i = 0; i < top; ++i)
        n.words[i] = n.words[i] >> bits | n.words[i + 1] << (kWordBits - bits);
    n.words[top] >>= bits;
    BigNumSetLengthFrom(top, n);
}

void BigNumHalve(BigNum& n)
{
    BigNumShiftRightBits(1, n);
}

} // namespace Tessara::Crypto
