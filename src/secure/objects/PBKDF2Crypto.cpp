#include "src/secure/objects/PBKDF2Crypto.h"

namespace SCE {

ResultCode PBKDF2Crypto::Process(const std::uint8_t* input, std::uint32_t inputLength, std::uint8_t** output,
                                 std::uint32_t* outputLength, const char*)
{
    if (!input)
        return kNoPassword;
    return Operate(input, inputLength, output, outputLength,
                   [this](Buffer& data) { return Contained(kDigestFailed, [&] { return Derive(data); }); });
}

ResultCode PBKDF2Crypto::Derive(Buffer& data)
{
    if (m_salt && !*m_salt)
        return kOutOfMemory;
    m_provider = OpenProvider(BCRYPT_SHA256_ALGORITHM, BCRYPT_ALG_HANDLE_HMAC_FLAG);
    if (!m_provider)
        return kNoHashProvider;
    const auto keyLength = ReadLength(m_provider, BCRYPT_HASH_LENGTH);
    if (!keyLength)
        return kNoHashLength;

    const Crypto::ByteItem salt = Crypto::AsItem(m_salt ? m_salt->View() : Bytes());
    Buffer key(*keyLength);
    if (!key || m_iterations == 0 ||
        !NT_SUCCESS(BCryptDeriveKeyPBKDF2(m_provider.get(), data.Data(), data.Length(), salt.data, salt.length,
                                          m_iterations, key.Data(), *keyLength, 0)))
        return kDigestFailed;
    key.SetLength(*keyLength);
    data = std::move(key);
    return kSuccess;
}

void PBKDF2Crypto::SetBytes(std::uint32_t field, const std::uint8_t* bytes, std::uint32_t length)
{
    if (field == Field::kSalt && bytes && length != 0)
        m_salt.emplace(bytes, length);
}

void PBKDF2Crypto::SetWord(std::uint32_t field, std::uint32_t value, std::uint32_t)
{
    if (field == Field::kIterations)
        m_iterations = value;
}

} // namespace SCE
