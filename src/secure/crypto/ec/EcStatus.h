#pragma once

#include "src/secure/crypto/bignum/BigNum.h"

// What the curve code answers besides the statuses of the arithmetic, which it passes on unchanged.
namespace Tessara::Crypto {

constexpr BigStatus kEcRefused{1}; // an unknown curve id, or a precomputed table that cannot serve
constexpr BigStatus kEcContextPresent{2};
constexpr BigStatus kEcBadPointLength{5};
constexpr BigStatus kEcOutputTooSmall{10};
constexpr BigStatus kEcNoMemory{16};

} // namespace Tessara::Crypto
