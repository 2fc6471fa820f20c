#pragma once

#include <cstdint>

// Build-time settings. Both ends of an exchange must be built with the same values, and data written under one value
// cannot be read under another. None of them is a secret.
namespace SCE::Settings {

// The IV of the messages that carry none (Property::kPrivateEnvelope).
inline constexpr std::uint8_t kDefaultIv[16] = {0x59, 0x8F, 0x36, 0x4C, 0xDB, 0xB5, 0xE2, 0x51,
                                                0xAD, 0x07, 0xBB, 0xA5, 0xDA, 0xAB, 0x3A, 0x20};

// Follows a caller's key into the digest from which a key is derived.
inline constexpr std::uint8_t kDerivationSalt[8] = {0xCC, 0xCA, 0xA2, 0xB4, 0x3C, 0xCA, 0x0B, 0x30};

// Fills a SHA-1 digest up to an AES-192 key.
inline constexpr std::uint8_t kDerivationFiller[4] = {0x92, 0x38, 0xB0, 0x02};

} // namespace SCE::Settings
