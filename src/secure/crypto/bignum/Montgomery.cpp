#include "src/secure/crypto/bignum/Montgomery.h"

#include "src/secure/crypto/bignum/Comba.h"
#include "src/secure/crypto/core/Memory.h"

#include <algorithm>

namespace Tessara::Crypto {
namespace {

// Zeroes r, with room for a product of two operands and the multiples of m that reduce it.
BigStatus StartProduct(std::int32_t operandLength, const BigNum& m, BigNum& r)
{
    if (operandLength > m.length)
        return BigStatus::NotBelowModulus;
    const std::int32_t words = 2 * m.length + 3;
    KIT_TRY(BigNumReserve(words, r));
    std::fill_n(r.words, words, 0);
    r.length = 1;
    return BigStatus::Ok;
}

BigStatus SubtractModulusOnce(std::int32_t top, const BigNum& m, BigNum& r)
{
    BigNumSetLengthFrom(top, r);
    return BigNumCompare(r, m) >= 0 ? BigNumSubInPlace(m, r) : BigStatus::Ok;
}

// Adds the multiple of m that clears the low half of the product in r, and drops that half.
BigStatus ReduceProduct(const BigNum& m, Word mInv, BigNum& r)
{
    const std::int32_t n = m.length;
    for (std::int32_t i = 0; i < n; ++i)
        BigNumMulAddRow(r.words[i] * mInv, m, 0, n, r, i);
    r.length = 2 * n + 1;
    BigNumShiftRightWords(n, r);
    return SubtractModulusOnce(n, m, r);
}

// An operand as exactly N words. A shorter one is copied: what its own array holds above its length is stale.
template <std::int32_t N>
class Widened
{
public:
    explicit Widened(const BigNum& operand) : m_words(operand.length < N ? m_copy : operand.words)
    {
        if (m_words == m_copy)
            std::fill(std::copy_n(operand.words, operand.length, m_copy), m_copy + N, 0);
    }

    Widened(const Widened&) = delete;
    Widened& operator=(const Widened&) = delete;

    ~Widened()
    {
        if (m_words == m_copy)
            Wipe(m_copy, sizeof m_copy);
    }

    const Word* Words() const { return m_words; }

private:
    Word m_copy[N];
    const Word* m_words;
};

// r holds the 2N words that `writeProduct` fills above the N words of the result, so nothing else is allocated.
template <std::int32_t N, class WriteProduct>
BigStatus ReduceSized(std::int32_t operandLength, const BigNum& m, Word mInv, BigNum& r, WriteProduct writeProduct)
{
    if (operandLength > N)
        return BigStatus::NotBelowModulus;
    KIT_TRY(BigNumReserve(3 * N, r));
    writeProduct(r.words + N);
    CombaMontReduce<N>(r.words, r.words + N, m.words, mInv);
    return SubtractModulusOnce(N - 1, m, r);
}

template <std::int32_t N>
BigStatus SquareSized(const BigNum& a, const BigNum& m, Word mInv, BigNum& r)
{
    return ReduceSized<N>(a.length, m, mInv, r, [&](Word* out) { CombaSquare<N>(out, Widened<N>(a).Words()); });
}

template <std::int32_t N>
BigStatus MultiplySized(const BigNum& a, const BigNum& b, const BigNum& m, Word mInv, BigNum& r)
{
    return ReduceSized<N>(std::max(a.length, b.length), m, mInv, r,
                          [&](Word* out) { CombaMultiply<N>(out, Widened<N>(a).Words(), Widened<N>(b).Words()); });
}

} // namespace

BigStatus MontConstant(const BigNum& m, Word& mInv)
{
    if (BigNumIsEven(m))
        return BigStatus::BadModulus;

    // An odd number is its own inverse modulo 8, and each Newton step doubles the bits that are right.
    const Word low = m.words[0];
    Word inverse = low;
    for (std::int32_t rightBits = 3; rightBits < kWordBits; rightBits *= 2)
        inverse *= 2 - low * inverse;
    mInv = 0 - inverse;
    return BigStatus::Ok;
}

BigStatus MontEnter(const BigNum& a, const BigNum& m, BigNum& r)
{
    if (BigNumCompare(a, m) >= 0)
        return BigStatus::NotBelowModulus;

    BigNum shifted;
    KIT_TRY(BigNumReserve(2 * m.length + 1, shifted));
    KIT_TRY(BigNumCopy(a, shifted));
    KIT_TRY(BigNumShiftLeftWords(m.length, shifted));
    return BigNumMod(shifted, m, r);
}

BigStatus MontLeave(const BigNum& a, const BigNum& m, Word mInv, BigNum& r)
{
    BigNum one;
    KIT_TRY(BigNumSetWord(1, one));
    return MontMultiply(a, one, m, mInv, r);
}

BigStatus MontSquare(const BigNum& a, const BigNum& m, Word mInv, BigNum& r)
{
    KIT_TRY(StartProduct(a.length, m, r));
    for (std::int32_t i = 0; i < a.length - 1; ++i)
        BigNumMulAddRow(a.words[i], a, i + 1, a.length - i - 1, r, 2 * i + 1);
    WordAddN(r.words, r.words, r.words, 2 * a.length);
    BigNumAddSquares(a, r);
    return ReduceProduct(m, mInv, r);
}

BigStatus MontMultiply(const BigNum& a, const BigNum& b, const BigNum& m, Word mInv, BigNum& r)
{
    KIT_TRY(StartProduct(std::max(a.length, b.length), m, r));
    for (std::int32_t i = 0; i < a.length; ++i)
        BigNumMulAddRow(a.words[i], b, 0, b.length, r, i);
    return ReduceProduct(m, mInv, r);
}

BigStatus MontSquareSized(const BigNum& a, const BigNum& m, Word mInv, BigNum& r)
{
    MontSquareRoutine square = MontSquare;
    WithLength<2, 4, 6, 8, 11, 16, 32>(m.length, [&](auto n) { square = SquareSized<n()>; });
    return square(a, m, mInv, r);
}

BigStatus MontMultiplySized(const BigNum& a, const BigNum& b, const BigNum& m, Word mInv, BigNum& r)
{
    MontMultiplyRoutine multiply = MontMultiply;
    WithLength<4, 6, 8, 11, 16, 32>(m.length, [&](auto n) { multiply = MultiplySized<n()>; });
    return multiply(a, b, m, mInv, r);
}

} // namespace Tessara::Crypto
