#pragma once

#include "src/secure/crypto/core/Objects.h"

namespace Tessara::Crypto {

extern const KeyInfoType kKeyInfoRaw;    // a ByteItem
extern const KeyInfoType kKeyInfoAes256; // the 32 bytes themselves, derived from a raw key of just that length

extern const MethodRecord kRc4EncryptRecord;
extern const MethodRecord kRc4DecryptRecord;
extern const MethodRecord kRc5CbcEncryptRecord;
extern const MethodRecord kRc5CbcDecryptRecord;
extern const MethodRecord kAesCbcEncryptRecord;
extern const MethodRecord kAesCbcDecryptRecord;
extern const MethodRecord kAes256CbcEncryptRecord;
extern const MethodRecord kAes256CbcDecryptRecord;

} // namespace Tessara::Crypto
