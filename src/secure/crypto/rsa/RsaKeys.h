#pragma once

#include "src/secure/crypto/core/Objects.h"

namespace Tessara::Crypto {

// A public key is recorded as an RsaPublicKey and every private key as an RsaMultiPrimeKey, without leading zeros.
extern const KeyInfoType kRsaPublicKeyType;
extern const KeyInfoType kRsaMultiPrimeKeyType;
extern const KeyInfoType kRsaBlindedKeyType;

RsaPrivateKey WithFirstTwoPrimes(const RsaMultiPrimeKey& key);

template <class Value>
Status GetKeyValue(KeyObject& key, const KeyInfoType& type, const Value*& value)
{
    const void* found = nullptr;
    const Status status = KitGetKeyInfo(&key, &found, type);
    value = static_cast<const Value*>(found);
    return status;
}

} // namespace Tessara::Crypto
