#pragma once

#include "src/secure/crypto/rsa/RsaNumbers.h"

namespace Tessara::Crypto {

// A block is multiplied by r ^ e before the private operation and by 1 / r after it, so that the time which the
// operation takes says nothing about a block that an attacker chose.
struct BlindingPair
{
    BigNum blinding;
    BigNum unblinding;
};

// r is drawn from the key's first two primes and the seed, so it is secret without any outside randomness.
BigStatus MakeBlindingPair(const RsaPrivateNumbers& key, Bytes seed, BlindingPair& pair, const CancelHook* cancel);

} // namespace Tessara::Crypto
