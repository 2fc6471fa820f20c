#include "src/secure/crypto/cipher/Ciphers.h"
#include "src/secure/crypto/digest/Digests.h"
#include "src/secure/crypto/random/Generators.h"
#include "src/secure/crypto/rsa/RsaMethods.h"

namespace Tessara::Crypto {

const MethodRecord* const DigestMethodList[] = {&kSha1Record, &kMd5Record, &kSha256Record, nullptr};

const MethodRecord* const RandomMethodList[] = {&kSha1GeneratorRecord, nullptr};

const MethodRecord* const EncryptMethodList[] = {
    &kSha1Record,
    &kMd5Record,
    &kSha256Record,
    &kRc4EncryptRecord,
    &kRc5CbcEncryptRecord,
    &kAesCbcEncryptRecord,
    &kAes256CbcEncryptRecord,
    &kRsaPrivateRecord<Direction::Encrypt>,
    &kRsaBlindedPrivateRecord<Direction::Encrypt>,
    &kRsaPublicRecord<Direction::Encrypt>,
    nullptr,
};

const MethodRecord* const DecryptMethodList[] = {
    &kSha1Record,
    &kMd5Record,
    &kSha256Record,
    &kRc4DecryptRecord,
    &kRc5CbcDecryptRecord,
    &kAesCbcDecryptRecord,
    &kAes256CbcDecryptRecord,
    &kRsaPrivateRecord<Direction::Decrypt>,
    &kRsaBlindedPrivateRecord<Direction::Decrypt>,
    &kRsaPublicRecord<Direction::Decrypt>,
    nullptr,
};

} // namespace Tessara::Crypto
