/*
 * Defines the RSA algorithm types: raw, PKCS #1 and OAEP, the latter two with a public and a
 * private side, and an encoded form of OAEP. Each type's class says how its info is recorded,
 * which handler is made and whether info can be derived. Padded handlers join a padding with the
 * raw type that does the arithmetic. The encoded OAEP form has no record of its own but works
 * through that of kOaepPrivateType.
 */
#include "src/secure/crypto/rsa/Encodings.h"
#include "src/secure/crypto/rsa/OaepParameters.h"
#include "src/secure/crypto/rsa/Pkcs1Padding.h"
#include "src/secure/crypto/rsa/RsaMethods.h"

namespace Tessara::Crypto {
namespace {

using Class = AlgorithmInfoType::Class;

std::unique_ptr<AlgorithmHandler> MakeRawHandler(const AlgorithmInfoType& type, AlgorithmObject&)
{
    return std::make_unique<PlainCipherHandler>(type, nullptr);
}

template <const AlgorithmInfoType& rawType, const BlockPadding& padding>
std::unique_ptr<AlgorithmHandler> MakePaddedHandler(const AlgorithmInfoType& type, AlgorithmObject& object)
{
    // Looks up what the class recorded for this type, so the info has to be added before the
    // handler is made. For OAEP it is the OaepRecord that the padding casts its parameters to.
    return std::make_unique<BlockBufferedHandler>(rawType, padding, *object.holder.Find(type));
}

Status AddOaepInfo(const AlgorithmInfoType& type, AlgorithmObject& object, const void* info)
{
    // Null info stands for the defaults and still leaves a record, which the OAEP paddings need.
    return RecordOaepParameters(object.holder, type,
                                info ? *static_cast<const OaepParameters*>(info) : OaepParameters{});
}

constexpr Class kRawClass{RecordNoInfo, MakeRawHandler, CannotDerive};
constexpr Class kPkcs1PublicClass{RecordNoInfo, MakePaddedHandler<kRsaRawPublicType, kPkcs1PublicPadding>,
                                  CannotDerive};
constexpr Class kPkcs1PrivateClass{RecordNoInfo, MakePaddedHandler<kRsaRawPrivateType, kPkcs1PrivatePadding>,
                                   CannotDerive};
constexpr Class kOaepPublicClass{AddOaepInfo, MakePaddedHandler<kRsaRawPublicType, kOaepPublicPadding>, CannotDerive};
constexpr Class kOaepPrivateClass{AddOaepInfo, MakePaddedHandler<kRsaRawPrivateType, kOaepPrivatePadding>,
                                  CannotDerive};

constexpr AlgorithmInfoType kPkcs1PublicType(kPkcs1PublicClass);
constexpr AlgorithmInfoType kPkcs1PrivateType(kPkcs1PrivateClass);
constexpr AlgorithmInfoType kOaepPublicType(kOaepPublicClass);
constexpr AlgorithmInfoType kOaepPrivateType(kOaepPrivateClass);

// An object that is given the encoded form is from then on one of kOaepPrivateType.
Status AddOaepBerInfo(const AlgorithmInfoType&, AlgorithmObject& object, const void* info)
{
    // Unlike AddOaepInfo, this has no default for null, as there is no encoding to read.
    if (!info)
        return kMalformedInfo;
    OaepParameters parameters;
    KIT_TRY(DecodeOaepParameters(*static_cast<const ByteItem*>(info), parameters));
    // The decoded parameters point into the caller's encoding. Recording replaces the identifiers
    // with names and copies the label, so nothing refers to that encoding afterwards.
    return RecordOaepParameters(object.holder, kOaepPrivateType, parameters);
}

std::unique_ptr<AlgorithmHandler> MakeOaepBerHandler(const AlgorithmInfoType&, AlgorithmObject& object)
{
    // The record was stored under kOaepPrivateType, so the handler must be made for that type and
    // not for the encoded one.
    return kOaepPrivateClass.makeHandler(kOaepPrivateType, object);
}

Status DeriveOaepBer(const AlgorithmInfoType&, const void** out, AlgorithmObject& object)
{
    // Either side's record will do, as both are an OaepRecord; the private one is taken if both
    // are there.
    auto record = object.holder.Find(kOaepPrivateType);
    if (!record)
        record = object.holder.Find(kOaepPublicType);
    if (!record)
        return kWrongAlgorithmInfo;

    OwnedItem encoding;
    KIT_TRY(EncodeOaepParameters(*static_cast<const OaepRecord*>(*record), encoding));
    return HandOutEncoding(object.holder, encoding, out);
}

constexpr Class kOaepBerClass{AddOaepBerInfo, MakeOaepBerHandler, DeriveOaepBer};
constexpr AlgorithmInfoType kOaepBerType(kOaepBerClass);

} // namespace

// Both share one class but remain separate objects, since the padded handlers name the public or
// the private arithmetic by the type they pass on.
constinit const AlgorithmInfoType kRsaRawPublicType(kRawClass);
constinit const AlgorithmInfoType kRsaRawPrivateType(kRawClass);

InfoKind InfoRsaPkcs1Public(const InfoType** type)
{
    return Describe(type, kPkcs1PublicType);
}

InfoKind InfoRsaPkcs1Private(const InfoType** type)
{
    return Describe(type, kPkcs1PrivateType);
}

InfoKind InfoRsaOaepPublic(const InfoType** type)
{
    return Describe(type, kOaepPublicType);
}

InfoKind InfoRsaOaepPrivate(const InfoType** type)
{
    return Describe(type, kOaepPrivateType);
}

InfoKind InfoRsaOaepBer(const InfoType** type)
{
    return Describe(type, kOaepBerType);
}

InfoKind InfoRsaRawPublic(const InfoType** type)
{
    return Describe(type, kRsaRawPublicType);
}

InfoKind InfoRsaRawPrivate(const InfoType** type)
{
    return Describe(type, kRsaRawPrivateType);
}

} // namespace Tessara::Crypto
