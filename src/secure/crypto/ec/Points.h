#pragma once

#include "src/secure/crypto/bignum/Modular.h"
#include "src/secure/crypto/bignum/Montgomery.h"
#include "src/secure/crypto/ec/EcParams.h"

#include <array>

// Points of a curve over a prime field, in Jacobian coordinates and Montgomery form.
namespace Tessara::Crypto {

struct EcPoint
{
    BigNum x;
    BigNum y;
    BigNum z;
    bool present = false; // false for the point at infinity, whose coordinates mean nothing
};

struct EcPointContext;

// slope = 3 X^2 + a Z^4, the numerator of the tangent's slope.
using EcDoublingTerm = BigStatus (*)(EcPointContext& context, const EcPoint& point, const EcFieldMethodTable& methods,
                                     BigNum& slope);

// The working state of one multiplication.
struct EcPointContext : KitAllocated
{
    std::uint32_t fieldBytes = 0;
    BigNum scalar;
    BigNum tripleScalar;
    BigNum prime;
    Word mInv = 0;
    BigNum one;
    BigNum a; // only for the general doubling term
    EcPoint point;
    EcPoint negatedPoint;
    EcPoint accumulator;
    EcDoublingTerm doublingTerm = nullptr;
    std::array<BigNum, 6> scratch;
};

// `context` must be null for Create, and is null after Destroy.
BigStatus EcContextCreate(EcPointContext*& context, const EcFieldMethodTable& methods);
void EcContextDestroy(EcPointContext*& context, const EcFieldMethodTable& methods);
// `point` is a whole encoded point. The scalar and the table may be empty; a table that does not begin with the point
// is refused.
BigStatus EcContextLoad(EcPointContext& context, const EcFieldMethodTable& methods, const EcParams& params,
                        Bytes scalar, Bytes point, Bytes table);

// The values of the coefficient a that allow a shorter doubling.
enum class EcCoefficientKind : std::int32_t
{
    MinusThree = -3,
    General = -1,
    Zero = 0,
    One = 1,
};

EcCoefficientKind EcChooseDoublingTerm(Bytes a, Bytes prime, EcDoublingTerm& term);
BigStatus EcDoublingTermGeneral(EcPointContext& context, const EcPoint& point, const EcFieldMethodTable& methods,
                                BigNum& slope);
BigStatus EcDoublingTermA0(EcPointContext& context, const EcPoint& point, const EcFieldMethodTable& methods,
                           BigNum& slope);
BigStatus EcDoublingTermA1(EcPointContext& context, const EcPoint& point, const EcFieldMethodTable& methods,
                           BigNum& slope);
BigStatus EcDoublingTermAMinus3(EcPointContext& context, const EcPoint& point, const EcFieldMethodTable& methods,
                                BigNum& slope);

BigStatus EcDouble(EcPointContext& context, EcPoint& point, const EcFieldMethodTable& methods);
// sum += added. With `zIsOne` the z of `added` is not read.
BigStatus EcAdd(EcPointContext& context, const EcPoint& added, bool zIsOne, EcPoint& sum,
                const EcFieldMethodTable& methods);
// The coordinates, in ordinary form, of a point that is not at infinity.
BigStatus EcToAffine(EcPointContext& context, const EcPoint& point, BigNum& x, BigNum& y,
                     const EcFieldMethodTable& methods);

// The curve code computes only through this table, so that another arithmetic can take the place of the toolkit's.
struct EcFieldMethodTable
{
    decltype(&BigNumInit) init = BigNumInit;
    decltype(&BigNumFree) free = BigNumFree;
    decltype(&BigNumFromBytes) fromBytes = BigNumFromBytes;
    decltype(&BigNumToBytes) toBytes = BigNumToBytes;
    decltype(&BigNumCopy) copy = BigNumCopy;
    decltype(&BigNumCompare) compare = BigNumCompare;
    decltype(&BigNumBitLength) bitLength = BigNumBitLength;
    decltype(&BigNumTestBit) testBit = BigNumTestBit;
    decltype(&BigNumShiftRightBits) shiftRightBits = BigNumShiftRightBits;
    decltype(&BigNumAdd) add = BigNumAdd;
    decltype(&BigNumAddInPlace) addInPlace = BigNumAddInPlace;
    decltype(&BigNumSub) sub = BigNumSub;
    decltype(&BigNumSubInPlace) subInPlace = BigNumSubInPlace;
    decltype(&MontConstant) montConstant = MontConstant;
    decltype(&MontEnter) montEnter = MontEnter;
    decltype(&MontLeave) montLeave = MontLeave;
    decltype(&MontSquare) montSquare = MontSquare;
    decltype(&MontMultiply) montMultiply = MontMultiply;
    decltype(&ModMul) modMul = ModMul;
    decltype(&ModMul) modScale = ModMul;
    decltype(&ModInverse) modInverse = ModInverse;
    decltype(&BigNumMod) mod = BigNumMod;
    decltype(&ModSub) modSub = ModSub;
    decltype(&ModAdd) modAdd = ModAdd;
    decltype(&EcContextCreate) createContext = EcContextCreate;
    decltype(&EcContextDestroy) destroyContext = EcContextDestroy;
    decltype(&EcContextLoad) loadContext = EcContextLoad;
    decltype(&EcChooseDoublingTerm) chooseDoublingTerm = EcChooseDoublingTerm;
    decltype(&EcDouble) doublePoint = EcDouble;
    decltype(&EcAdd) addPoint = EcAdd;
    decltype(&EcToAffine) toAffine = EcToAffine;
    void (*end)() = nullptr;
};

inline constexpr EcFieldMethodTable EcFieldMethods;

} // namespace Tessara::Crypto
