/*
 * Multiplies a point by a scalar by adding entries from a table of precomputed multiples. The
 * table's first byte selects the window, which fixes both the table's layout and how the scalar is
 * cut into signed digits. Two passes over the digits add the entries, first those that count
 * twice, then those that count once. The checks that refuse a table run before the context's
 * numbers are overwritten.
 */
#include "src/secure/crypto/core/KitArray.h"
#include "src/secure/crypto/ec/Multiplication.h"

#include <algorithm>

namespace Tessara::Crypto {
namespace {

struct TableShape
{
    std::uint32_t window;
    std::uint32_t entriesPerBlock;
};

// Each block stores a leading run of kStoredMultiples. With window 4 digits reach 8 in size, and
// the entries 1, 3, 4, 5 and 7 suffice, since 2, 6 and 8 are doubles of stored ones.
constexpr TableShape kTableShapes[] = {{2, 2}, {4, 5}, {5, 11}, {6, 21}};

// Every digit up to 32 is one of these or twice one of them.
constexpr std::uint32_t kStoredMultiples[] = {1,  3,  4,  5,  7,  9,  11, 12, 13, 15, 16,
                                              17, 19, 20, 21, 23, 25, 27, 28, 29, 31};

enum class Pass
{
    None,
    CountedTwice,
    CountedOnce,
};

struct Digit
{
    Pass pass = Pass::None;
    std::uint32_t entry = 0;
    bool negative = false;
};

Digit FindDigit(std::uint32_t magnitude, bool negative)
{
    if (magnitude == 0)
        return {};
    // The binary search needs kStoredMultiples in ascending order.
    const bool stored = std::ranges::binary_search(kStoredMultiples, magnitude);
    const auto entry = std::ranges::find(kStoredMultiples, stored ? magnitude : magnitude / 2) - kStoredMultiples;
    return {stored ? Pass::CountedOnce : Pass::CountedTwice, static_cast<std::uint32_t>(entry), negative};
}

// Signed digits, lowest first. The last one lies above the scalar and takes the final carry.
void Recode(const EcFieldMethodTable& methods, const BigNum& scalar, std::uint32_t window, std::span<Digit> digits)
{
    const std::uint32_t radix = 1U << window;
    std::int32_t position = 0;
    bool carry = false;
    for (Digit& digit : digits)
    {
        std::uint32_t value = carry;
        for (std::uint32_t bit = 0; bit < window; ++bit)
            value += std::uint32_t{methods.testBit(position++, scalar)} << bit;
        // A value above half the radix becomes negative and carries one upward. With window 4, 29
        // has low bits 13, which give -3 and a carry, then 1 + 1 = 2, so 29 = 2 * 16 - 3. A value
        // equal to the radix gives digit 0 and still carries.
        carry = value > radix / 2;
        digit = FindDigit(carry ? radix - value : value, carry);
    }
}

// The table makes the context's point and tripled scalar needless, so their numbers hold the entry.
BigStatus AddEntry(const EcFieldMethodTable& methods, EcPointContext& context, Bytes entry, bool negative)
{
    EcPoint& point = context.point;
    // A negative entry's y goes to a spare number first, because point.y receives prime minus y.
    BigNum& storedY = negative ? context.tripleScalar : point.y;
    KIT_TRY(methods.fromBytes(entry.first(entry.size() / 2), point.x));
    KIT_TRY(methods.fromBytes(entry.last(entry.size() / 2), storedY));
    if (negative)
        KIT_TRY(methods.sub(context.prime, storedY, point.y));
    return methods.addPoint(context, point, true, context.accumulator, methods);
}

} // namespace

BigStatus EcFixedBaseLayout(const EcParams& params, EcTableLayout& layout, Bytes table)
{
    const auto isShape = [&](const TableShape& shape) { return !table.empty() && table[0] == 1U << shape.window; };
    const auto* const shape = std::ranges::find_if(kTableShapes, isShape);
    if (shape == std::end(kTableShapes))
        return kEcRefused;

    layout.window = shape->window;
    layout.entriesPerBlock = shape->entriesPerBlock;
    layout.blocks = (params.fieldBits + layout.window - 1) / layout.window;
    layout.entrySize = 2 * params.FieldBytes();
    // The extra entry serves the digit above the last block, which is at most a carry of 1. A
    // 256-bit field with window 4 has 64 blocks and 64-byte entries: (64 * 5 + 1) * 64 + 1 = 20545
    // bytes.
    layout.totalLength = (layout.blocks * layout.entriesPerBlock + 1) * layout.entrySize + 1;
    return BigStatus::Ok;
}

BigStatus EcFixedBaseMultiply(const EcFieldMethodTable& methods, EcPointContext& context, Bytes table,
                              const EcParams& params)
{
    EcTableLayout layout;
    KIT_TRY(EcFixedBaseLayout(params, layout, table));
    const std::uint32_t bits = methods.bitLength(context.scalar);
    // A scalar longer than the field could index blocks the table does not have.
    if (bits > params.fieldBits || table.size() < layout.totalLength)
        return kEcRefused;

    KitArray<Digit> digits;
    if (!digits.Reset((bits + layout.window - 1) / layout.window + 1))
        return BigStatus::NoMemory;
    Recode(methods, context.scalar, layout.window, digits);

    const auto addPass = [&](Pass pass) {
        for (std::size_t block = 0; block < digits.size(); ++block)
        {
            const Digit& digit = digits[block];
            // Block i has to hold multiples of 2^(i * window) times the point, since no doubling
            // takes place between digits.
            const std::size_t offset = 1 + (block * layout.entriesPerBlock + digit.entry) * layout.entrySize;
            if (digit.pass == pass)
                KIT_TRY(AddEntry(methods, context, table.subspan(offset, layout.entrySize), digit.negative));
        }
        return BigStatus::Ok;
    };

    // Let A be the sum of entries counted twice and B the rest. firstSum keeps A, the accumulator
    // goes on to A + B, and the last addition makes 2A + B. For 29 with window 4, A = 16P and B =
    // -3P.
    EcPoint& firstSum = context.negatedPoint;
    context.accumulator.present = firstSum.present = false;
    KIT_TRY(addPass(Pass::CountedTwice));
    KIT_TRY(methods.addPoint(context, context.accumulator, false, firstSum, methods));
    KIT_TRY(addPass(Pass::CountedOnce));
    return methods.addPoint(context, firstSum, false, context.accumulator, methods);
}

} // namespace Tessara::Crypto
