#pragma once

#include "src/secure/crypto/rsa/RsaKeys.h"

// The unpadded RSA operations, as the method lists offer them.
namespace Tessara::Crypto {

// The padded types look for their method under these, too.
extern const AlgorithmInfoType kRsaRawPublicType;
extern const AlgorithmInfoType kRsaRawPrivateType;

extern const AlgorithmMethodTable RsaPublicMethods;
extern const AlgorithmMethodTable RsaPrivateMethods;        // blinds each block with a pair of its own
extern const AlgorithmMethodTable RsaBlindedPrivateMethods; // blinds every block with the key's pair

template <Direction direction>
inline constexpr MethodRecord kRsaPrivateRecord{&kRsaRawPrivateType, direction, &kRsaMultiPrimeKeyType,
                                                &RsaPrivateMethods};
template <Direction direction>
inline constexpr MethodRecord kRsaBlindedPrivateRecord{&kRsaRawPrivateType, direction, &kRsaBlindedKeyType,
                                                       &RsaBlindedPrivateMethods};
template <Direction direction>
inline constexpr MethodRecord kRsaPublicRecord{&kRsaRawPublicType, direction, &kRsaPublicKeyType, &RsaPublicMethods};

} // namespace Tessara::Crypto
