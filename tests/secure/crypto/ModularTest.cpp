/*
 * Checks modular arithmetic on word arrays against libcrypto: sums, products, inverses, greatest
 * common divisors, Montgomery products, powers and the Chinese remainder combination. Operands are
 * drawn as PeerNumber, converted to Number for the call under test, and the result is compared
 * with the same formula computed by PeerNumber's operators. Fixed seeds make each run repeat the
 * same operands, and most loops go through moduli of 1 to 64 words. Further tests pin down
 * exponent recoding, refusals, cancellation and failing allocations.
 */
#include "src/secure/crypto/bignum/Modular.h"
#include "src/secure/crypto/bignum/ChineseRemainder.h"
#include "tests/secure/crypto/PeerNumber.h"
#include "tests/secure/support/Allocations.h"

#include <gtest/gtest.h>

using namespace Tessara::Crypto;

namespace {

PeerNumber PowerOfTwo(int bits)
{
    return PeerNumber(1) << bits;
}

// Gives an odd modulus of exactly the wanted number of words. Adding 1 to an even number cannot
// carry, so the length holds, and 1 is replaced by 3 because everything is 0 modulo 1.
PeerNumber OddModulus(std::mt19937& source, int words)
{
    const PeerNumber m = PeerNumber::Random(source, words);
    return m == 1 ? 3 : m + !m.IsOdd();
}

TEST(Modular, SumsProductsAndInversesAgreeWithLibcryptoAtEveryLength)
{
    std::mt19937 source(2);
    // The spare words give r room from the start, so it can be reused for results of every length
    // below.
    Number r(0, 200);
    for (int words = 64; words >= 1; --words)
    {
        SCOPED_TRACE(words);
        for (int round = 0; round < 6; ++round)
        {
            // Odd rounds subtract 1 and so test even moduli; the smallest possible one is 2.
            const PeerNumber m = OddModulus(source, words) - round % 2;
            // From round 2 on, a is one or two words longer than the modulus, so it must be
            // accepted unreduced.
            const PeerNumber a = PeerNumber::Random(source, words + round / 2);
            // In round 5, b is congruent to a, so both differences must come out as 0 and not as a
            // multiple of m.
            const PeerNumber b = round == 5 ? a + m * 7 : PeerNumber::Random(source, 1 + source() % (words + 2));
            EXPECT_RESULT(ModAdd(Number(a), Number(b), Number(m), r), r, (a + b) % m);
            EXPECT_RESULT(ModSub(Number(a), Number(b), Number(m), r), r, (a - b) % m);
            EXPECT_RESULT(ModSub(Number(b), Number(a), Number(m), r), r, (b - a) % m);
            EXPECT_RESULT(ModMul(Number(a), Number(b), Number(m), r), r, a * b % m);
            EXPECT_RESULT(Gcd(Number(a), Number(m), r), r, a.Gcd(m));

            // With an odd modulus a goes in unreduced. An even one needs it reduced first, or the
            // answer may be NotBelowModulus, as for 9 modulo 8 further down.
            const Number invertible(m.IsOdd() ? a : a % m);
            if (a.Gcd(m) != 1)
            {
                EXPECT_EQ(ModInverse(Number(a % m), Number(m), r), BigStatus::NotInvertible);
                continue;
            }
            EXPECT_RESULT(ModInverse(invertible, Number(m), r), r, a.Inverse(m));
            EXPECT_RESULT(ModInverseEuclid(Number(a % m), Number(m), r), r, a.Inverse(m));
        }
    }
}

TEST(Modular, MontgomeryProductsAgreeWithLibcryptoAtEveryLength)
{
    std::mt19937 source(3);
    Number r(0, 200);
    for (int words = 64; words >= 1; --words)
    {
        SCOPED_TRACE(words);
        const PeerNumber radix = PowerOfTwo(words * kWordBits);
        for (const PeerNumber& m : {OddModulus(source, words), OddModulus(source, words), radix - 1})
        {
            const Number modulus(m);
            // A Montgomery product also divides by the radix, so its inverse modulo m is a factor
            // in the expected values.
            const PeerNumber overRadix = radix.Inverse(m);
            Word mInv = 0;
            ASSERT_EQ(MontConstant(modulus, mInv), BigStatus::Ok);

            // Of the modulus of all ones a third times three is the modulus itself, which must come out as 0.
            const PeerNumber operands[] = {0,
                                           PeerNumber(3) % m,
                                           m / 3,
                                           m - 1,
                                           PeerNumber::Random(source, words) % m,
                                           PeerNumber::Random(source, (words + 1) / 2) % m};
            for (const PeerNumber& a : operands)
            {
                // The constructor fills the spare words with ones, so an operand shorter than the
                // modulus has non-zero words behind its length.
                const Number x(a, words);
                EXPECT_RESULT(MontEnter(x, modulus, r), r, a * radix % m);
                EXPECT_RESULT(MontLeave(x, modulus, mInv, r), r, a * overRadix % m);
                for (const MontSquareRoutine square : {MontSquare, MontSquareSized})
                {
                    EXPECT_RESULT(square(x, modulus, mInv, r), r, a * a * overRadix % m);
                }
                for (const PeerNumber& b : operands)
                {
                    EXPECT_RESULT(MontMultiply(x, Number(b), modulus, mInv, r), r, a * b * overRadix % m);
                    EXPECT_RESULT(MontMultiplySized(x, Number(b), modulus, mInv, r), r, a * b * overRadix % m);
                }
            }
        }
    }
}

TEST(Modular, PowersAgreeWithLibcryptoAtEveryLength)
{
    std::mt19937 source(4);
    BigNum r;
    for (int words = 1; words <= 64; ++words)
    {
        SCOPED_TRACE(words);
        const PeerNumber m = OddModulus(source, words);
        const PeerNumber base = PeerNumber::Random(source, words) % m;
        // These are a small exponent from 0 to 7, one with a single bit set, and a random one of 1
        // to 18 words.
        for (const PeerNumber& exponent :
             {PeerNumber(words % 8), PowerOfTwo(words), PeerNumber::Random(source, 1 + words % 18)})
        {
            EXPECT_RESULT(ModExp(Number(base), Number(exponent), Number(m), r, nullptr), r, base.Power(exponent, m));
        }
    }
}

TEST(Modular, TheWindowGrowsWithTheExponent)
{
    // Each pair of neighbours marks a threshold: 18 bits still use window 2, and 19 bits use
    // window 3. An exponent of all ones makes the largest digit reach the full window, such as 7
    // for window 3.
    const std::pair<int, int> cases[] = {{18, 2}, {19, 3}, {79, 3}, {80, 4}, {381, 4}, {382, 5}, {1019, 5}, {1020, 6}};
    for (const auto& [bits, window] : cases)
    {
        ExpRecoding recoding;
        ASSERT_EQ(ExpRecode(Number(PowerOfTwo(bits) - 1), recoding), BigStatus::Ok);
        EXPECT_EQ(recoding.window, window) << bits;
        EXPECT_EQ(recoding.maxDigit, (1U << window) - 1) << bits;
    }

    ExpRecoding recoding;
    ASSERT_EQ(ExpRecode(Number(65537), recoding), BigStatus::Ok);
    // 65537 is 2^16 + 1: sixteen squarings and a product by digit 1, with no squarings in the pair
    // after it.
    EXPECT_EQ(recoding.pairs[0].squarings, 16U);
    EXPECT_EQ(recoding.pairs[0].digit, 1U);
    EXPECT_EQ(recoding.pairs[1].squarings, 0U);
    // A recoding that has been filled cannot be filled again, which is why the loop above declares
    // a new one each time.
    EXPECT_EQ(ExpRecode(Number(65537), recoding), BigStatus::BadState);
}

TEST(Modular, RefusesWhatHasNoAnswer)
{
    BigNum r;
    Word mInv = 0;
    EXPECT_EQ(ModInverse(Number(2), Number(4), r), BigStatus::NotInvertible);
    EXPECT_EQ(ModInverse(Number(0), Number(7), r), BigStatus::NotInvertible);
    EXPECT_EQ(ModInverse(Number(9), Number(8), r), BigStatus::NotBelowModulus);
    EXPECT_EQ(ModInverse(Number(9), Number(0), r), BigStatus::BadModulus);
    // Modulo 1 the only residue is 0, and it counts as its own inverse because 0 and 1 are
    // congruent.
    EXPECT_RESULT(ModInverse(Number(0), Number(1), r), r, 0);
    EXPECT_EQ(Gcd(Number(0), Number(0), r), BigStatus::BothZero);
    EXPECT_RESULT(Gcd(Number(0), Number(5), r), r, 5);
    EXPECT_EQ(MontConstant(Number(8), mInv), BigStatus::BadModulus);
    EXPECT_EQ(MontEnter(Number(7), Number(7), r), BigStatus::NotBelowModulus);
    EXPECT_EQ(ModExp(Number(7), Number(1), Number(7), r, nullptr), BigStatus::NotBelowModulus);
    // An even modulus is refused for exponent 4 but works for 3, where 7 * 7 leaves 9 and 9 * 7 =
    // 63 leaves 3.
    EXPECT_EQ(ModExp(Number(7), Number(4), Number(10), r, nullptr), BigStatus::BadModulus);
    EXPECT_RESULT(ModExp(Number(7), Number(3), Number(10), r, nullptr), r, 3);
}

TEST(Modular, APowerStopsAtWhicheverCheckTheHookChooses)
{
    int checksLeft = 0;
    // Counts down on each call and asks to cancel when it reaches 0, so a start value of n cancels
    // at the n-th check.
    const CancelHook hook{[](void* left) -> int { return --*static_cast<int*>(left) == 0; }, &checksLeft};
    // For 3: on entry, between the products. For 0b1'11'01'00: on entry, for the table, for the loop, for three pairs.
    for (const auto& [exponent, checks] : {std::pair{3, 2}, std::pair{0b1'11'01'00, 6}})
    {
        // The last round starts one above the number of checks, never reaches 0 and must succeed.
        // An additional check in ModExp would cancel it.
        for (int stopAt = 1; stopAt <= checks + 1; ++stopAt)
        {
            BigNum r;
            checksLeft = stopAt;
            EXPECT_EQ(ModExp(Number(5), Number(exponent), Number(101), r, &hook),
                      stopAt <= checks ? BigStatus::Cancelled : BigStatus::Ok)
                << exponent << " at " << stopAt;
        }
    }
}

TEST(Modular, ResiduesOfFourPrimesCombineToThePowerModuloTheirProduct)
{
    const Number primes[] = {11, 1009, 7, 65537};
    // Each exponent is 77 reduced modulo its prime less 1: 7 for 11 and 5 for 7, while 1008 and
    // 65536 are above 77.
    const Number exponents[] = {77 % 10, 77, 77 % 6, 77};
    // The first coefficient inverts the second prime modulo the first. Each later one inverts the
    // product of all primes before it, such as 11 * 1009 modulo 7.
    const Number coefficients[] = {PeerNumber(1009).Inverse(11), PeerNumber(11 * 1009).Inverse(7),
                                   PeerNumber(11 * 1009 * 7).Inverse(65537)};
    const PeerNumber product = PeerNumber(11 * 1009 * 7) * 65537;
    const auto numbers = [](std::span<const Number> values) {
        auto copies = std::vector<BigNum>(values.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_EQ(BigNumCopy(values[i], copies[i]), BigStatus::Ok);
        return copies;
    };
    BigNum r;
    // 1009 * 12345 is 0 modulo the second prime alone, so a single residue vanishes while the
    // others do not.
    for (const PeerNumber& c : {PeerNumber(0), PeerNumber(2), PeerNumber(1009 * 12345), product - 2})
    {
        EXPECT_RESULT(CrtCombine(Number(c), numbers(primes), numbers(exponents), numbers(coefficients), r, nullptr), r,
                      c.Power(77, product));
    }
}

TEST(Modular, EuclidReportsEachFailedAllocation)
{
    // a is odd and m a power of two, so the inverse exists and both calls can succeed. They are
    // built outside the callback to keep their own allocations out of it.
    const Number a(PowerOfTwo(130) + 12345);
    const Number m(PowerOfTwo(192));
    FailEachAllocation([&] {
        BigNum inverse;
        BigNum divisor;
        return ModInverse(a, m, inverse) == BigStatus::Ok && Gcd(a, m, divisor) == BigStatus::Ok;
    });
}

} // namespace
