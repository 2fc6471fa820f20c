#pragma once

#include "src/secure/crypto/bignum/Montgomery.h"
#include "src/secure/crypto/core/KitArray.h"

// Modular powers by a sliding window. The time taken depends on the exponent's bits.
// A cancel hook may be null; when its routine asks to stop, the operation answers BigStatus::Cancelled.

namespace Tessara::Crypto {

BigStatus CheckCancel(const CancelHook* cancelHook);

// r = base ^ exponent mod m, for a base below m. From an exponent of 4 on, m must be odd.
BigStatus ModExp(const BigNum& base, const BigNum& exponent, const BigNum& m, BigNum& r, const CancelHook* cancelHook);
BigStatus ModCube(const BigNum& a, const BigNum& m, BigNum& r, const CancelHook* cancelHook);

// Square so many times, then multiply by base ^ digit. The digit is odd, or 0 for no multiplication.
struct ExpPair
{
    std::uint32_t squarings = 0;
    std::uint32_t digit = 0;
};

// An exponent below its top bit. A pair without squarings ends the sequence.
struct ExpRecoding
{
    std::int32_t window = 0;
    KitArray<ExpPair> pairs;
    std::uint32_t maxDigit = 0;
};

// The recoding must not have pairs yet.
BigStatus ExpRecode(const BigNum& exponent, ExpRecoding& recoding);

BigStatus ModExpWindowed(const BigNum& base, const ExpRecoding& recoding, const BigNum& m, Word mInv, BigNum& r,
                         const CancelHook* cancelHook);

// table[i] is base ^ (2i + 1) in Montgomery form, r the power in ordinary form; `accumulator` is working space.
BigStatus ModExpLoop(std::span<const BigNum> table, std::span<const ExpPair> pairs, Word mInv, BigNum& accumulator,
                     const BigNum& m, BigNum& r, MontSquareRoutine square, MontMultiplyRoutine multiply,
                     const CancelHook* cancelHook);

} // namespace Tessara::Crypto
