#pragma once

#include "src/secure/adapters/Adapter.h"
#include "src/secure/adapters/CngHandles.h"

namespace SCE {

constexpr std::uint32_t kGcmTagLength = 16;
constexpr std::uint32_t kGcmNonceLength = 12;

// AES-256 through CNG. An adapter whose key setup or whose run has failed stays unusable.
class CNGBase : public ISCEAESEncryptDecrypt
{
public:
    bool Run() final;
    ResultCode LastError() const final { return m_lastError; }

    static const wchar_t* AlgorithmName() { return BCRYPT_AES_ALGORITHM; }
    const wchar_t* ChainingModeName() const;
    static ULONG KeyLength() { return kAes256KeyLength; }

protected:
    // The call that does the work, and the codes for the ways in which it can go wrong.
    struct Direction
    {
        decltype(&BCryptEncrypt) transform;
        ResultCode noSize;
        ResultCode failed;
        ResultCode threw;
    };
    static constexpr Direction kEncrypt = {BCryptEncrypt, kCngNoCiphertextSize, kEncryptionFailed, kCngEncryptionThrew};
    static constexpr Direction kDecrypt = {BCryptDecrypt, kCngNoPlaintextSize, kDecryptionFailed, kCngDecryptionThrew};

    CNGBase(const Direction& direction, Chaining chaining, const Buffer* input, Bytes key);

    // Both leave their result in m_output.
    ResultCode RunCbc(const std::uint8_t* iv);
    ResultCode RunGcm(Bytes input, Bytes nonce, MutableBytes tag);

private:
    // Makes m_output of m_input. kNoErrorRecorded is a failure that has no code.
    virtual ResultCode Produce() = 0;

    ResultCode Initialize(Bytes key);
    ResultCode Transform(Bytes input, BCRYPT_AUTHENTICATED_CIPHER_MODE_INFO* modeInfo, MutableBytes iv, ULONG flags);
    void Conclude(ResultCode code);

    const Direction m_direction;
    const Chaining m_chaining;
    HeapBlock m_keyObject; // the key lives in it, so it is declared first and freed last
    OwnedCngKey m_key;
    OwnedCngProvider m_provider;
    ULONG m_blockLength = 0;
    bool m_ready = false;
    ResultCode m_lastError = kNoErrorRecorded;
};

// Padded, and the IV is no part of the output.
class CNGCBCEncrypt final : public CNGBase
{
public:
    CNGCBCEncrypt(const Buffer* input, Bytes key, const std::uint8_t* iv)
        : CNGBase(kEncrypt, Chaining::Cbc, input, key), m_iv(iv)
    {
    }

private:
    ResultCode Produce() override { return RunCbc(m_iv); }

    const std::uint8_t* m_iv;
};

class CNGCBCDecrypt final : public CNGBase
{
public:
    CNGCBCDecrypt(const Buffer* input, Bytes key, const std::uint8_t* iv)
        : CNGBase(kDecrypt, Chaining::Cbc, input, key), m_iv(iv)
    {
    }

private:
    ResultCode Produce() override { return RunCbc(m_iv); }

    const std::uint8_t* m_iv;
};

// A message is the tag, a fresh nonce and the ciphertext.
class CNGGCMEncrypt : public CNGBase
{
public:
    CNGGCMEncrypt(const Buffer* input, Bytes key) : CNGBase(kEncrypt, Chaining::Gcm, input, key) {}

private:
    ResultCode Produce() override;
    virtual Buffer MakeNonce();
};

// Refuses a message without ciphertext.
class CNGGCMDecrypt final : public CNGBase
{
public:
    CNGGCMDecrypt(const Buffer* input, Bytes key) : CNGBase(kDecrypt, Chaining::Gcm, input, key) {}

private:
    ResultCode Produce() override;
};

} // namespace SCE
