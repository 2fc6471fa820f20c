/*
 * Prepares the numbers that a point multiplication works on. EcContextCreate allocates and
 * initialises them, EcContextLoad fills them from the curve, scalar and point, and
 * EcContextDestroy frees them. Field elements are kept in Montgomery form, and the arithmetic goes
 * through the caller's method table, so the same table should serve all three calls.
 */
#include "src/secure/crypto/ec/Points.h"

#include <algorithm>

namespace Tessara::Crypto {
namespace {

// Serves both init and free, so a number added to the context must be reached from here to get
// either.
void ForEachNumber(EcPointContext& context, void (*action)(BigNum&))
{
    for (BigNum* number : {&context.scalar, &context.tripleScalar, &context.prime, &context.one, &context.a})
        action(*number);
    for (EcPoint* point : {&context.point, &context.negatedPoint, &context.accumulator})
    {
        for (BigNum* coordinate : {&point->x, &point->y, &point->z})
            action(*coordinate);
    }
    std::ranges::for_each(context.scratch, action);
}

BigStatus LoadElement(EcPointContext& context, const EcFieldMethodTable& methods, Bytes bytes, BigNum& element)
{
    // Overwrites scratch[0], so nothing may be kept there across a call.
    BigNum& ordinary = context.scratch[0];
    KIT_TRY(methods.fromBytes(bytes, ordinary));
    return methods.montEnter(ordinary, context.prime, element);
}

BigStatus LoadPoint(EcPointContext& context, const EcFieldMethodTable& methods, Bytes coordinates)
{
    EcPoint& point = context.point;
    KIT_TRY(LoadElement(context, methods, coordinates.first(context.fieldBytes), point.x));
    KIT_TRY(LoadElement(context, methods, coordinates.last(context.fieldBytes), point.y));
    KIT_TRY(methods.copy(context.one, point.z));

    EcPoint& negated = context.negatedPoint;
    point.present = negated.present = true;
    KIT_TRY(methods.copy(point.x, negated.x));
    // The negative of (x, y) is (x, p - y). The subtraction also holds in Montgomery form, so y
    // need not be converted again.
    KIT_TRY(methods.sub(context.prime, point.y, negated.y));
    return methods.copy(context.one, negated.z);
}

BigStatus CheckFirstEntry(EcPointContext& context, const EcFieldMethodTable& methods, Bytes table)
{
    const std::uint32_t size = context.fieldBytes;
    // One leading byte and two coordinates: 65 bytes for a 32-byte field. More may follow.
    if (table.size() < 1 + 2 * size)
        return kEcRefused;

    BigNum& x = context.scratch[0];
    BigNum& y = context.scratch[1];
    KIT_TRY(methods.fromBytes(table.subspan(1, size), x));
    KIT_TRY(methods.fromBytes(table.subspan(1 + size, size), y));
    // The table's numbers are compared without montEnter against a converted point, so the table
    // must hold them in Montgomery form.
    const bool same = methods.compare(x, context.point.x) == 0 && methods.compare(y, context.point.y) == 0;
    return same ? BigStatus::Ok : kEcRefused;
}

} // namespace

BigStatus EcContextCreate(EcPointContext*& context, const EcFieldMethodTable& methods)
{
    if (context)
        return kEcContextPresent;
    context = new EcPointContext;
    if (!context)
        return kEcNoMemory;
    ForEachNumber(*context, methods.init);
    return BigStatus::Ok;
}

void EcContextDestroy(EcPointContext*& context, const EcFieldMethodTable& methods)
{
    // The caller's pointer is cleared first, so a second call, like a call on null, does nothing.
    if (const std::unique_ptr<EcPointContext> owned{std::exchange(context, nullptr)})
        ForEachNumber(*owned, methods.free);
}

BigStatus EcContextLoad(EcPointContext& context, const EcFieldMethodTable& methods, const EcParams& params,
                        Bytes scalar, Bytes point, Bytes table)
{
    constexpr std::uint8_t kOne[] = {1};

    context.fieldBytes = params.FieldBytes();
    // The prime comes first because each conversion needs it, and one must precede LoadPoint,
    // which copies it into z.
    KIT_TRY(methods.fromBytes(AsBytes(params.field), context.prime));
    if (!scalar.empty())
        KIT_TRY(methods.fromBytes(scalar, context.scalar));
    KIT_TRY(methods.montConstant(context.prime, context.mInv));
    KIT_TRY(LoadElement(context, methods, kOne, context.one));
    // Skips the leading format byte; the rest must be x and y, each fieldBytes long.
    KIT_TRY(LoadPoint(context, methods, point.subspan(1)));
    if (!table.empty())
        KIT_TRY(CheckFirstEntry(context, methods, table));

    const Bytes a = AsBytes(params.a);
    // a is converted only for a general coefficient; otherwise context.a is left as it was.
    if (methods.chooseDoublingTerm(a, AsBytes(params.field), context.doublingTerm) == EcCoefficientKind::General)
        return LoadElement(context, methods, a, context.a);
    return BigStatus::Ok;
}

} // namespace Tessara::Crypto
