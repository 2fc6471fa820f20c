#pragma once

#include <cstdint>

namespace Tessara::Crypto {

// What every entry point of the toolkit answers.
using Status = std::uint32_t;

constexpr Status kOk = 0;
constexpr Status kInfoAlreadySet = 512;
constexpr Status kMalformedInfo = 513;
constexpr Status kNotInitialised = 514;
constexpr Status kInfoNotSet = 515;
constexpr Status kInvalidAlgorithm = 516;
constexpr Status kWrongKind = 517;
constexpr Status kNoMemory = 518;
constexpr Status kCancelled = 519;
constexpr Status kUnexpectedFailure = 520;
constexpr Status kMethodFailure3 = 521;
constexpr Status kMethodFailure4 = 522;
constexpr Status kMethodFailure18 = 523;
constexpr Status kBadData = 524;
constexpr Status kBadLength = 525;
constexpr Status kKeyInfoAlreadySet = 526;
constexpr Status kNotAvailable = 527;
constexpr Status kBadKeyLength = 528;
constexpr Status kKeyInfoNotSet = 529;
constexpr Status kInvalidKey = 530;
constexpr Status kAccessorFailed = 531;
constexpr Status kBadModulusLength = 533;
constexpr Status kNotKeyed = 534;
constexpr Status kNotSupported = 535;
constexpr Status kOutputTooSmall = 536;
constexpr Status kRandomNotInitialised = 538;
constexpr Status kInvalidRandom = 539;
constexpr Status kWrongAlgorithmInfo = 541;
constexpr Status kWrongKeyInfo = 542;
constexpr Status kSharesMissing = 543;
constexpr Status kWrongShareCount = 544;
constexpr Status kNoMethod = 545;
constexpr Status kBadExponent = 547;
constexpr Status kNullArgument = 548;
constexpr Status kMethodFailure19 = 550;
constexpr Status kMethodFailure20 = 551;

// What the leaf implementations answer. The numbered ones have a toolkit status but no built-in method gives them.
enum class MethodStatus : std::uint32_t
{
    Ok = 0,
    Cancelled = 1,
    Unexpected = 2,
    Failure3 = 3,
    Failure4 = 4,
    BadData = 5,
    BadLength = 6,
    BadModulusLength = 7,
    NotSupported = 9,
    OutputTooSmall = 10,
    NotKeyed = 11,
    BadKeyLength = 12,
    NotAvailable = 13,
    MalformedInfo = 15,
    NoMemory = 16,
    BadExponent = 17,
    Failure18 = 18,
    Failure19 = 19,
    Failure20 = 20,
};

// A method status without a counterpart becomes kUnexpectedFailure.
Status KitMapMethodStatus(MethodStatus status);

} // namespace Tessara::Crypto
