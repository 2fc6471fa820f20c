#include "src/secure/crypto/bignum/Modular.h"

#include "src/secure/crypto/bignum/Montgomery.h"

#include <algorithm>
#include <bit>

namespace Tessara::Crypto {
namespace {

// One subtraction is enough for a sum of reduced operands, which spares the division.
BigStatus Reduce(const BigNum& m, BigNum& n)
{
    if (BigNumCompare(n, m) < 0)
        return BigStatus::Ok;
    KIT_TRY(BigNumSubInPlace(m, n));
    if (BigNumCompare(n, m) < 0)
        return BigStatus::Ok;

    BigNum unreduced;
    BigNumSwap(n, unreduced);
    return BigNumMod(unreduced, m, n);
}

// Sets the words of n up to the length of m, and leaves room for one more.
BigStatus WidenTo(const BigNum& m, BigNum& n)
{
    KIT_TRY(BigNumGrow(m.length + 1, n));
    std::fill(n.words + n.length, n.words + m.length, 0);
    return BigStatus::Ok;
}

// n = -n mod m, for an n below m.
BigStatus Negate(const BigNum& m, BigNum& n)
{
    if (BigNumIsZero(n))
        return BigStatus::Ok;
    KIT_TRY(WidenTo(m, n));
    WordSubN(n.words, m.words, n.words, m.length);
    BigNumSetLengthFrom(m.length - 1, n);
    return BigStatus::Ok;
}

// (first, second, third) = (second, third, first), without copying a word.
void Rotate(BigNum& first, BigNum& second, BigNum& third)
{
    BigNumSwap(first, second);
    BigNumSwap(second, third);
}

// One side of the binary inversion, which keeps value = coefficient * a (mod m).
struct InversionSide
{
    BigNum value;
    BigNum coefficient; // at most m
};

// Halves both until the value is odd, many bits at a time: a suitable multiple of m makes the coefficient divisible.
BigStatus RemoveTwos(const BigNum& m, Word mInv, InversionSide& side)
{
    BigNum& x = side.coefficient;
    while (BigNumIsEven(side.value))
    {
        const std::int32_t twos = std::min(std::countr_zero(side.value.words[0]), kWordBits - 1);
        BigNumShiftRightBits(twos, side.value);

        KIT_TRY(WidenTo(m, x));
        x.words[m.length] = WordMulAddRow(x.words, m.words, m.length, x.words[0] * mInv & ((Word{1} << twos) - 1));
        x.length = m.length + 1;
        BigNumShiftRightBits(twos, x);
    }
    return BigStatus::Ok;
}

BigStatus SubtractSide(const InversionSide& smaller, const BigNum& m, InversionSide& larger)
{
    KIT_TRY(BigNumSubInPlace(smaller.value, larger.value));
    if (BigNumCompare(larger.coefficient, smaller.coefficient) < 0)
        KIT_TRY(BigNumAddInPlace(m, larger.coefficient));
    return BigNumSubInPlace(smaller.coefficient, larger.coefficient);
}

BigStatus InvertBinary(const BigNum& a, const BigNum& m, BigNum& r)
{
    Word mInv = 0;
    KIT_TRY(MontConstant(m, mInv));

    InversionSide u;
    InversionSide v;
    KIT_TRY(BigNumCopy(a, u.value));
    KIT_TRY(BigNumCopy(m, v.value));
    KIT_TRY(BigNumSetWord(1, u.coefficient));
    KIT_TRY(BigNumSetWord(0, v.coefficient));
    while (!BigNumIsZero(u.value))
    {
        KIT_TRY(RemoveTwos(m, mInv, u));
        KIT_TRY(RemoveTwos(m, mInv, v));
        KIT_TRY(BigNumCompare(u.value, v.value) < 0 ? SubtractSide(u, m, v) : SubtractSide(v, m, u));
    }
    return BigNumIsOne(v.value) ? BigNumMod(v.coefficient, m, r) : BigStatus::NotInvertible;
}

} // namespace

BigStatus ModAdd(const BigNum& a, const BigNum& b, const BigNum& m, BigNum& r)
{
    KIT_TRY(BigNumAdd(a, b, r));
    return Reduce(m, r);
}

BigStatus ModSub(const BigNum& a, const BigNum& b, const BigNum& m, BigNum& r)
{
    std::int32_t sign = 0;
    KIT_TRY(BigNumSignedSub(a, 1, b, 1, r, sign));
    KIT_TRY(Reduce(m, r));
    return sign < 0 ? Negate(m, r) : BigStatus::Ok;
}

BigStatus ModMul(const BigNum& a, const BigNum& b, const BigNum& m, BigNum& r)
{
    BigNum product;
    KIT_TRY(BigNumMultiply(a, b, product));
    return BigNumMod(product, m, r);
}

// Euclid serves the even moduli, and also gives the verdict on an a that the binary algorithm cannot invert.
BigStatus ModInverse(const BigNum& a, const BigNum& m, BigNum& r)
{
    const BigStatus status = InvertBinary(a, m, r);
    return status == BigStatus::Ok || status == BigStatus::NoMemory ? status : ModInverseEuclid(a, m, r);
}

BigStatus ModInverseEuclid(const BigNum& a, const BigNum& m, BigNum& r)
{
    if (BigNumCompare(a, m) >= 0)
        return BigNumIsZero(m) ? BigStatus::BadModulus : BigStatus::NotBelowModulus;

    BigNum quotient;
    BigNum divisor;
    KIT_TRY(ExtendedEuclid(a, m, r, quotient, divisor));
    return BigNumIsOne(divisor) ? BigStatus::Ok : BigStatus::NotInvertible;
}

// The coefficients of a alternate in sign, so only their magnitudes are kept, and these add.
BigStatus ExtendedEuclid(const BigNum& a, const BigNum& b, BigNum& x, BigNum& q, BigNum& g)
{
    if (BigNumIsZero(a) && BigNumIsZero(b))
        return BigStatus::BothZero;

    BigNum remainder;
    BigNum coefficient;
    BigNum next;
    KIT_TRY(BigNumCopy(b, g));
    KIT_TRY(BigNumCopy(a, remainder));
    KIT_TRY(BigNumSetWord(0, x));
    KIT_TRY(BigNumSetWord(1, coefficient));

    bool negative = true;
    for (; !BigNumIsZero(remainder); negative = !negative)
    {
        KIT_TRY(BigNumDivide(g, remainder, q, next));
        Rotate(g, remainder, next);
        KIT_TRY(BigNumMultiply(q, coefficient, next));
        KIT_TRY(BigNumAddInPlace(x, next));
        Rotate(x, coefficient, next);
    }
    return negative ? Negate(b, x) : BigStatus::Ok;
}

BigStatus Gcd(const BigNum& a, const BigNum& b, BigNum& g)
{
    if (BigNumIsZero(a) && BigNumIsZero(b))
        return BigStatus::BothZero;

    BigNum remainder;
    BigNum next;
    KIT_TRY(BigNumCopy(a, g));
    KIT_TRY(BigNumCopy(b, remainder));
    while (!BigNumIsZero(remainder))
    {
        KIT_TRY(BigNumMod(g, remainder, next));
        Rotate(g, remainder, next);
    }
    return BigStatus::Ok;
}

} // namespace Tessara::Crypto
