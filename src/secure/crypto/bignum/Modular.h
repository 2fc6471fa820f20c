#pragma once

#include "src/secure/crypto/bignum/BigNum.h"

// Sums, products and inverses modulo m. Operands need not be reduced; results are in [0, m).

namespace Tessara::Crypto {

BigStatus ModAdd(const BigNum& a, const BigNum& b, const BigNum& m, BigNum& r);
BigStatus ModSub(const BigNum& a, const BigNum& b, const BigNum& m, BigNum& r);
BigStatus ModMul(const BigNum& a, const BigNum& b, const BigNum& m, BigNum& r);

// ModInverseEuclid refuses an a that is not below m; ModInverse does so only when m is even or a has no inverse.
BigStatus ModInverse(const BigNum& a, const BigNum& m, BigNum& r);
BigStatus ModInverseEuclid(const BigNum& a, const BigNum& m, BigNum& r);

// For a < b: g = gcd(a, b), and x is the inverse of a modulo b when g is 1. q is working space.
BigStatus ExtendedEuclid(const BigNum& a, const BigNum& b, BigNum& x, BigNum& q, BigNum& g);
BigStatus Gcd(const BigNum& a, const BigNum& b, BigNum& g);

} // namespace Tessara::Crypto
