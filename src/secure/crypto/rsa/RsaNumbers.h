#pragma once

#include "src/secure/crypto/bignum/BigNum.h"
#include "src/secure/crypto/core/KitArray.h"

namespace Tessara::Crypto {

// A private key, ready for arithmetic. An exponent e or d that the key does not give stays empty.
struct RsaPrivateNumbers
{
    BigStatus Load(const RsaMultiPrimeKey& key);

    BigNum modulus;
    BigNum publicExponent;
    BigNum privateExponent;
    KitArray<BigNum> primes;
    KitArray<BigNum> exponents;
    KitArray<BigNum> coefficients;
};

} // namespace Tessara::Crypto
