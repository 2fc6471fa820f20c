/*
 * Multiplies, squares and Montgomery-reduces numbers of a fixed word count. The short lengths sum
 * all products of equal weight in a Column, emit its low word and carry the rest into the next
 * one. Longer operands are split into halves, whose four partial products are added at their
 * offsets. A square computes each mixed product once and doubles it.
 */
#include "src/secure/crypto/bignum/Comba.h"

#include "src/secure/crypto/core/Memory.h"

#include <algorithm>

namespace Tessara::Crypto {
namespace {

// Longer operands are split in halves: unrolled, their code would no longer fit the instruction cache.
constexpr std::int32_t kLongestUnrolled = 16;

// The sum of one column: two words and the carries out of them.
class Column
{
public:
    // The builtin returns true when the sum wraps, and each wrap is worth one unit two words up.
    void Add(DoubleWord value) { m_carries += __builtin_add_overflow(m_sum, value, &m_sum); }
    void AddProduct(Word x, Word y) { Add(DoubleWord{x} * y); }
    Word Low() const { return LowWord(m_sum); }

    // Gives up the finished word and keeps the rest as the start of the next column.
    Word Next()
    {
        const Word finished = Low();
        // The carries weigh two words, so moving down by one word puts them in the high half of
        // the new sum.
        m_sum = DoubleWord{m_carries} << kWordBits | HighWord(m_sum);
        m_carries = 0;
        return finished;
    }

private:
    DoubleWord m_sum = 0;
    Word m_carries = 0;
};

// The lowest i for which column k has a product a[i] * b[k - i].
template <std::int32_t N>
constexpr std::int32_t FirstRow(std::int32_t k)
{
    // With N = 4, column 5 starts at row 2, because row 1 would need b[4].
    return k < N ? 0 : k - N + 1;
}

// Adds a product of two halves into the middle of the 2N words of `out`.
template <std::int32_t N>
void AddCrossProduct(Word* out, const Word* cross)
{
    // A cross product has the weight of N / 2 words. Its carry runs on into the top quarter of the
    // output and cannot leave it, as the full product fits in 2N words.
    Word* const middle = out + N / 2;
    WordAddCarry(middle + N, N / 2, WordAddN(middle, middle, cross, N));
}

template <std::int32_t N>
void SumProductsAboveDiagonal(Word* out, const Word* a)
{
    Column column;
#pragma GCC unroll 32
    for (std::int32_t k = 0; k < 2 * N; ++k)
    {
        // Rows below this index pair a[i] with a later word, so each mixed product is counted
        // once. Column 4 of six words takes a[0] * a[4] and a[1] * a[3], and leaves a[2] squared
        // for the next step.
        const std::int32_t diagonal = (k + 1) / 2;
#pragma GCC unroll 16
        for (std::int32_t i = FirstRow<N>(k); i < diagonal; ++i)
            column.AddProduct(a[i], a[k - i]);
        out[k] = column.Next();
    }
}

// Works in place on two words at a time, since the square of a[i] belongs at word 2i. The bit
// pushed out by doubling and the carry of the addition travel to the next pair separately.
template <std::int32_t N>
void DoubleAndAddDiagonal(Word* out, const Word* a)
{
    Word shiftedOut = 0;
    Word carry = 0;
#pragma GCC unroll 16
    for (std::int32_t i = 0; i < N; ++i)
    {
        const Word low = out[2 * i];
        const Word high = out[2 * i + 1];
        DoubleWord pair = (DoubleWord{high} << kWordBits | low) << 1 | shiftedOut;
        shiftedOut = high >> (kWordBits - 1);
        // Adding the carry to the square cannot overflow, as the largest square of a word leaves
        // room for it.
        carry = __builtin_add_overflow(pair, DoubleWord{a[i]} * a[i] + carry, &pair);
        out[2 * i] = LowWord(pair);
        out[2 * i + 1] = HighWord(pair);
    }
}

} // namespace

template <std::int32_t N>
void CombaMultiply(Word* out, const Word* a, const Word* b)
{
    if constexpr (N > kLongestUnrolled)
    {
        constexpr std::int32_t kHalf = N / 2;
        Word cross[N];
        // These two products fill all 2N words between them, and must do so before the cross
        // products are added on top.
        CombaMultiply<kHalf>(out, a, b);
        CombaMultiply<kHalf>(out + N, a + kHalf, b + kHalf);
        CombaMultiply<kHalf>(cross, a, b + kHalf);
        AddCrossProduct<N>(out, cross);
        CombaMultiply<kHalf>(cross, a + kHalf, b);
        AddCrossProduct<N>(out, cross);
        // The partial products derive from the operands, so they are not left on the stack.
        Wipe(cross, sizeof cross);
    }
    else
    {
        Column column;
#pragma GCC unroll 32
        for (std::int32_t k = 0; k < 2 * N; ++k)
        {
            const std::int32_t rows = std::min(k + 1, N);
#pragma GCC unroll 16
            for (std::int32_t i = FirstRow<N>(k); i < rows; ++i)
                column.AddProduct(a[i], b[k - i]);
            out[k] = column.Next();
        }
    }
}

template <std::int32_t N>
void CombaSquare(Word* out, const Word* a)
{
    if constexpr (N > kLongestUnrolled)
    {
        constexpr std::int32_t kHalf = N / 2;
        Word cross[N];
        CombaSquare<kHalf>(out, a);
        CombaSquare<kHalf>(out + N, a + kHalf);
        CombaMultiply<kHalf>(cross, a, a + kHalf);
        AddCrossProduct<N>(out, cross);
        // Both cross products of a square are equal, so the same one is added twice.
        AddCrossProduct<N>(out, cross);
        Wipe(cross, sizeof cross);
    }
    else
    {
        SumProductsAboveDiagonal<N>(out, a);
        DoubleAndAddDiagonal<N>(out, a);
    }
}

// The quotient words live in `out` until the result, which needs each of them no longer, replaces them.
template <std::int32_t N>
Word CombaMontReduce(Word* out, const Word* t, const Word* m, Word mInv)
{
    Column column;
#pragma GCC unroll 16
    for (std::int32_t k = 0; k < N; ++k)
    {
        column.Add(t[k]);
#pragma GCC unroll 16
        for (std::int32_t i = 0; i < k; ++i)
            column.AddProduct(out[i], m[k - i]);
        // Chosen to turn the low word of the column into zero, for which mInv must be -1 / m[0]
        // modulo the word size. With 4-bit words, m[0] = 7 and mInv = 9, a low word of 5 gives 13,
        // and 5 + 13 * 7 = 96 is a multiple of 16.
        out[k] = column.Low() * mInv;
        column.AddProduct(out[k], m[0]);
        // The word dropped here is zero, and dropping N of them is the division by R.
        column.Next();
    }
#pragma GCC unroll 16
    for (std::int32_t k = N; k < 2 * N; ++k)
    {
        column.Add(t[k]);
#pragma GCC unroll 16
        for (std::int32_t i = FirstRow<N>(k); i < N; ++i)
            column.AddProduct(out[i], m[k - i]);
        // Column k reads no quotient word below k - N + 1, so this one is free to be replaced.
        out[k - N] = column.Next();
    }

    const Word carry = column.Low();
    // With a carry the value is larger than the N words show, so m is subtracted whatever the
    // comparison says, and the borrow cancels the carry.
    if (carry != 0 || WordCompareN(out, m, N) > 0)
        WordSubN(out, out, m, N);
    return carry;
}

// The template bodies are visible only in this file, so a length used elsewhere must be listed
// here. One above kLongestUnrolled must also be even, to split into halves.
#define INSTANTIATE_COMBA(N)                                                                                           \
    template void CombaMultiply<N>(Word*, const Word*, const Word*);                                                   \
    template void CombaSquare<N>(Word*, const Word*);                                                                  \
    template Word CombaMontReduce<N>(Word*, const Word*, const Word*, Word)

INSTANTIATE_COMBA(2);
INSTANTIATE_COMBA(4);
INSTANTIATE_COMBA(6);
INSTANTIATE_COMBA(8);
INSTANTIATE_COMBA(11);
INSTANTIATE_COMBA(16);
INSTANTIATE_COMBA(32);

} // namespace Tessara::Crypto
