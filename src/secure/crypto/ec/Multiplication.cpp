/*
 * Computes scalar times point over a prime field and writes a prefix byte with fixed-width x and
 * y. EcPointMultiply checks the lengths, answers zero inputs itself and creates the context that
 * the multiplication methods share. The precomputed table is tried first, and bit-by-bit
 * multiplication takes over if it is refused. Both leave their result in the context's
 * accumulator, which is converted to affine coordinates at the end.
 */
#include "src/secure/crypto/ec/Multiplication.h"

#include <algorithm>

namespace Tessara::Crypto {
namespace {

constexpr std::uint8_t kUncompressedPrefix = 4;

struct ContextOwner
{
    // Runs on early returns too, so destroyContext also receives whatever a failed createContext
    // left in context.
    ~ContextOwner() { methods.destroyContext(context, methods); }

    const EcFieldMethodTable& methods;
    EcPointContext* context = nullptr;
};

bool IsAllZero(Bytes bytes)
{
    return WithoutLeadingZeros(bytes).empty();
}

BigStatus MultiplyByTable(EcPointContext& context, Bytes scalar, Bytes point, Bytes table, const EcParams& params)
{
    if (table.empty())
        return kEcRefused;
    const EcFieldMethodTable& methods = *params.fieldMethods;
    KIT_TRY(methods.loadContext(context, methods, params, scalar, point, table));
    return EcFixedBaseMultiply(methods, context, table, params);
}

BigStatus Multiply(EcPointContext& context, Bytes scalar, Bytes point, Bytes table, const EcParams& params)
{
    // Only kEcRefused, which an empty table also gives, leads to the fallback; other failures are
    // passed on.
    if (const BigStatus status = MultiplyByTable(context, scalar, point, table, params); status != kEcRefused)
        return status;
    const EcFieldMethodTable& methods = *params.fieldMethods;
    KIT_TRY(methods.loadContext(context, methods, params, scalar, point, {}));
    return EcScalarMultiply(methods, context);
}

// `out` holds zeros already.
BigStatus WriteCoordinate(const EcFieldMethodTable& methods, const BigNum& coordinate, MutableBytes out)
{
    // Right-aligns the number: 247 bits take 31 bytes, so in a 32-byte field the first byte stays
    // zero.
    std::uint32_t length = (methods.bitLength(coordinate) + 7) / 8;
    return methods.toBytes(coordinate, length, out.last(std::min<std::size_t>(length, out.size())));
}

} // namespace

BigStatus EcPointMultiply(Bytes scalar, Bytes point, Bytes table, const Output& out, const EcParams& params)
{
    const std::uint32_t fieldBytes = params.FieldBytes();
    if (point.size() != 1 + 2 * fieldBytes)
        return kEcBadPointLength;
    if (!out.Claim(point.size()))
        return kEcOutputTooSmall;

    const MutableBytes coordinates(out.data + 1, 2 * fieldBytes);
    out.data[0] = kUncompressedPrefix;
    // The zeros are the answer for infinity and the padding for short coordinates. They are
    // written before the inputs are loaded, so out must not overlap those.
    std::ranges::fill(coordinates, 0);
    if (IsAllZero(point.subspan(1)) || IsAllZero(scalar))
        return BigStatus::Ok;

    const EcFieldMethodTable& methods = *params.fieldMethods;
    ContextOwner owner{methods};
    KIT_TRY(methods.createContext(owner.context, methods));
    EcPointContext& context = *owner.context;
    KIT_TRY(Multiply(context, scalar, point, table, params));
    // A sum that is not present is the point at infinity.
    if (!context.accumulator.present)
        return BigStatus::Ok;

    KIT_TRY(methods.toAffine(context, context.accumulator, context.point.x, context.point.y, methods));
    KIT_TRY(WriteCoordinate(methods, context.point.x, coordinates.first(fieldBytes)));
    return WriteCoordinate(methods, context.point.y, coordinates.last(fieldBytes));
}

// The addition-subtraction method of IEEE 1363: (3k - k) / 2, bit by bit, has few digits that are not 0.
BigStatus EcScalarMultiply(const EcFieldMethodTable& methods, EcPointContext& context)
{
    const BigNum& k = context.scalar;
    BigNum& h = context.tripleScalar;
    KIT_TRY(methods.add(k, k, h));
    KIT_TRY(methods.addInPlace(k, h));

    EcPoint& sum = context.accumulator;
    sum.present = false;
    KIT_TRY(methods.addPoint(context, context.point, true, sum, methods));
    // Starting at P accounts for the top bit of h, and bit 0 falls away in the halving. For k = 3,
    // h is 9 (binary 1001): bit 2 doubles P to 2P, bit 1 doubles it to 4P and, being set only in
    // k, subtracts P, leaving 3P. k must not be 0, as the sum would then stay P.
    for (auto i = static_cast<std::int32_t>(methods.bitLength(h)) - 2; i >= 1; --i)
    {
        KIT_TRY(methods.doublePoint(context, sum, methods));
        const bool subtract = methods.testBit(i, k);
        if (subtract != methods.testBit(i, h))
            KIT_TRY(methods.addPoint(context, subtract ? context.negatedPoint : context.point, true, sum, methods));
    }
    return BigStatus::Ok;
}

} // namespace Tessara::Crypto
