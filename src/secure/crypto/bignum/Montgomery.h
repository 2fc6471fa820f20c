#pragma once

#include "src/secure/crypto/bignum/BigNum.h"

// Montgomery arithmetic. For an odd modulus m of n words R is 2^(64 n), and the form of a is a * R mod m.
// Operands must be below m; one with more words than m is refused.

namespace Tessara::Crypto {

// mInv = -1 / m modulo 2^64, which every product below takes together with m.
BigStatus MontConstant(const BigNum& m, Word& mInv);

BigStatus MontEnter(const BigNum& a, const BigNum& m, BigNum& r);
BigStatus MontLeave(const BigNum& a, const BigNum& m, Word mInv, BigNum& r);

// r = a * a / R and r = a * b / R, modulo m.
BigStatus MontSquare(const BigNum& a, const BigNum& m, Word mInv, BigNum& r);
BigStatus MontMultiply(const BigNum& a, const BigNum& b, const BigNum& m, Word mInv, BigNum& r);

// The same results, by unrolled code where there is some for the length of m.
BigStatus MontSquareSized(const BigNum& a, const BigNum& m, Word mInv, BigNum& r);
BigStatus MontMultiplySized(const BigNum& a, const BigNum& b, const BigNum& m, Word mInv, BigNum& r);

using MontSquareRoutine = decltype(&MontSquare);
using MontMultiplyRoutine = decltype(&MontMultiply);

} // namespace Tessara::Crypto
