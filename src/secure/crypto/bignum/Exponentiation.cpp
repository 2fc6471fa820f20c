/*
 * Raises a number to a power modulo m with a sliding window over the exponent, in Montgomery form.
 * ExpRecode turns the exponent into pairs of a squaring count and an odd digit, ModExpWindowed
 * builds a table of the odd powers those digits need, and ModExpLoop walks the pairs. The recoding
 * depends on the exponent alone, so it can be reused with other bases and moduli. Exponents up to
 * 3 bypass all this. The cancel hook is polled between steps, and a stop request comes back as
 * Cancelled.
 */
#include "src/secure/crypto/bignum/Exponentiation.h"

#include "src/secure/crypto/bignum/Modular.h"

#include <algorithm>

namespace Tessara::Crypto {
namespace {

std::int32_t WindowFor(std::int32_t exponentBits)
{
    constexpr std::int32_t kNarrowest = 2;
    constexpr std::int32_t kWiderFrom[] = {19, 80, 382, 1020};
    // Adds one for each threshold the bit count has reached: 18 bits give a window of 2, 19 give 3
    // and 1024 give 6.
    return kNarrowest + static_cast<std::int32_t>(std::ranges::upper_bound(kWiderFrom, exponentBits) - kWiderFrom);
}

// The zeros from bit `position` downward, and the longest odd digit that follows them.
ExpPair ReadPair(const BigNum& exponent, std::int32_t position, std::int32_t window)
{
    // Take 44, binary 101100, from position 4 with a window of 2. Bit 4 is zero, bits 3 and 2 form
    // the digit 3, and the pair is 3 squarings and 3. The next call finds only zeros and returns 2
    // squarings and no digit. From the leading 1 that makes 1 * 8 + 3 = 11, then 11 * 4 = 44.
    std::int32_t top = position;
    while (top >= 0 && !BigNumTestBit(top, exponent))
        --top;
    if (top < 0)
        return {static_cast<std::uint32_t>(position + 1), 0};

    std::int32_t bottom = std::max(top - window + 1, 0);
    // Ends at a set bit, which makes the digit odd; bit `top` is set, so the loop cannot run past
    // it.
    while (!BigNumTestBit(bottom, exponent))
        ++bottom;
    std::uint32_t digit = 0;
    for (std::int32_t i = top; i >= bottom; --i)
        digit = digit << 1 | BigNumTestBit(i, exponent);
    return {static_cast<std::uint32_t>(position - bottom + 1), digit};
}

BigStatus SmallPower(const BigNum& base, const BigNum& exponent, const BigNum& m, BigNum& r,
                     const CancelHook* cancelHook)
{
    if (BigNumIsZero(exponent))
        return BigNumSetWord(1, r);
    if (BigNumIsOne(exponent))
        return BigNumCopy(base, r);
    // Only 2 and 3 are left, as the caller lets through no exponent of more than two bits.
    return BigNumIsEven(exponent) ? ModMul(base, base, m, r) : ModCube(base, m, r, cancelHook);
}

} // namespace

BigStatus CheckCancel(const CancelHook* cancelHook)
{
    // A missing hook, or one without a routine, means the work cannot be cancelled.
    const bool stop = cancelHook && cancelHook->routine && cancelHook->routine(cancelHook->context) != 0;
    return stop ? BigStatus::Cancelled : BigStatus::Ok;
}

BigStatus ModExp(const BigNum& base, const BigNum& exponent, const BigNum& m, BigNum& r, const CancelHook* cancelHook)
{
    KIT_TRY(CheckCancel(cancelHook));
    if (BigNumCompare(base, m) >= 0)
        return BigStatus::NotBelowModulus;
    if (BigNumBitLength(exponent) <= 2)
        return SmallPower(base, exponent, m, r, cancelHook);

    Word mInv = 0;
    ExpRecoding recoding;
    KIT_TRY(MontConstant(m, mInv));
    KIT_TRY(ExpRecode(exponent, recoding));
    return ModExpWindowed(base, recoding, m, mInv, r, cancelHook);
}

BigStatus ModCube(const BigNum& a, const BigNum& m, BigNum& r, const CancelHook* cancelHook)
{
    BigNum square;
    KIT_TRY(ModMul(a, a, m, square));
    KIT_TRY(CheckCancel(cancelHook));
    return ModMul(a, square, m, r);
}

BigStatus ExpRecode(const BigNum& exponent, ExpRecoding& recoding)
{
    recoding.maxDigit = 0;
    if (recoding.pairs.data())
        return BigStatus::BadState;

    const auto bits = static_cast<std::int32_t>(BigNumBitLength(exponent));
    recoding.window = WindowFor(bits);
    // Each digit claims a window of positions, zeros trimmed from its end included, and the last
    // may be cut short at bit 0. That bounds the digits by the bits below the top one divided by
    // the window, rounded up, and one more pair covers trailing zeros. Six bits with a window of 2
    // need at most 3 + 1.
    if (!recoding.pairs.Reset((recoding.window + bits - 2) / recoding.window + 1))
        return BigStatus::NoMemory;

    ExpPair* pair = recoding.pairs.data();
    // Skips the top bit, which ModExpLoop accounts for by starting from the base itself.
    for (std::int32_t position = bits - 2; position >= 0; ++pair)
    {
        *pair = ReadPair(exponent, position, recoding.window);
        position -= static_cast<std::int32_t>(pair->squarings);
        recoding.maxDigit = std::max(recoding.maxDigit, pair->digit);
    }
    return BigStatus::Ok;
}

// The sized products hand the lengths they have no code for to the generic ones, so they serve every modulus.
BigStatus ModExpWindowed(const BigNum& base, const ExpRecoding& recoding, const BigNum& m, Word mInv, BigNum& r,
                         const CancelHook* cancelHook)
{
    KitArray<BigNum> table;
    // Digits are odd, so half as many entries as the window has values suffice: a window of 6
    // needs 32.
    if (!table.Reset(1U << (recoding.window - 1)))
        return BigStatus::NoMemory;

    BigNum accumulator;
    KIT_TRY(MontEnter(base, m, table[0]));
    if (recoding.maxDigit != 1)
    {
        // The accumulator holds the square of the base for now. Each entry is the one before times
        // this square, so table[i] is the base to the power 2i + 1, up to the largest digit in
        // use.
        KIT_TRY(MontSquareSized(table[0], m, mInv, accumulator));
        KIT_TRY(CheckCancel(cancelHook));
        for (std::uint32_t i = 1; i < table.size() && 2 * i + 1 <= recoding.maxDigit; ++i)
            KIT_TRY(MontMultiplySized(table[i - 1], accumulator, m, mInv, table[i]));
    }
    return ModExpLoop(table, recoding.pairs, mInv, accumulator, m, r, MontSquareSized, MontMultiplySized, cancelHook);
}

// Each product goes to r, which then trades its words with the accumulator, so none is copied.
BigStatus ModExpLoop(std::span<const BigNum> table, std::span<const ExpPair> pairs, Word mInv, BigNum& accumulator,
                     const BigNum& m, BigNum& r, MontSquareRoutine square, MontMultiplyRoutine multiply,
                     const CancelHook* cancelHook)
{
    KIT_TRY(CheckCancel(cancelHook));
    KIT_TRY(BigNumCopy(table[0], accumulator));
    for (const ExpPair& pair : pairs)
    {
        // The array can be longer than the recoding needed. A pair in use has at least one
        // squaring, so a count of zero marks the end.
        if (pair.squarings == 0)
            break;
        KIT_TRY(CheckCancel(cancelHook));
        for (std::uint32_t i = 0; i < pair.squarings; ++i)
        {
            KIT_TRY(square(accumulator, m, mInv, r));
            BigNumSwap(accumulator, r);
        }
        if (pair.digit != 0)
        {
            // Halving maps an odd digit to its entry, so 5 finds table[2], the fifth power.
            KIT_TRY(multiply(table[pair.digit / 2], accumulator, m, mInv, r));
            BigNumSwap(accumulator, r);
        }
    }
    // Until here r was only scratch space in Montgomery form; this call gives it the ordinary
    // result.
    return MontLeave(accumulator, m, mInv, r);
}

} // namespace Tessara::Crypto
