/*
 * Converts RSA keys between their BER or DER encodings and the values a KeyObject records. On
 * import the outer envelope yields an algorithm and an inner encoding; the algorithm is checked, a
 * template decodes the inner part into slots, and the set function of kRsaPublicKeyType or
 * kRsaMultiPrimeKeyType records the result. Export runs the same templates the other way and hands
 * out a copy tracked by the key's holder. Those set functions copy the numbers, so the local
 * values and arrays here need to last just for the call.
 */
#include "src/secure/crypto/core/KitArray.h"
#include "src/secure/crypto/rsa/Encodings.h"
#include "src/secure/crypto/rsa/RsaKeys.h"

#include <algorithm>
#include <array>

// The keys of PKCS #1, inside the envelopes of X.509 and PKCS #8.
namespace Tessara::Crypto {
namespace {

constexpr std::uint16_t kTwoPrimeVersion = 0;
constexpr std::uint16_t kMultiPrimeVersion = 1;

constexpr std::uint8_t kAsnNullEncoding[] = {kAsnNull, 0};
constexpr ByteItem kRsaAlgorithm = AsItem(kRsaEncryptionOid);
constexpr ByteItem kRsaParameters = AsItem(kAsnNullEncoding);

constexpr AsnTemplateEntry Integer(std::uint32_t slot)
{
    return {kAsnInteger, AsnDecodeUnsigned, AsnEncodeUnsigned, slot};
}

constexpr AsnTemplateEntry kRsaPublicKey[] = {{kAsnSequence}, Integer(1), Integer(2), {kAsnEnd}};
constexpr AsnTemplateEntry kOtherPrimeInfo[] = {{kAsnSequence}, Integer(1), Integer(2), Integer(3), {kAsnEnd}};

// Slot 10 takes the content of the sequence of further primes, without its own tag and length.
// What remains is a plain run of OtherPrimeInfo encodings, which ReadOtherPrime takes apart and
// EncodeOtherPrimes builds by joining.
constexpr AsnTemplateEntry kRsaPrivateKey[] = {
    {kAsnSequence},
    {kAsnInteger, AsnDecodeSmall, AsnEncodeSmall, 1},
    Integer(2),
    Integer(3),
    Integer(4),
    Integer(5),
    Integer(6),
    Integer(7),
    Integer(8),
    Integer(9),
    {kAsnSequence | kAsnOptional, AsnDecodeContent, AsnEncodeContent, 10},
    {kAsnEnd},
    {kAsnEnd},
};

// The fields of kRsaPrivateKey. The other primes stay encoded; with null data they are absent.
struct PrivateKeyFields
{
    std::uint16_t version = kTwoPrimeVersion;
    RsaPrivateKey key;
    ByteItem otherPrimes;

    // The position in the array is the slot number in kRsaPrivateKey; position 0 stays null
    // because the fields start at 1. The pointers lead into this object, so it must outlive the
    // call that uses them.
    std::array<void*, 11> Slots()
    {
        return {nullptr,        &version,       &key.modulus,      &key.publicExponent, &key.privateExponent,
                &key.primes[0], &key.primes[1], &key.exponents[0], &key.exponents[1],   &key.coefficient,
                &otherPrimes};
    }
};

Status SetPublic(KeyObject& key, const void* info)
{
    if (!info)
        return kNullArgument;
    ByteItem algorithm;
    ByteItem encoding;
    KIT_TRY(DecodeSubjectPublicKeyInfo(&algorithm, nullptr, &encoding, static_cast<const ByteItem*>(info)));
    // Public keys may carry either of two identifiers, while SetPrivate accepts just the PKCS #1
    // one.
    if (!Equals(algorithm, kRsaEncryptionOid) && !Equals(algorithm, kX500RsaOid))
        return kWrongKeyInfo;

    RsaPublicKey value;
    void* const slots[] = {nullptr, &value.modulus, &value.publicExponent};
    KIT_TRY(DecodeItem(kRsaPublicKey, encoding, slots));
    return kRsaPublicKeyType.set(key, &value);
}

Status DerivePublic(const void** out, KeyObject& key, const KeyInfoType&)
{
    const RsaPublicKey* value = nullptr;
    KIT_TRY(GetKeyValue(key, kRsaPublicKeyType, value));

    OwnedItem encoding;
    OwnedItem envelope;
    const void* const slots[] = {nullptr, &value->modulus, &value->publicExponent};
    KIT_TRY(KitDerEncode(kRsaPublicKey, slots, &encoding));
    KIT_TRY(EncodeSubjectPublicKeyInfo(&envelope, &kRsaAlgorithm, &kRsaParameters, &encoding));
    return HandOutEncoding(key.holder, envelope, out);
}

// Takes one OtherPrimeInfo off the front of `rest`.
Status ReadOtherPrime(ByteItem& rest, ByteItem* prime, ByteItem* exponent, ByteItem* coefficient)
{
    std::uint32_t consumed = 0;
    void* const slots[] = {nullptr, prime, exponent, coefficient};
    KIT_TRY(DecodeItem(kOtherPrimeInfo, rest, slots, &consumed));
    // Moving on by the consumed length is what ends the counting loop in SetAllPrimes: 50 bytes
    // with a first entry of 24 leave 26 for the next call.
    rest = AsItem(AsBytes(rest).subspan(consumed));
    return kOk;
}

// Walks the other primes twice, first with null slots to count them, then to fill arrays of the
// right size. The first two primes share one coefficient, so a third prime stands at index 2 of
// primes and exponents but at index 1 of coefficients. Two further entries give a count of 4 and 3
// coefficients.
Status SetAllPrimes(KeyObject& key, const RsaPrivateKey& first, const ByteItem& otherPrimes)
{
    std::uint32_t count = 2;
    for (ByteItem rest = otherPrimes; rest.length != 0; ++count)
        KIT_TRY(ReadOtherPrime(rest, nullptr, nullptr, nullptr));

    KitArray<ByteItem> primes;
    KitArray<ByteItem> exponents;
    KitArray<ByteItem> coefficients;
    if (!primes.Reset(count) || !exponents.Reset(count) || !coefficients.Reset(count - 1))
        return kNoMemory;
    std::ranges::copy(first.primes, primes.begin());
    std::ranges::copy(first.exponents, exponents.begin());
    coefficients[0] = first.coefficient;

    ByteItem rest = otherPrimes;
    for (std::uint32_t i = 2; i < count; ++i)
        KIT_TRY(ReadOtherPrime(rest, &primes[i], &exponents[i], &coefficients[i - 1]));
    const RsaMultiPrimeKey value{first,         first.privateExponent, count,
                                 primes.data(), exponents.data(),      coefficients.data()};
    return kRsaMultiPrimeKeyType.set(key, &value);
}

Status SetPrivate(KeyObject& key, const void* info)
{
    if (!info)
        return kNullArgument;
    ByteItem algorithm;
    ByteItem encoding;
    KIT_TRY(DecodePrivateKeyInfo(&algorithm, nullptr, &encoding, static_cast<const ByteItem*>(info)));
    if (!Equals(algorithm, kRsaEncryptionOid))
        return kWrongKeyInfo;

    PrivateKeyFields fields;
    KIT_TRY(DecodeItem(kRsaPrivateKey, encoding, fields.Slots().data()));
    // The number of primes comes from the entries found, not from the version.
    return fields.version <= kMultiPrimeVersion ? SetAllPrimes(key, fields.key, fields.otherPrimes) : kBadData;
}

// Leaves `encodings` without data for a key of two primes.
Status EncodeOtherPrimes(const RsaMultiPrimeKey& value, SecureBuffer& encodings)
{
    for (std::uint32_t i = 2; i < value.primeCount; ++i)
    {
        OwnedItem next;
        const void* const slots[] = {nullptr, &value.primes[i], &value.exponents[i], &value.coefficients[i - 1]};
        KIT_TRY(KitDerEncode(kOtherPrimeInfo, slots, &next));

        SecureBuffer joined;
        if (!joined.Reset(encodings.size() + next.length))
            return kNoMemory;
        // The older entries stay in front, since the reader assigns primes by position: 24 bytes
        // joined with an entry of 26 give 50.
        std::ranges::copy(AsBytes(next), std::ranges::copy(encodings, joined.begin()).out);
        encodings = std::move(joined);
    }
    return kOk;
}

Status DerivePrivate(const void** out, KeyObject& key, const KeyInfoType&)
{
    const RsaMultiPrimeKey* value = nullptr;
    SecureBuffer otherPrimes;
    KIT_TRY(GetKeyValue(key, kRsaMultiPrimeKeyType, value));
    KIT_TRY(EncodeOtherPrimes(*value, otherPrimes));

    OwnedItem encoding;
    OwnedItem envelope;
    // Two primes give version 0 and no data for the optional sequence, which is then left out;
    // three give version 1 and one entry. The fields are views into the recorded key and
    // otherPrimes, which must both last until the encoding is done.
    PrivateKeyFields fields{value->primeCount > 2 ? kMultiPrimeVersion : kTwoPrimeVersion, WithFirstTwoPrimes(*value),
                            AsItem(otherPrimes)};
    KIT_TRY(KitDerEncode(kRsaPrivateKey, fields.Slots().data(), &encoding));
    KIT_TRY(EncodePrivateKeyInfo(&envelope, &kRsaAlgorithm, &kRsaParameters, &encoding));
    return HandOutEncoding(key.holder, envelope, out);
}

constexpr KeyInfoType kPublicBerType(SetPublic, DerivePublic);
constexpr KeyInfoType kPrivateBerType(SetPrivate, DerivePrivate);

} // namespace

InfoKind KeyInfoRsaPublicBer(const InfoType** type)
{
    return Describe(type, kPublicBerType);
}

InfoKind KeyInfoRsaPrivateBer(const InfoType** type)
{
    return Describe(type, kPrivateBerType);
}

} // namespace Tessara::Crypto
