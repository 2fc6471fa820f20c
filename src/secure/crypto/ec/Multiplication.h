#pragma once

#include "src/secure/crypto/ec/Points.h"

// Multiples of a point on a curve over a prime field. The time taken depends on the scalar.
//
// An encoded point is a prefix byte, x and y, each coordinate as long as the field; all zeros is the point at infinity.
//
// A precomputed table for a point P starts with the byte 2^w, for a window w of 2, 4, 5 or 6 bits. Then come points,
// as x and y in Montgomery form: for each window i of a scalar as long as the field a block of the multiples
// c * 2^(w i) * P, with c = 1, 3, 4, 5, 7, 9, 11, 12, ..., and at the end the first point of one more block.
namespace Tessara::Crypto {

// Writes scalar * point with the prefix 4. The point is not tested for lying on the curve, nor is the scalar reduced.
// A table that is empty or cannot serve only makes the work slower.
BigStatus EcPointMultiply(Bytes scalar, Bytes point, Bytes table, const Output& out, const EcParams& params);

// Both leave scalar * point in the accumulator of a loaded context; the scalar must not be 0.
BigStatus EcScalarMultiply(const EcFieldMethodTable& methods, EcPointContext& context);
BigStatus EcFixedBaseMultiply(const EcFieldMethodTable& methods, EcPointContext& context, Bytes table,
                              const EcParams& params);

struct EcTableLayout
{
    std::uint32_t window = 0;
    std::uint32_t entriesPerBlock = 0;
    std::uint32_t blocks = 0;
    std::uint32_t entrySize = 0;
    std::uint32_t totalLength = 0;
};

// Reads only the table's first byte.
BigStatus EcFixedBaseLayout(const EcParams& params, EcTableLayout& layout, Bytes table);

} // namespace Tessara::Crypto
