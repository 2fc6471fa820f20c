#pragma once

#include "src/secure/crypto/ec/EcStatus.h"

namespace Tessara::Crypto {

constexpr std::uint32_t kPrimeField = 0;
constexpr std::uint32_t kNormalBasisField = 1;
constexpr std::uint32_t kPolynomialBasisField = 2;

// A curve's parameters, as big-endian byte strings.
struct EcCurveDescriptor
{
    std::uint32_t format = 0;
    std::uint32_t curve = 0; // the kind of field; a caller may give the id of a named curve instead
    ByteItem field;          // the prime, the reduction polynomial, or for a normal basis the degree
    ByteItem a;
    ByteItem b;
    ByteItem basePoint; // a prefix byte, x and y
    ByteItem order;
    ByteItem cofactor;
    std::uint32_t basePointHybrid = 0;
    std::uint32_t fieldBits = 0;

    constexpr std::uint32_t FieldBytes() const { return (fieldBits + 7) / 8; }
};

// The ids run from 4096 to 4150. The descriptor's bytes are constants.
BigStatus EcGetNamedCurve(std::int32_t id, EcCurveDescriptor& descriptor);

} // namespace Tessara::Crypto
