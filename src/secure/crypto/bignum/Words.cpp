/*
 * Multi-word sums, differences, row products and comparisons, plus a two-word division; carries
 * and borrows run from the lowest word up and are returned, so that a caller can take them
 * further.
 */
#include "src/secure/crypto/bignum/Words.h"

namespace Tessara::Crypto {

Word WordDivEstimate(Word high, Word low, Word divisor)
{
    // The quotient would not fit in one word here.
    if (high >= divisor)
        return ~Word{0};
    if (high == 0)
        return low / divisor;
    return LowWord((DoubleWord{high} << kWordBits | low) / divisor);
}

Word WordMulAddRow(Word* t, const Word* a, std::int32_t n, Word w)
{
    Word carry = 0;
#pragma GCC unroll 4
    for (std::int32_t i = 0; i < n; ++i)
    {
        Word high;
        Word low = WordMul128(high, a[i], w);
        // Neither addition can wrap high: the product plus t[i] plus carry is at most 2^128 - 1.
        high += __builtin_add_overflow(low, t[i], &low);
        high += __builtin_add_overflow(low, carry, &low);
        t[i] = low;
        carry = high;
    }
    return carry;
}

Word WordAddN(Word* r, const Word* a, const Word* b, std::int64_t n)
{
    Word carry = 0;
#pragma GCC unroll 4
    for (std::int64_t i = 0; i < n; ++i)
    {
        Word sum;
        const Word overflow = __builtin_add_overflow(a[i], b[i], &sum);
        // At most one of the two additions overflows: if a[i] + b[i] wraps, sum is at most 2^64 -
        // 2 and still has room for a carry of 1.
        carry = overflow + __builtin_add_overflow(sum, carry, &sum);
        r[i] = sum;
    }
    return carry;
}

Word WordSubN(Word* r, const Word* a, const Word* b, std::int64_t n)
{
    Word borrow = 0;
#pragma GCC unroll 4
    for (std::int64_t i = 0; i < n; ++i)
    {
        Word difference;
        const Word underflow = __builtin_sub_overflow(a[i], b[i], &difference);
        // Likewise a difference that wrapped is at least 1, so taking off the borrow cannot wrap
        // again.
        borrow = underflow + __builtin_sub_overflow(difference, borrow, &difference);
        r[i] = difference;
    }
    return borrow;
}

Word WordAddCarry(Word* t, std::int32_t n, Word carry)
{
    // With n at 0 the carry comes back unchanged.
    for (std::int32_t i = 0; i < n && carry != 0; ++i)
        carry = __builtin_add_overflow(t[i], carry, &t[i]);
    return carry;
}

Word WordSubBorrow(Word* t, std::int32_t n, Word borrow)
{
    for (std::int32_t i = 0; i < n && borrow != 0; ++i)
        borrow = __builtin_sub_overflow(t[i], borrow, &t[i]);
    return borrow;
}

std::int32_t WordCompareN(const Word* a, const Word* b, std::int32_t n)
{
    // The highest differing word decides, so the search starts at the top.
    for (std::int32_t i = n - 1; i >= 0; --i)
    {
        if (a[i] != b[i])
            return a[i] > b[i] ? 1 : -1;
    }
    return 0;
}

} // namespace Tessara::Crypto
