/*
 * Turns a caller's curve descriptor into the parameters an algorithm object keeps, filling in a
 * named curve's constants, copying the byte strings into the object's holder and attaching point
 * arithmetic when the field is prime.
 */
#include "src/secure/crypto/ec/EcParams.h"

#include "src/secure/crypto/ec/Multiplication.h"

namespace Tessara::Crypto {
namespace {

constexpr AlgorithmInfoType::Class kEcParamsClass{EcSetParams, EcMakeHandler, CannotDerive};

} // namespace

constinit const AlgorithmInfoType EcParamsInfo(kEcParamsClass);

Status EcSetParams(const AlgorithmInfoType& type, AlgorithmObject& object, const void* descriptor)
{
    if (!descriptor)
        return kMalformedInfo;

    // Members not named in the braces start as zero, so both arithmetic pointers stay null for
    // other fields.
    EcParams params{*static_cast<const EcCurveDescriptor*>(descriptor)};
    // Saved before the lookup, which replaces curve with the kind of field.
    params.curveId = params.curve;
    if (EcGetNamedCurve(static_cast<std::int32_t>(params.curveId), params) != BigStatus::Ok)
        params.curveId = kExplicitCurveId;

    // Until here the items may point at the caller's bytes, so this must precede RecordCopy.
    for (ByteItem* item : {&params.field, &params.a, &params.b, &params.basePoint, &params.order, &params.cofactor})
        KIT_TRY(object.holder.CopyItem(*item, AsBytes(*item)));
    if (params.curve == kPrimeField)
        EcSetPrimeFieldMethods(params);
    return object.holder.RecordCopy(type, params);
}

std::unique_ptr<AlgorithmHandler> EcMakeHandler(const AlgorithmInfoType&, AlgorithmObject&)
{
    return std::make_unique<AlgorithmHandler>(AlgorithmHandler::Family::None);
}

void EcSetPrimeFieldMethods(EcParams& params)
{
    params.pointMultiply = EcPointMultiply;
    params.fieldMethods = &EcFieldMethods;
}

} // namespace Tessara::Crypto
