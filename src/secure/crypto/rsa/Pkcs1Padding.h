#pragma once

#include "src/secure/crypto/cipher/CipherHandlers.h"

// PKCS #1 v1.5. Each side writes its own block type and reads the other's.
namespace Tessara::Crypto {

extern const BlockPadding kPkcs1PublicPadding;  // writes type 2, with random bytes
extern const BlockPadding kPkcs1PrivatePadding; // writes type 1, with 0xFF

} // namespace Tessara::Crypto
