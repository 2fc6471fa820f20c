#pragma once

#include "src/secure/crypto/core/Objects.h"
#include "src/secure/crypto/ec/Curves.h"

namespace Tessara::Crypto {

struct EcFieldMethodTable;

constexpr std::uint32_t kExplicitCurveId = 12203;

// A curve as an algorithm object records it. Only prime fields have arithmetic; for the others both pointers are null.
struct EcParams : EcCurveDescriptor
{
    BigStatus (*pointMultiply)(Bytes scalar, Bytes point, Bytes table, const Output& out, const EcParams& params);
    const EcFieldMethodTable* fieldMethods;
    std::uint32_t curveId;
};

// Takes an EcCurveDescriptor and records EcParams. It has no accessor: the toolkit offers no operation on curves.
extern const AlgorithmInfoType EcParamsInfo;

Status EcSetParams(const AlgorithmInfoType& type, AlgorithmObject& object, const void* descriptor);
std::unique_ptr<AlgorithmHandler> EcMakeHandler(const AlgorithmInfoType& type, AlgorithmObject& object);
void EcSetPrimeFieldMethods(EcParams& params);

} // namespace Tessara::Crypto
