/*
 * Schoolbook products of big numbers, added up one row at a time, with column-wise code instead
 * for two operands of the same length where that length has a sized routine.
 */
#include "src/secure/crypto/bignum/BigNum.h"
#include "src/secure/crypto/bignum/Comba.h"

#include <algorithm>

namespace Tessara::Crypto {

// The carry ripples up to t's capacity, not its length, so the words above the row must already
// hold valid values. Setting t.length is left to the caller.
void BigNumMulAddRow(Word w, const BigNum& a, std::int32_t aStart, std::int32_t count, BigNum& t, std::int32_t tStart)
{
    const Word carry = WordMulAddRow(t.words + tStart, a.words + aStart, count, w);
    const std::int32_t above = tStart + count;
    WordAddCarry(t.words + above, t.capacity - above, carry);
}

void BigNumAddSquares(const BigNum& a, BigNum& t)
{
    Word carry = 0;
    for (std::int32_t i = 0; i < a.length; ++i)
    {
        Word* const pair = t.words + 2 * i;
        // This cannot overflow: the largest square plus two largest words is exactly 2^128 - 1.
        const DoubleWord low = DoubleWord{a.words[i]} * a.words[i] + pair[0] + carry;
        pair[0] = LowWord(low);
        carry = __builtin_add_overflow(pair[1], HighWord(low), &pair[1]);
    }
    WordAddCarry(t.words + 2 * a.length, t.capacity - 2 * a.length, carry);
}

BigStatus BigNumMultiply(const BigNum& a, const BigNum& b, BigNum& product)
{
    const std::int32_t length = a.length + b.length;
    KIT_TRY(BigNumReserve(length, product));

    const auto byColumns = [&](auto n) { CombaMultiply<n()>(product.words, a.words, b.words); };
    if (a.length != b.length || !WithLength<2, 4, 6, 8, 11, 16>(a.length, byColumns))
    {
        // The rows accumulate and so need a zeroed start, which is why product must be neither a
        // nor b.
        std::fill_n(product.words, length, 0);
        for (std::int32_t i = 0; i < a.length; ++i)
            BigNumMulAddRow(a.words[i], b, 0, b.length, product, i);
    }
    BigNumSetLengthFrom(length - 1, product);
    return BigStatus::Ok;
}

} // namespace Tessara::Crypto
