#include "src/secure/SecureContentEngine.h"

#include "src/secure/Settings.h"
#include "src/secure/crypto/core/Memory.h"
#include "src/secure/objects/AESEncryption.h"
#include "src/secure/objects/CreateHash.h"
#include "src/secure/objects/PBKDF2Crypto.h"
#include "src/secure/objects/RFC1113Encode.h"
#include "src/secure/objects/RSAAESEncryption.h"
#include "src/secure/objects/RSAEncryption.h"

#include <algorithm>

namespace SCE {
namespace {

using namespace Crypto;
using ByteField = SecureProperty::ByteField;

template <class Object, auto... arguments>
SecureObject AnyVariant(std::int32_t)
{
    return MakeSecureObject<Object, arguments...>();
}

template <class Default, class Aes256, class Cng>
SecureObject ByVariant(std::int32_t variant)
{
    if (IsCngVariant(variant))
        return MakeSecureObject<Cng>();
    return variant == kVariantAes256 ? MakeSecureObject<Aes256>() : MakeSecureObject<Default>();
}

struct ObjectKind
{
    SecureObject (*make)(std::int32_t variant);
    bool takesMaterial = false;
};

constexpr ObjectKind kRsaKind = {AnyVariant<RSAEncryption>, true};
constexpr ObjectKind kAesKind = {ByVariant<AESEncryption, AES256Encryption, AES256CNGEncryption>, true};
constexpr ObjectKind kRsaAesKind = {ByVariant<RSAAESEncryption, RSAAES256Encryption, RSAAES256CNGEncryption>, true};
template <InfoAccessor digest>
constexpr ObjectKind kHashKind = {AnyVariant<CreateHash, digest>};

constexpr std::uint32_t kStampedSigned = FlagVersionSignature | FlagEncoded | FlagDigestBlock;
constexpr std::uint32_t kStampedSealed = kStampedSigned | FlagCipher;

struct Recipe
{
    std::uint32_t id;
    ObjectKind kind;
    std::uint32_t flags = 0;
    InfoAccessor rsaAlgorithm = nullptr;
};

constexpr Recipe kRecipes[] = {
    {Property::kStampedSignedPrivate, kRsaKind, kStampedSigned, InfoRsaPkcs1Private},
    {Property::kStampedSignedOaep, kRsaKind, kStampedSigned, InfoRsaOaepPublic},
    {Property::kStampedSealedOaep, kRsaKind, kStampedSealed, InfoRsaOaepPublic},
    {Property::kStampedSealedPrivate, kRsaKind, kStampedSealed, InfoRsaPkcs1Private},
    {Property::kRsaPrivateText, kRsaKind, FlagEncoded | FlagCipher, InfoRsaPkcs1Private},
    {Property::kStampedSignedAes, kAesKind, kStampedSigned},
    {Property::kStampedSealedAes, kAesKind, kStampedSealed},
    {Property::kStampedSignedDerivedAes, kAesKind, kStampedSigned | FlagDerivedKey},
    {Property::kStampedSealedDerivedAes, kAesKind, kStampedSealed | FlagDerivedKey},
    {Property::kStampedEnvelope, kRsaAesKind, kStampedSealed, InfoRsaOaepPublic},
    {Property::kPrintable, {AnyVariant<RFC1113Encode>}},
    {Property::kSha1, kHashKind<InfoSha1>},
    {Property::kMd5, kHashKind<InfoMd5>},
    {Property::kSha1Text, kHashKind<InfoSha1>, FlagEncoded},
    {Property::kMd5Text, kHashKind<InfoMd5>, FlagEncoded},
    {Property::kSha256, kHashKind<InfoSha256>},
    {Property::kSha256Text, kHashKind<InfoSha256>, FlagEncoded},
    {Property::kPbkdf2, {AnyVariant<PBKDF2Crypto>}},
    {Property::kAes, kAesKind, FlagCipher},
    {Property::kRsaOaep, kRsaKind, FlagCipher, InfoRsaOaepPublic},
    {Property::kRsaPublic, kRsaKind, FlagCipher, InfoRsaPkcs1Public},
    {Property::kPrivateEnvelope, kRsaAesKind, FlagKeyBlockWithoutIv | FlagEncoded | FlagDigestBlock | FlagCipher,
     InfoRsaPkcs1Private},
};

// What the caller gave is used whatever its bytes are, zeros too; a wiped field has lost its length as well.
bool IsPresent(const ByteField& field, std::uint32_t length)
{
    return field && length > 0;
}

bool Replace(ByteField& field, std::uint32_t& length, Bytes value)
{
    ByteField fresh(value.data() ? new (std::nothrow) std::uint8_t[value.size()] : nullptr);
    if (!fresh)
        return false;
    std::copy(value.begin(), value.end(), fresh.get());
    Wipe(field.get(), field ? length : 0);
    field = std::move(fresh);
    length = static_cast<std::uint32_t>(value.size());
    return true;
}

bool ApplyPrivateEnvelopeDefaults(SecureProperty& property)
{
    if (!Replace(property.iv, property.ivLength, Settings::kDefaultIv))
        return false;
    if (property.variant == kVariantAes256 || IsCngVariant(property.variant))
        return true;
    if (IsPresent(property.key, property.keyLength))
    {
        const Buffer key = Buffer::Fitted({property.key.get(), property.keyLength}, kAes192KeyLength, kKeyPadding);
        return Replace(property.key, property.keyLength, key.View());
    }
    property.key.reset();
    property.keyLength = kAes192KeyLength;
    return true;
}

} // namespace

ResultCode SecureContentEngine::Process(SecureProperty& property, const std::uint8_t* input, std::uint32_t inputLength,
                                        std::uint8_t** output, std::uint32_t* outputLength, const char* keyFile)
{
    const SecureObject object = CreateSecureObject(property);
    return object ? object->Process(input, inputLength, output, outputLength, keyFile) : kNoSuchObject;
}

SecureObject SecureContentEngine::CreateSecureObject(SecureProperty& property)
{
    const Recipe* recipe = std::find_if(std::begin(kRecipes), std::end(kRecipes),
                                        [&](const Recipe& row) { return row.id == property.id; });
    SecureObject object = recipe != std::end(kRecipes) ? recipe->kind.make(property.variant) : nullptr;
    if (!object)
        return nullptr;

    if (recipe->rsaAlgorithm)
        object->SetAlgorithm(Field::kRsaAlgorithm, recipe->rsaAlgorithm);
    if (recipe->flags != 0)
        object->SetWord(Field::kFlags, recipe->flags, 0);
    if (property.id == Property::kPrivateEnvelope && !ApplyPrivateEnvelopeDefaults(property))
        return nullptr;
    if (recipe->kind.takesMaterial)
        ConfigureSecureObject(*object, property);
    return object;
}

// The variant goes before the key, whose length it decides.
void SecureContentEngine::ConfigureSecureObject(ISecureObject& object, SecureProperty& property)
{
    const auto giveRsaKey = [&](std::uint32_t field, std::span<const ByteField> parts, std::uint32_t length) {
        if (!IsPresent(parts.front(), length))
            return;
        for (const ByteField& part : parts)
            object.SetBytes(field++, part.get(), length);
        object.SetWord(Field::kModulusBits, property.modulusBits, 0);
    };

    object.SetWord(Field::kIdAndVersion, property.id, property.version);
    if (IsCngVariant(property.variant))
        object.SetWord(Field::kVariant, static_cast<std::uint32_t>(property.variant), 0);
    if (property.keyLength != 0 && property.keyLength != kAes128KeyLength)
        object.SetWord(Field::kKeyLength, property.keyLength, 0);
    if (IsPresent(property.iv, property.ivLength))
        object.SetBytes(Field::kIv, property.iv.get(), property.ivLength);
    if (IsPresent(property.key, property.keyLength))
        object.SetBytes(Field::kKey, property.key.get(), property.keyLength);
    giveRsaKey(Field::kPrivatePieces, property.privateKeyPieces, property.privatePieceLength);
    giveRsaKey(Field::kPublicPieces, property.publicKeyPieces, property.publicPieceLength);
    giveRsaKey(Field::kEncodedKey, {&property.encodedKey, 1}, property.encodedKeyLength);
    property.Wipe();
}

} // namespace SCE
