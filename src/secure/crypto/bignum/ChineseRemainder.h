#pragma once

#include "src/secure/crypto/bignum/Exponentiation.h"

namespace Tessara::Crypto {

// r = the number that equals c ^ exponents[i] modulo each of two or more primes[i], by Garner's algorithm.
// The coefficients, one fewer than the primes, are those of PKCS #1: the first is 1 / primes[1] modulo primes[0], and
// from then on coefficients[i - 1] inverts the product of the primes before primes[i], modulo that prime.
BigStatus CrtCombine(const BigNum& c, std::span<const BigNum> primes, std::span<const BigNum> exponents,
                     std::span<const BigNum> coefficients, BigNum& r, const CancelHook* cancelHook);

BigStatus CrtCombineTwo(const BigNum& c, const BigNum& p, const BigNum& q, const BigNum& dP, const BigNum& dQ,
                        const BigNum& qInv, BigNum& r, const CancelHook* cancelHook);

} // namespace Tessara::Crypto
