#pragma once

#include "src/secure/crypto/bignum/Words.h"

#include <type_traits>

// Products, squares and Montgomery reductions of a fixed number of words, summed column by column. With the length
// known the compiler unrolls every loop, so a column's sum never leaves the registers. Nothing here allocates.

namespace Tessara::Crypto {

// Calls `action` with the length as a compile-time constant when it is one of `Lengths`, and tells whether it was.
template <std::int32_t... Lengths, class Action>
bool WithLength(std::int32_t length, Action action)
{
    return ((length == Lengths && (action(std::integral_constant<std::int32_t, Lengths>{}), true)) || ...);
}

// out (2N words) = a * b, for N of 2, 4, 6, 8, 11, 16 and 32.
template <std::int32_t N>
void CombaMultiply(Word* out, const Word* a, const Word* b);

// out (2N words) = a * a, for the same lengths.
template <std::int32_t N>
void CombaSquare(Word* out, const Word* a);

// out (N words) = t (2N words) / R modulo m, for the same lengths. The result is at most m, and may equal it.
// Returns the carry above the top column, which the result already accounts for.
template <std::int32_t N>
Word CombaMontReduce(Word* out, const Word* t, const Word* m, Word mInv);

} // namespace Tessara::Crypto
