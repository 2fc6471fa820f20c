#include "platform/windows/Cng.h"

#include "standin/control/Calls.h"
#include "standin/control/Ledger.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <span>

// The journal gets lengths and names only: keys and data stay out of it.

struct CngProvider
{
    bool isAes;
    bool isHmac;
    bool isGcm = false;
    standin::Loan loan{"CNG provider"};
};

struct CngKey
{
    ~CngKey() { OPENSSL_cleanse(secret.data(), secret.size()); }

    const EVP_CIPHER* cipher;
    bool isGcm;
    std::array<BYTE, 32> secret{};
    standin::Loan loan{"CNG key"};
};

namespace {

constexpr ULONG kAesBlockLength = 16;
constexpr ULONG kSha256Length = 32;
constexpr ULONG kGcmNonceLength = 12;

const EVP_CIPHER* AesFor(ULONG keyLength, bool isGcm)
{
    switch (keyLength)
    {
    case 16:
        return isGcm ? EVP_aes_128_gcm() : EVP_aes_128_cbc();
    case 24:
        return isGcm ? EVP_aes_192_gcm() : EVP_aes_192_cbc();
    case 32:
        return isGcm ? EVP_aes_256_gcm() : EVP_aes_256_cbc();
    default:
        return nullptr;
    }
}

std::optional<ULONG> NumberProperty(const CngProvider& provider, std::wstring_view name)
{
    if (provider.isAes && name == BCRYPT_OBJECT_LENGTH)
        return ULONG{sizeof(CngKey)};
    if (provider.isAes && name == BCRYPT_BLOCK_LENGTH)
        return kAesBlockLength;
    if (!provider.isAes && name == BCRYPT_HASH_LENGTH)
        return kSha256Length;
    return std::nullopt;
}

// One call of BCryptEncrypt or BCryptDecrypt.
struct CipherCall
{
    bool encrypt;
    const CngKey* key;
    std::span<const BYTE> input;
    BCRYPT_AUTHENTICATED_CIPHER_MODE_INFO* modeInfo;
    std::span<BYTE> iv;
    ULONG flags;

    bool Padded() const { return flags & BCRYPT_BLOCK_PADDING; }

    bool IsWellFormed() const
    {
        if (!key->isGcm)
            return !modeInfo && iv.size() == kAesBlockLength;
        return modeInfo && modeInfo->size == sizeof *modeInfo && modeInfo->version == 1 && !Padded() &&
               modeInfo->nonceLength == kGcmNonceLength && modeInfo->tagLength == kAesBlockLength;
    }

    std::size_t SizeNeeded() const
    {
        return encrypt && Padded() ? (input.size() / kAesBlockLength + 1) * kAesBlockLength : input.size();
    }

    NTSTATUS Transform(std::vector<BYTE>& result) const
    {
        const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                    EVP_CIPHER_CTX_free);
        EVP_CIPHER_CTX* const context = owner.get();
        if (!EVP_CipherInit_ex(context, key->cipher, nullptr, key->secret.data(),
                               key->isGcm ? modeInfo->nonce : iv.data(), encrypt))
            return STATUS_UNSUCCESSFUL;

        int head = 0;
        int tail = 0;
        if (!key->isGcm)
            EVP_CIPHER_CTX_set_padding(context, Padded());
        else if (modeInfo->associatedData)
            EVP_CipherUpdate(context, nullptr, &head, modeInfo->associatedData,
                             static_cast<int>(modeInfo->associatedDataLength));
        if (key->isGcm && !encrypt)
            EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_SET_TAG, kAesBlockLength, modeInfo->tag);

        result.resize(input.size() + 2 * kAesBlockLength);
        if (!EVP_CipherUpdate(context, result.data(), &head, input.data(), static_cast<int>(input.size())) ||
            !EVP_CipherFinal_ex(context, result.data() + head, &tail))
            return key->isGcm ? STATUS_AUTH_TAG_MISMATCH : STATUS_DATA_ERROR;
        result.resize(static_cast<std::size_t>(head + tail));

        if (!key->isGcm)
            EVP_CIPHER_CTX_get_updated_iv(context, iv.data(), iv.size());
        else if (encrypt)
            EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_AEAD_GET_TAG, kAesBlockLength, modeInfo->tag);
        return STATUS_SUCCESS;
    }

    NTSTATUS Run(BYTE* output, ULONG capacity, ULONG* outputLength) const
    {
        if (standin::Fails(encrypt ? "BCryptEncrypt" : "BCryptDecrypt", input.size(), capacity, flags))
            return STATUS_UNSUCCESSFUL;
        if (!key || !outputLength || !IsWellFormed())
            return STATUS_INVALID_PARAMETER;
        *outputLength = static_cast<ULONG>(SizeNeeded());
        if (!output)
            return STATUS_SUCCESS;

        std::vector<BYTE> result;
        if (const NTSTATUS status = Transform(result); !NT_SUCCESS(status))
            return status;
        if (result.size() > capacity)
            return STATUS_BUFFER_TOO_SMALL;
        std::copy(result.begin(), result.end(), output);
        *outputLength = static_cast<ULONG>(result.size());
        return STATUS_SUCCESS;
    }
};

} // namespace

NTSTATUS BCryptOpenAlgorithmProvider(BCRYPT_ALG_HANDLE* provider, const wchar_t* algorithm,
                                     const wchar_t* implementation, ULONG flags)
{
    if (standin::Fails("BCryptOpenAlgorithmProvider", algorithm, implementation, flags))
        return STATUS_UNSUCCESSFUL;
    const std::wstring_view name = algorithm;
    if (name != BCRYPT_AES_ALGORITHM && name != BCRYPT_SHA256_ALGORITHM)
        return STATUS_NOT_SUPPORTED;
    *provider =
        new CngProvider{.isAes = name == BCRYPT_AES_ALGORITHM, .isHmac = (flags & BCRYPT_ALG_HANDLE_HMAC_FLAG) != 0};
    return STATUS_SUCCESS;
}

NTSTATUS BCryptCloseAlgorithmProvider(BCRYPT_ALG_HANDLE provider, ULONG)
{
    standin::Note("BCryptCloseAlgorithmProvider");
    delete provider;
    return STATUS_SUCCESS;
}

NTSTATUS BCryptGetProperty(BCRYPT_ALG_HANDLE provider, const wchar_t* name, void* value, ULONG capacity, ULONG* length,
                           ULONG)
{
    const auto reply = standin::Ask("BCryptGetProperty", name);
    if (reply.Failed())
        return STATUS_UNSUCCESSFUL;
    const auto usual = NumberProperty(*provider, name);
    if (!usual)
        return STATUS_NOT_SUPPORTED;
    const ULONG number = reply.Output(1, *usual);
    *length = sizeof number;
    if (capacity < sizeof number)
        return STATUS_BUFFER_TOO_SMALL;
    std::memcpy(value, &number, sizeof number);
    return STATUS_SUCCESS;
}

NTSTATUS BCryptSetProperty(BCRYPT_ALG_HANDLE provider, const wchar_t* name, const void* value, ULONG length, ULONG)
{
    const std::wstring mode(static_cast<const wchar_t*>(value), length / sizeof(wchar_t));
    if (standin::Fails("BCryptSetProperty", name, mode))
        return STATUS_UNSUCCESSFUL;
    if (!provider->isAes || std::wstring_view(name) != BCRYPT_CHAINING_MODE ||
        (mode != BCRYPT_CHAIN_MODE_CBC && mode != BCRYPT_CHAIN_MODE_GCM))
        return STATUS_NOT_SUPPORTED;
    provider->isGcm = mode == BCRYPT_CHAIN_MODE_GCM;
    return STATUS_SUCCESS;
}

NTSTATUS BCryptGenerateSymmetricKey(BCRYPT_ALG_HANDLE provider, BCRYPT_KEY_HANDLE* key, BYTE* keyObject,
                                    ULONG keyObjectLength, const BYTE* secret, ULONG secretLength, ULONG)
{
    if (standin::Fails("BCryptGenerateSymmetricKey", secretLength))
        return STATUS_UNSUCCESSFUL;
    const EVP_CIPHER* cipher = AesFor(secretLength, provider->isGcm);
    if (!provider->isAes || !cipher || !keyObject)
        return STATUS_INVALID_PARAMETER;
    if (keyObjectLength < sizeof(CngKey))
        return STATUS_BUFFER_TOO_SMALL;
    *key = new (keyObject) CngKey{.cipher = cipher, .isGcm = provider->isGcm};
    std::copy_n(secret, secretLength, (*key)->secret.begin());
    return STATUS_SUCCESS;
}

NTSTATUS BCryptDestroyKey(BCRYPT_KEY_HANDLE key)
{
    standin::Note("BCryptDestroyKey");
    std::destroy_at(key);
    return STATUS_SUCCESS;
}

NTSTATUS BCryptEncrypt(BCRYPT_KEY_HANDLE key, const BYTE* input, ULONG inputLength,
                       BCRYPT_AUTHENTICATED_CIPHER_MODE_INFO* modeInfo, BYTE* iv, ULONG ivLength, BYTE* output,
                       ULONG capacity, ULONG* outputLength, ULONG flags)
{
    return CipherCall{true, key, {input, inputLength}, modeInfo, {iv, ivLength}, flags}.Run(output, capacity,
                                                                                            outputLength);
}

NTSTATUS BCryptDecrypt(BCRYPT_KEY_HANDLE key, const BYTE* input, ULONG inputLength,
                       BCRYPT_AUTHENTICATED_CIPHER_MODE_INFO* modeInfo, BYTE* iv, ULONG ivLength, BYTE* output,
                       ULONG capacity, ULONG* outputLength, ULONG flags)
{
    return CipherCall{false, key, {input, inputLength}, modeInfo, {iv, ivLength}, flags}.Run(output, capacity,
                                                                                             outputLength);
}

NTSTATUS BCryptDeriveKeyPBKDF2(BCRYPT_ALG_HANDLE provider, const BYTE* password, ULONG passwordLength, const BYTE* salt,
                               ULONG saltLength, std::uint64_t iterations, BYTE* key, ULONG keyLength, ULONG)
{
    if (standin::Fails("BCryptDeriveKeyPBKDF2", saltLength, iterations, keyLength))
        return STATUS_UNSUCCESSFUL;
    if (provider->isAes || !provider->isHmac || iterations > INT32_MAX)
        return STATUS_INVALID_PARAMETER;
    return PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password), static_cast<int>(passwordLength), salt,
                             static_cast<int>(saltLength), static_cast<int>(iterations), EVP_sha256(),
                             static_cast<int>(keyLength), key)
               ? STATUS_SUCCESS
               : STATUS_INVALID_PARAMETER;
}

NTSTATUS BCryptGenRandom(BCRYPT_ALG_HANDLE provider, BYTE* output, ULONG length, ULONG flags)
{
    if (standin::Fails("BCryptGenRandom", length))
        return STATUS_UNSUCCESSFUL;
    if (provider || flags != BCRYPT_USE_SYSTEM_PREFERRED_RNG)
        return STATUS_INVALID_PARAMETER;
    return RAND_bytes(output, static_cast<int>(length)) == 1 ? STATUS_SUCCESS : STATUS_UNSUCCESSFUL;
}
