#include "src/secure/objects/EncryptBase.h"

#include "src/secure/Settings.h"
#include "src/secure/adapters/CngAdapters.h"
#include "src/secure/adapters/ToolkitAdapters.h"
#include "src/secure/wrappers/Digest.h"
#include "src/secure/wrappers/Printable.h"
#include "src/secure/wrappers/SecureVersionSignature.h"

namespace SCE {
namespace {

using namespace Crypto;

constexpr std::uint32_t kDefaultModulusBits = 1024;
constexpr std::uint8_t kIvPadding = 0xBB;

ResultCode RunEncryptor(const CipherSetup& setup, Buffer& data)
{
    Adapter encryptor;
    SCE_TRY(MakeEncryptor(setup, &data, encryptor));
    if (!encryptor)
        return kEncryptionFailed;
    Buffer ciphertext = encryptor->ProcessCurrent();
    const ResultCode error = encryptor->LastError();
    return Advance(data, std::move(ciphertext), error == kNoErrorRecorded ? kEncryptionFailed : error);
}

// The caller learns that decryption failed, never why.
ResultCode RunDecryptor(const CipherSetup& setup, Buffer& data)
{
    Adapter decryptor;
    MakeDecryptor(setup, &data, decryptor);
    return Advance(data, decryptor ? decryptor->ProcessCurrent() : Buffer(), kDecryptionFailed);
}

} // namespace

EncryptBase::EncryptBase(Mode aes256Mode)
    : m_mode(aes256Mode), m_digestAlgorithm(InfoSha256), m_keyLength(kAes256KeyLength)
{
    if (aes256Mode == Mode::Toolkit)
        m_cipherAlgorithm = InfoAes256CbcPad;
}

// Configuration

void EncryptBase::SetAlgorithm(std::uint32_t selector, InfoAccessor type)
{
    if (selector == Field::kDigestAlgorithm)
        m_digestAlgorithm = type;
    else if (selector == Field::kCipherAlgorithm)
        m_cipherAlgorithm = type;
    else if (selector == Field::kRsaAlgorithm)
        m_rsaAlgorithm = type;
}

void EncryptBase::SetWord(std::uint32_t field, std::uint32_t value, std::uint32_t second)
{
    switch (field)
    {
    case Field::kIdAndVersion:
        m_propertyId = value;
        m_version = second;
        break;
    case Field::kFlags:
        m_flags |= value;
        break;
    case Field::kVariant:
        if (const auto variant = static_cast<std::int32_t>(value); IsCngVariant(variant))
        {
            m_mode = Mode::Cng;
            m_chaining = variant == kVariantCngGcm ? Chaining::Gcm : Chaining::Cbc;
        }
        break;
    case Field::kKeyLength:
        m_keyLength = value;
        break;
    case Field::kModulusBits:
        m_modulusBits = value;
        break;
    }
}

void EncryptBase::SetBytes(std::uint32_t field, const std::uint8_t* bytes, std::uint32_t length)
{
    if (!bytes || (field == Field::kEncodedKey && length == 0))
        return;
    const Bytes given(bytes, length);
    if (field == Field::kIv)
    {
        m_iv = Buffer::Fitted(given, kAesBlockLength, kIvPadding);
        m_lostConfiguration |= !m_iv;
    }
    else if (field == Field::kKey)
    {
        m_symmetricKey = Key(KeyInfoRaw, Has(FlagDerivedKey) ? DeriveKey(given) : FitKey(given));
        m_keyLength = m_symmetricKey.Length();
        m_lostConfiguration |= !m_symmetricKey;
    }
    else if (Buffer* source = m_rsaKeySources.Find(field))
    {
        *source = Buffer(given);
        m_lostConfiguration |= !*source;
    }
}

bool EncryptBase::Uses256BitKey() const
{
    return m_cipherAlgorithm == InfoAes256CbcPad || m_chaining != Chaining::None;
}

Buffer EncryptBase::DeriveKey(Bytes given) const
{
    const Buffer salted = Buffer::Joined({given, Settings::kDerivationSalt});
    if (Uses256BitKey())
        return Digest(InfoSha256).DigestOf(salted);
    const Buffer digest = Digest(InfoSha1).DigestOf(salted);
    return digest ? Buffer::Joined({digest.View(), Settings::kDerivationFiller}) : Buffer();
}

Buffer EncryptBase::FitKey(Bytes given) const
{
    std::uint32_t length = kAes256KeyLength;
    if (!Uses256BitKey() && given.size() <= kAes192KeyLength)
        length = given.size() <= kAes128KeyLength ? kAes128KeyLength : kAes192KeyLength;
    return Buffer::Fitted(given, length, kKeyPadding);
}

// Lengths

std::uint32_t EncryptBase::DigestLength() const
{
    return Digest::LengthOf(m_digestAlgorithm);
}

std::uint32_t EncryptBase::KeyLength() const
{
    return m_mode == Mode::Cng ? CNGBase::KeyLength() : m_keyLength;
}

std::uint32_t EncryptBase::RsaBlockLength() const
{
    return (m_modulusBits != 0 ? m_modulusBits : kDefaultModulusBits) / 8;
}

std::uint32_t EncryptBase::SymmetricLength(std::uint32_t plainLength) const
{
    if (m_chaining == Chaining::Gcm)
        return kGcmTagLength + kGcmNonceLength + plainLength;
    return (plainLength / kAesBlockLength + 1) * kAesBlockLength;
}

// The ciphers

ResultCode EncryptBase::ProvideIvAndKey()
{
    if (!m_iv)
        m_iv = randgen().Generate(kAesBlockLength);
    if (m_iv && !m_symmetricKey && KeyLength() != 0)
        m_symmetricKey = Key(KeyInfoRaw, randgen().Generate(KeyLength()));
    return m_iv && m_symmetricKey ? kSuccess : kKeyUnavailable;
}

CipherSetup EncryptBase::SymmetricSetup() const
{
    return {m_symmetricKey, m_cipherAlgorithm, m_iv.Data(), m_mode, m_chaining};
}

ResultCode EncryptBase::EncryptSymmetric(Buffer& data)
{
    SCE_TRY(ProvideIvAndKey());
    SCE_TRY(RunEncryptor(SymmetricSetup(), data));
    return EncodePart(data);
}

ResultCode EncryptBase::DecryptSymmetric(Buffer& data)
{
    SCE_TRY(DecodePart(data));
    SCE_TRY(ProvideIvAndKey());
    return RunDecryptor(SymmetricSetup(), data);
}

ResultCode EncryptBase::ProvideRsaKey(const char* keyFile)
{
    if (!m_rsaKey)
        m_rsaKey = m_rsaKeySources.Load(m_rsaAlgorithm, keyFile);
    return m_rsaKey ? kSuccess : kKeyUnavailable;
}

ResultCode EncryptBase::EncryptRsa(Buffer& data, const char* keyFile)
{
    if (data.View().size() + RsaOverhead(m_rsaAlgorithm) > RsaBlockLength())
        return kInputTooLong;
    SCE_TRY(ProvideRsaKey(keyFile));
    SCE_TRY(RunEncryptor({m_rsaKey, m_rsaAlgorithm}, data));
    return EncodePart(data);
}

ResultCode EncryptBase::DecryptRsa(Buffer& data, const char* keyFile)
{
    SCE_TRY(ProvideRsaKey(keyFile));
    SCE_TRY(DecodePart(data));
    return RunDecryptor({m_rsaKey, m_rsaAlgorithm}, data);
}

// The message

ResultCode EncryptBase::Process(const std::uint8_t* input, std::uint32_t inputLength, std::uint8_t** output,
                                std::uint32_t* outputLength, const char* keyFile)
{
    return Operate(input, inputLength, output, outputLength,
                   [&](Buffer& data) { return m_lostConfiguration ? kOutOfMemory : Seal(data, keyFile); });
}

ResultCode EncryptBase::Inverse(const std::uint8_t* input, std::uint32_t inputLength, std::uint8_t** output,
                                std::uint32_t* outputLength, const char* keyFile)
{
    return Operate(input, inputLength, output, outputLength,
                   [&](Buffer& data) { return m_lostConfiguration ? kOutOfMemory : Open(data, keyFile); });
}

// The data is encrypted before the digest, whose block may have to carry a key that is only drawn then.
ResultCode EncryptBase::Seal(Buffer& data, const char* keyFile)
{
    Buffer block = Has(FlagDigestBlock) ? Digest(m_digestAlgorithm).DigestOf(data) : Buffer();
    if (Has(FlagCipher))
        SCE_TRY(EncryptData(data, keyFile));
    if (Has(FlagDigestBlock))
        SCE_TRY(block ? SealDigest(block, keyFile) : kDigestFailed);
    if (!Has(FlagCipher))
        SCE_TRY(EncodePart(data));
    if (Has(FlagDigestBlock))
        SCE_TRY(Advance(data, block.Concat(data), kJoinFailed));
    return Has(FlagVersionSignature) ? PrependSignature(data) : kSuccess;
}

ResultCode EncryptBase::Open(Buffer& data, const char* keyFile)
{
    if (Has(FlagVersionSignature))
        SCE_TRY(CheckSignature(data));
    Buffer carried;
    if (Has(FlagDigestBlock))
    {
        SCE_TRY(TakePart(data, DigestBlockLength(), carried));
        SCE_TRY(OpenDigest(carried, keyFile));
    }
    SCE_TRY(Has(FlagCipher) ? DecryptData(data, keyFile) : DecodePart(data));
    if (!Has(FlagDigestBlock))
        return kSuccess;

    const Buffer actual = Digest(m_digestAlgorithm).DigestOf(data);
    if (!actual)
        return kDigestFailed;
    return actual.Equals(carried) ? kSuccess : kDigestMismatch;
}

ResultCode EncryptBase::PrependSignature(Buffer& data) const
{
    const SecureVersionSignature signature = {static_cast<std::uint16_t>(m_version), m_propertyId};
    Buffer record;
    SCE_TRY(signature.Serialize(record));
    SCE_TRY(EncodePart(record));
    return Advance(data, record.Concat(data), kJoinFailed);
}

ResultCode EncryptBase::CheckSignature(Buffer& data) const
{
    const SecureVersionSignature expected = {static_cast<std::uint16_t>(m_version), m_propertyId};
    Buffer record;
    SCE_TRY(TakePart(data, SecureVersionSignature::kLength, record));
    const bool matches = DecodePart(record) == kSuccess && SecureVersionSignature::Parse(record.View()) == expected;
    return matches ? kSuccess : kSignatureMismatch;
}

// Takes a part off the front of the data. Something must follow it.
ResultCode EncryptBase::TakePart(Buffer& data, std::uint32_t byteLength, Buffer& part) const
{
    const std::uint32_t length = Has(FlagEncoded) ? EncodedLength(byteLength) : byteLength;
    if (data.Length() <= length)
        return kInputTooShort;
    Buffer rest;
    part = data.Split(length, rest);
    return part ? Advance(data, std::move(rest), kSplitFailed) : kSplitFailed;
}

ResultCode EncryptBase::EncodePart(Buffer& data) const
{
    return Has(FlagEncoded) ? Advance(data, Encode(data).Result(), kEncodingFailed) : kSuccess;
}

ResultCode EncryptBase::DecodePart(Buffer& data) const
{
    return Has(FlagEncoded) ? Advance(data, Decode::Run(data), kDecodingFailed) : kSuccess;
}

} // namespace SCE
