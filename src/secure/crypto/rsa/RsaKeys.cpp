/*
 * Records RSA keys in a KeyObject and derives the other forms of a key on request. A public key is
 * kept as given, while a private key of two primes is first widened to the multi-prime form, so
 * that one record serves both. From that record come the public key, the two-prime form and a
 * blinded form with a stored pair of factors. Numbers are copied into the key's holder without
 * leading zeros, so the caller's memory is not needed after a set.
 */
#include "src/secure/crypto/rsa/RsaKeys.h"

#include "src/secure/crypto/rsa/Blinding.h"

#include <algorithm>

namespace Tessara::Crypto {
namespace {

// Points the item at a tracked copy of its number.
Status KeepNumber(InfoHolder& holder, ByteItem& item)
{
    if (!item.data && item.length != 0)
        return kNullArgument;
    // The length without zeros matters later, as the modulus length becomes the cipher's block
    // size: 129 bytes that start with one zero are kept as 128.
    return holder.CopyItem(item, WithoutLeadingZeros(AsBytes(item)));
}

Status KeepNumbers(InfoHolder& holder, const ByteItem*& items, std::uint32_t count)
{
    ByteItem* const copies = holder.Allocate<ByteItem>(count);
    if (!copies)
        return kNoMemory;
    // The exchange points the key at the new array and yields the caller's, whose items are copied
    // first as views. The loop then gives each one its own copy of the number.
    std::copy_n(std::exchange(items, copies), count, copies);
    for (ByteItem& copy : std::span(copies, count))
        KIT_TRY(KeepNumber(holder, copy));
    return kOk;
}

Status SetPublic(KeyObject& key, const void* info)
{
    if (!info)
        return kNullArgument;
    auto value = *static_cast<const RsaPublicKey*>(info);
    KIT_TRY(KeepNumber(key.holder, value.modulus));
    KIT_TRY(KeepNumber(key.holder, value.publicExponent));
    KIT_TRY(key.holder.RecordCopy(kRsaPublicKeyType, value));
    key.tag |= KeyObject::kRsaPublicBits;
    return kOk;
}

// Hands out the public base of the recorded private key itself, not a copy, so the pointer lasts
// no longer than the record.
Status DerivePublic(const void** out, KeyObject& key, const KeyInfoType&)
{
    const RsaMultiPrimeKey* value = nullptr;
    KIT_TRY(GetKeyValue(key, kRsaMultiPrimeKeyType, value));
    *out = static_cast<const RsaPublicKey*>(value);
    return kOk;
}

Status SetMultiPrime(KeyObject& key, const void* info)
{
    if (!info)
        return kNullArgument;
    auto value = *static_cast<const RsaMultiPrimeKey*>(info);
    // Fewer than two primes would leave no coefficient, and with a count of 0 the count less one
    // would wrap round.
    if (value.primeCount < 2)
        return kMalformedInfo;

    for (ByteItem* number : {&value.modulus, &value.publicExponent, &value.privateExponent})
        KIT_TRY(KeepNumber(key.holder, *number));
    KIT_TRY(KeepNumbers(key.holder, value.primes, value.primeCount));
    KIT_TRY(KeepNumbers(key.holder, value.exponents, value.primeCount));
    KIT_TRY(KeepNumbers(key.holder, value.coefficients, value.primeCount - 1));
    return key.holder.RecordCopy(kRsaMultiPrimeKeyType, value);
}

Status SetTwoPrime(KeyObject& key, const void* info)
{
    if (!info)
        return kNullArgument;
    const auto& given = *static_cast<const RsaPrivateKey*>(info);
    // Borrows the caller's arrays for the length of the call; SetMultiPrime makes the copies.
    const RsaMultiPrimeKey value{given, given.privateExponent, 2, given.primes, given.exponents, &given.coefficient};
    return SetMultiPrime(key, &value);
}

Status DeriveTwoPrime(const void** out, KeyObject& key, const KeyInfoType&)
{
    const RsaMultiPrimeKey* value = nullptr;
    KIT_TRY(GetKeyValue(key, kRsaMultiPrimeKeyType, value));
    // The two-prime form has no room for a third prime, so such a key is refused rather than cut
    // short.
    return value->primeCount == 2 ? key.holder.HandOutCopy(WithFirstTwoPrimes(*value), out) : kNotAvailable;
}

BigStatus MakeStoredPair(const RsaMultiPrimeKey& value, BlindingPair& pair)
{
    RsaPrivateNumbers numbers;
    KIT_TRY(numbers.Load(value));
    return MakeBlindingPair(numbers, {}, pair, nullptr);
}

Status KeepFactor(InfoHolder& holder, const BigNum& factor, std::uint32_t length, ByteItem& item)
{
    auto* const bytes = holder.Allocate<std::uint8_t>(length);
    if (!bytes)
        return kNoMemory;
    item.data = bytes;
    // The factor is written at the full length of the modulus, and the same call sets the item's
    // length. A failure here is reported as kNotAvailable.
    return BigNumToFixedBytes(factor, length, item.length, {bytes, length}) == BigStatus::Ok ? kOk : kNotAvailable;
}

Status DeriveBlinded(const void** out, KeyObject& key, const KeyInfoType&)
{
    const RsaMultiPrimeKey* value = nullptr;
    KIT_TRY(GetKeyValue(key, kRsaMultiPrimeKeyType, value));
    BlindingPair pair;
    if (MakeStoredPair(*value, pair) != BigStatus::Ok)
        return kNotAvailable;

    RsaBlindedKey blinded{*value};
    KIT_TRY(KeepFactor(key.holder, pair.blinding, value->modulus.length, blinded.blinding));
    KIT_TRY(KeepFactor(key.holder, pair.unblinding, value->modulus.length, blinded.unblinding));
    return key.holder.HandOutCopy(blinded, out);
}

constexpr KeyInfoType kRsaTwoPrimeKeyType(SetTwoPrime, DeriveTwoPrime);

} // namespace

constinit const KeyInfoType kRsaPublicKeyType(SetPublic, DerivePublic);
// The private forms are derived from this value, so it must have been set and cannot be derived in
// turn. The blinded form below is the opposite: it can be derived but not set.
constinit const KeyInfoType kRsaMultiPrimeKeyType(SetMultiPrime, [](const void**, KeyObject&, const KeyInfoType&) {
    return kNotAvailable;
});
constinit const KeyInfoType kRsaBlindedKeyType([](KeyObject&, const void*) { return kNotAvailable; }, DeriveBlinded);

// The result shares its numbers with the key and drops further primes without notice. Callers have
// to check primeCount, as DeriveTwoPrime does, or carry the rest separately, as DerivePrivate in
// KeyEncodings.cpp does.
RsaPrivateKey WithFirstTwoPrimes(const RsaMultiPrimeKey& key)
{
    return {key,
            key.privateExponent,
            {key.primes[0], key.primes[1]},
            {key.exponents[0], key.exponents[1]},
            key.coefficients[0]};
}

InfoKind KeyInfoRsaPublic(const InfoType** type)
{
    return Describe(type, kRsaPublicKeyType);
}

InfoKind KeyInfoRsaPrivate(const InfoType** type)
{
    return Describe(type, kRsaTwoPrimeKeyType);
}

InfoKind KeyInfoRsaMultiPrimePrivate(const InfoType** type)
{
    return Describe(type, kRsaMultiPrimeKeyType);
}

InfoKind KeyInfoRsaBlindedPrivate(const InfoType** type)
{
    return Describe(type, kRsaBlindedKeyType);
}

} // namespace Tessara::Crypto
