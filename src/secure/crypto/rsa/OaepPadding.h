#pragma once

#include "src/secure/crypto/cipher/CipherHandlers.h"

// RSAES-OAEP of RFC 8017, with MGF1.
namespace Tessara::Crypto {

// The recorded form of the parameters, which the paddings take: every function by its name, and the digest that both
// hashes the label and drives the mask.
struct OaepRecord : OaepParameters
{
    InfoAccessor digest;
    std::uint32_t digestLength;
};

extern const BlockPadding kOaepPublicPadding;  // only encodes
extern const BlockPadding kOaepPrivatePadding; // only decodes

} // namespace Tessara::Crypto
