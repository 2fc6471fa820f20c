#pragma once

#include <cstdint>

namespace SCE {

// What the engine and the secure objects answer. Everything but kSuccess is a failure, whatever its sign.
using ResultCode = std::int32_t;

constexpr ResultCode kSuccess = 7000;
constexpr ResultCode kOutOfMemory = -7001;
constexpr ResultCode kDigestFailed = -7004; // also a failed key derivation
constexpr ResultCode kKeyUnavailable = -7005;
constexpr ResultCode kEncodingFailed = -7006;
constexpr ResultCode kDecodingFailed = -7007;
constexpr ResultCode kEncryptionFailed = -7008;
constexpr ResultCode kDecryptionFailed = -7009;
constexpr ResultCode kJoinFailed = -7010;
constexpr ResultCode kSplitFailed = -7011;
constexpr ResultCode kSignatureMismatch = -7013;
constexpr ResultCode kDigestMismatch = -7014;
constexpr ResultCode kNoSuchObject = -7015;
constexpr ResultCode kInputTooShort = -7016;
constexpr ResultCode kInputTooLong = -7017;

// From the encryptor adapters. The first never leaves a secure object.
constexpr ResultCode kNoErrorRecorded = -7021;
constexpr ResultCode kCngNoProvider = -7022;
constexpr ResultCode kCngNoObjectLength = -7023;
constexpr ResultCode kCngNoBlockLength = -7024;
constexpr ResultCode kCngBlockTooLong = -7025;
constexpr ResultCode kCngChainingRefused = -7026;
constexpr ResultCode kCngKeyRefused = -7027;
constexpr ResultCode kCngSetupThrew = -7028;
constexpr ResultCode kCngNoCiphertextSize = -7029;
constexpr ResultCode kCngEncryptionThrew = -7030;
constexpr ResultCode kCngNoPlaintextSize = -7031;
constexpr ResultCode kCngDecryptionThrew = -7032;
constexpr ResultCode kCngTagMismatch = -7033;
constexpr ResultCode kUnknownMode = -7034;
constexpr ResultCode kCngMessageTooShort = -7035;

// From PBKDF2. These are positive, and callers may know them so.
constexpr ResultCode kNoPassword = 7018;
constexpr ResultCode kNoHashLength = 7019;
constexpr ResultCode kNoHashProvider = 7020;

// No exception leaves the engine, though the platform may raise one: the body's result, or else `failure`.
template <class Result, class Body>
Result Contained(Result failure, const Body& body)
{
    try
    {
        return body();
    }
    catch (...)
    {
        return failure;
    }
}

} // namespace SCE

// Leaves the function with the code of a step that failed.
#define SCE_TRY(step)                                                                                                  \
    do                                                                                                                 \
    {                                                                                                                  \
        if (const SCE::ResultCode triedCode = (step); triedCode != SCE::kSuccess)                                      \
            return triedCode;                                                                                          \
    } while (false)
