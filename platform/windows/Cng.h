#pragma once

// The platform's cryptography, as far as the bridge uses it: AES in CBC and GCM, PBKDF2 and random bytes.

#include "platform/windows/Types.h"

using NTSTATUS = std::int32_t;
inline constexpr NTSTATUS STATUS_SUCCESS = 0;
inline constexpr NTSTATUS STATUS_UNSUCCESSFUL = static_cast<NTSTATUS>(0xC0000001);
inline constexpr NTSTATUS STATUS_INVALID_PARAMETER = static_cast<NTSTATUS>(0xC000000D);
inline constexpr NTSTATUS STATUS_BUFFER_TOO_SMALL = static_cast<NTSTATUS>(0xC0000023);
inline constexpr NTSTATUS STATUS_DATA_ERROR = static_cast<NTSTATUS>(0xC000003E);
inline constexpr NTSTATUS STATUS_NOT_SUPPORTED = static_cast<NTSTATUS>(0xC00000BB);
inline constexpr NTSTATUS STATUS_AUTH_TAG_MISMATCH = static_cast<NTSTATUS>(0xC000A002);

constexpr bool NT_SUCCESS(NTSTATUS status)
{
    return status >= 0;
}

using BCRYPT_ALG_HANDLE = struct CngProvider*;
using BCRYPT_KEY_HANDLE = struct CngKey*;

inline constexpr wchar_t BCRYPT_AES_ALGORITHM[] = L"AES";
inline constexpr wchar_t BCRYPT_SHA256_ALGORITHM[] = L"SHA256";

inline constexpr wchar_t BCRYPT_OBJECT_LENGTH[] = L"ObjectLength";
inline constexpr wchar_t BCRYPT_BLOCK_LENGTH[] = L"BlockLength";
inline constexpr wchar_t BCRYPT_HASH_LENGTH[] = L"HashDigestLength";
inline constexpr wchar_t BCRYPT_CHAINING_MODE[] = L"ChainingMode";

inline constexpr wchar_t BCRYPT_CHAIN_MODE_CBC[] = L"ChainingModeCBC";
inline constexpr wchar_t BCRYPT_CHAIN_MODE_GCM[] = L"ChainingModeGCM";

inline constexpr ULONG BCRYPT_BLOCK_PADDING = 0x1;
inline constexpr ULONG BCRYPT_USE_SYSTEM_PREFERRED_RNG = 0x2;
inline constexpr ULONG BCRYPT_ALG_HANDLE_HMAC_FLAG = 0x8;

// What a GCM call needs beside the key. The tag is written by encryption and checked by decryption.
struct BCRYPT_AUTHENTICATED_CIPHER_MODE_INFO
{
    ULONG size = 88;
    ULONG version = 1;
    const BYTE* nonce = nullptr;
    ULONG nonceLength = 0;
    const BYTE* associatedData = nullptr;
    ULONG associatedDataLength = 0;
    BYTE* tag = nullptr;
    ULONG tagLength = 0;
    // The state of a message that is spread over several calls, which the bridge never does.
    std::uint64_t chainedCallState[4] = {};
};
static_assert(sizeof(BCRYPT_AUTHENTICATED_CIPHER_MODE_INFO) == BCRYPT_AUTHENTICATED_CIPHER_MODE_INFO().size);

NTSTATUS BCryptOpenAlgorithmProvider(BCRYPT_ALG_HANDLE* provider, const wchar_t* algorithm,
                                     const wchar_t* implementation, ULONG flags);
NTSTATUS BCryptCloseAlgorithmProvider(BCRYPT_ALG_HANDLE provider, ULONG flags);

// Lengths count bytes.
NTSTATUS BCryptGetProperty(BCRYPT_ALG_HANDLE provider, const wchar_t* name, void* value, ULONG capacity, ULONG* length,
                           ULONG flags);
NTSTATUS BCryptSetProperty(BCRYPT_ALG_HANDLE provider, const wchar_t* name, const void* value, ULONG length,
                           ULONG flags);

// The key lives in `keyObject`, which has the provider's object length and must stay until the key is destroyed.
NTSTATUS BCryptGenerateSymmetricKey(BCRYPT_ALG_HANDLE provider, BCRYPT_KEY_HANDLE* key, BYTE* keyObject,
                                    ULONG keyObjectLength, const BYTE* secret, ULONG secretLength, ULONG flags);
NTSTATUS BCryptDestroyKey(BCRYPT_KEY_HANDLE key);

// A null `output` asks for the size that it needs. CBC takes `iv` and overwrites it; GCM takes `modeInfo`.
NTSTATUS BCryptEncrypt(BCRYPT_KEY_HANDLE key, const BYTE* input, ULONG inputLength,
                       BCRYPT_AUTHENTICATED_CIPHER_MODE_INFO* modeInfo, BYTE* iv, ULONG ivLength, BYTE* output,
                       ULONG capacity, ULONG* outputLength, ULONG flags);
NTSTATUS BCryptDecrypt(BCRYPT_KEY_HANDLE key, const BYTE* input, ULONG inputLength,
                       BCRYPT_AUTHENTICATED_CIPHER_MODE_INFO* modeInfo, BYTE* iv, ULONG ivLength, BYTE* output,
                       ULONG capacity, ULONG* outputLength, ULONG flags);

// The provider is a digest opened for HMAC.
NTSTATUS BCryptDeriveKeyPBKDF2(BCRYPT_ALG_HANDLE provider, const BYTE* password, ULONG passwordLength, const BYTE* salt,
                               ULONG saltLength, std::uint64_t iterations, BYTE* key, ULONG keyLength, ULONG flags);

// Takes a null provider and BCRYPT_USE_SYSTEM_PREFERRED_RNG.
NTSTATUS BCryptGenRandom(BCRYPT_ALG_HANDLE provider, BYTE* output, ULONG length, ULONG flags);
