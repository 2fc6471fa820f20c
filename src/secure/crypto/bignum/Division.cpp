#include "src/secure/crypto/bignum/BigNum.h"

#include <algorithm>
#include <bit>

namespace Tessara::Crypto {
namespace {

// Takes the largest multiple of the divisor out of a window one word longer than it, and returns the multiplier.
// With the divisor's top bit set, the estimate is never too small and at most two too large.
Word SubtractMultiple(Word* window, const BigNum& divisor, Word* trial)
{
    const std::int32_t n = divisor.length;
    Word multiplier = WordDivEstimate(window[n], window[n - 1], divisor.words[n - 1]);

    std::fill_n(trial, n, 0);
    trial[n] = WordMulAddRow(trial, divisor.words, n, multiplier);
    while (WordCompareN(trial, window, n + 1) > 0)
    {
        --multiplier;
        trial[n] -= WordSubN(trial, trial, divisor.words, n);
    }
    WordSubN(window, window, trial, n + 1);
    return multiplier;
}

// Knuth's algorithm D, for a >= b.
BigStatus DivideLong(const BigNum& a, const BigNum& b, BigNum& quotient, BigNum& remainder)
{
    const std::int32_t shift = std::countl_zero(b.words[b.length - 1]);
    const std::int32_t top = a.length - b.length;

    BigNum divisor;
    BigNum trial;
    KIT_TRY(BigNumReserve(b.length + 1, trial));
    KIT_TRY(BigNumReserve(top + 1, quotient));
    KIT_TRY(BigNumReserve(a.length + 1, remainder));
    KIT_TRY(BigNumCopy(b, divisor));
    KIT_TRY(BigNumCopy(a, remainder));
    remainder.words[a.length] = 0; // the first window's top word, unless the shift fills it
    KIT_TRY(BigNumShiftLeftBits(shift, divisor));
    KIT_TRY(BigNumShiftLeftBits(shift, remainder));

    for (std::int32_t j = top; j >= 0; --j)
        quotient.words[j] = SubtractMultiple(remainder.words + j, divisor, trial.words);

    BigNumSetLengthFrom(top, quotient);
    BigNumSetLengthFrom(b.length - 1, remainder);
    BigNumShiftRightBits(shift, remainder);
    return BigStatus::Ok;
}

} // namespace

BigStatus BigNumDivide(const BigNum& a, const BigNum& b, BigNum& quotient, BigNum& remainder)
{
    if (BigNumIsZero(b))
        return BigStatus::DivisionByZero;
    if (BigNumCompare(a, b) >= 0)
        return DivideLong(a, b, quotient, remainder);
    KIT_TRY(BigNumSetWord(0, quotient));
    return BigNumCopy(a, remainder);
}

BigStatus BigNumMod(const BigNum& a, const BigNum& m, BigNum& remainder)
{
    BigNum quotient;
    return BigNumDivide(a, m, quotient, remainder);
}

} // namespace Tessara::Crypto
