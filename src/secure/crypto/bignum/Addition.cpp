/*
 * Adds and subtracts unsigned numbers by running a carry or borrow up through their words. The
 * forms with a separate result copy one operand there and then work in place. A carry out of the
 * top becomes a new word, while a borrow out of the top is reported as Negative.
 */
#include "src/secure/crypto/bignum/BigNum.h"

#include <algorithm>

namespace Tessara::Crypto {
namespace {

// A borrow left at the end means that the true difference is below zero, so the words hold only a
// wrapped value.
BigStatus FinishSubtraction(Word borrow, BigNum& n)
{
    BigNumSetLengthFrom(n.length - 1, n);
    return borrow == 0 ? BigStatus::Ok : BigStatus::Negative;
}

// The spare word takes a final carry without a second allocation.
BigStatus CopyWithSpareWord(const BigNum& source, BigNum& target)
{
    KIT_TRY(BigNumReserve(source.length + 1, target));
    return BigNumCopy(source, target);
}

} // namespace

BigStatus BigNumAdd(const BigNum& a, const BigNum& b, BigNum& sum)
{
    const bool aIsLonger = a.length >= b.length;
    KIT_TRY(CopyWithSpareWord(aIsLonger ? a : b, sum));
    return BigNumAddInPlace(aIsLonger ? b : a, sum);
}

BigStatus BigNumAddInPlace(const BigNum& a, BigNum& n)
{
    if (n.length < a.length)
    {
        KIT_TRY(BigNumGrow(a.length + 1, n));
        // Words above the length hold leftovers and must be cleared before they count as part of
        // the value.
        std::fill(n.words + n.length, n.words + a.length, 0);
        n.length = a.length;
    }
    const Word carry = WordAddN(n.words, n.words, a.words, a.length);
    return BigNumAppendCarry(WordAddCarry(n.words + a.length, n.length - a.length, carry), n);
}

BigStatus BigNumAddWord(Word w, BigNum& n)
{
    return BigNumAppendCarry(WordAddCarry(n.words, n.length, w), n);
}

BigStatus BigNumSub(const BigNum& a, const BigNum& b, BigNum& difference)
{
    KIT_TRY(CopyWithSpareWord(a, difference));
    return BigNumSubInPlace(b, difference);
}

BigStatus BigNumSubInPlace(const BigNum& a, BigNum& n)
{
    if (a.length > n.length)
        return BigStatus::Negative;
    const Word borrow = WordSubN(n.words, n.words, a.words, a.length);
    return FinishSubtraction(WordSubBorrow(n.words + a.length, n.length - a.length, borrow), n);
}

BigStatus BigNumSubWord(Word w, BigNum& n)
{
    return FinishSubtraction(WordSubBorrow(n.words, n.length, w), n);
}

BigStatus BigNumSignedSub(const BigNum& a, std::int32_t signA, const BigNum& b, std::int32_t signB, BigNum& r,
                          std::int32_t& signR)
{
    signR = signA;
    // Different signs add the magnitudes: 5 - (-3) is 8. With equal signs the smaller is taken
    // from the larger, so 3 - 5 gives r = 2 and the sign flips to -1.
    if (signA != signB)
        return BigNumAdd(a, b, r);
    if (BigNumCompare(a, b) >= 0)
        return BigNumSub(a, b, r);
    signR = -signB;
    return BigNumSub(b, a, r);
}

} // namespace Tessara::Crypto
