#include "src/secure/crypto/core/Objects.h"

// The Init, Update and Final entry points: they check the objects and pass the call to the handler.
namespace Tessara::Crypto {
namespace {

template <class Handler>
constexpr bool kIsRandom = Handler::kFamily == AlgorithmHandler::Family::Random;

// `argumentStatus` is the verdict on the call's key or generator, which ranks after the object and before the handler.
template <class Handler>
Status CheckHandler(const AlgorithmObject* object, Status argumentStatus)
{
    if (!IsValid(object))
        return kIsRandom<Handler> ? kInvalidRandom : kInvalidAlgorithm;
    if (argumentStatus != kOk)
        return argumentStatus;
    if (!object->handler)
        return kInfoNotSet;
    return object->handler->family == Handler::kFamily ? kOk : kWrongKind;
}

template <class Handler, class Init>
Status Initialise(AlgorithmObject* object, const KeyObject* key, Init init)
{
    if (const Status status = CheckHandler<Handler>(object, !key || IsValid(key) ? kOk : kInvalidKey))
        return status;
    const Status status = init(static_cast<Handler&>(*object->handler));
    object->initialised = status == kOk;
    if (!object->initialised)
        object->tag &= ~AlgorithmObject::kFastDigestBits;
    return status;
}

template <class Handler, class Step>
Status Run(AlgorithmObject* object, const AlgorithmObject* random, Step step)
{
    if (const Status status = CheckHandler<Handler>(object, !random || IsValid(random) ? kOk : kInvalidRandom))
        return status;
    if (!object->initialised)
        return kIsRandom<Handler> ? kRandomNotInitialised : kNotInitialised;
    return step(static_cast<Handler&>(*object->handler));
}

Status InitialiseCipher(AlgorithmObject* object, Direction direction, KeyObject* key, MethodList methods,
                        const CancelHook* cancel)
{
    return Initialise<CipherHandler>(object, key,
                                     [&](auto& cipher) { return cipher.Init(direction, key, methods, cancel); });
}

} // namespace

Status KitDigestInit(AlgorithmObject* object, KeyObject* key, MethodList methods, const CancelHook* cancel)
{
    const Status status =
        Initialise<DigestHandler>(object, key, [&](auto& digest) { return digest.Init(key, methods, cancel); });
    if (status == kOk && !key)
        object->tag |= AlgorithmObject::kFastDigestBits;
    return status;
}

Status KitDigestUpdate(AlgorithmObject* object, const std::uint8_t* data, std::uint32_t length, const CancelHook*)
{
    const auto update = [&](DigestHandler& digest) {
        digest.Context().Update({data, length});
        return kOk;
    };
    if (object && object->self == object && (object->tag & AlgorithmObject::kFastDigestBits))
        return data || length == 0 ? update(static_cast<DigestHandler&>(*object->handler)) : kNullArgument;
    return Run<DigestHandler>(object, nullptr, [&](auto& digest) { return data ? update(digest) : kNullArgument; });
}

Status KitDigestFinal(AlgorithmObject* object, std::uint8_t* out, std::uint32_t* outLen, std::uint32_t maxOut,
                      const CancelHook*)
{
    return Run<DigestHandler>(object, nullptr, [&](auto& digest) {
        return KitMapMethodStatus(digest.Context().Final({out, outLen, maxOut}));
    });
}

Status KitEncryptInit(AlgorithmObject* object, KeyObject* key, MethodList methods, const CancelHook* cancel)
{
    return InitialiseCipher(object, Direction::Encrypt, key, methods, cancel);
}

Status KitEncryptUpdate(AlgorithmObject* object, std::uint8_t* out, std::uint32_t* outLen, std::uint32_t maxOut,
                        const std::uint8_t* in, std::uint32_t inLen, AlgorithmObject* random, const CancelHook* cancel)
{
    const CipherCall call{{out, outLen, maxOut}, random, cancel};
    return Run<CipherHandler>(object, random, [&](auto& cipher) { return cipher.EncryptUpdate(call, {in, inLen}); });
}

Status KitEncryptFinal(AlgorithmObject* object, std::uint8_t* out, std::uint32_t* outLen, std::uint32_t maxOut,
                       AlgorithmObject* random, const CancelHook* cancel)
{
    const CipherCall call{{out, outLen, maxOut}, random, cancel};
    return Run<CipherHandler>(object, random, [&](auto& cipher) { return cipher.EncryptFinal(call); });
}

Status KitDecryptInit(AlgorithmObject* object, KeyObject* key, MethodList methods, const CancelHook* cancel)
{
    return InitialiseCipher(object, Direction::Decrypt, key, methods, cancel);
}

Status KitDecryptUpdate(AlgorithmObject* object, std::uint8_t* out, std::uint32_t* outLen, std::uint32_t maxOut,
                        const std::uint8_t* in, std::uint32_t inLen, AlgorithmObject* random, const CancelHook* cancel)
{
    const CipherCall call{{out, outLen, maxOut}, random, cancel};
    return Run<CipherHandler>(object, random, [&](auto& cipher) { return cipher.DecryptUpdate(call, {in, inLen}); });
}

Status KitDecryptFinal(AlgorithmObject* object, std::uint8_t* out, std::uint32_t* outLen, std::uint32_t maxOut,
                       AlgorithmObject* random, const CancelHook* cancel)
{
    const CipherCall call{{out, outLen, maxOut}, random, cancel};
    return Run<CipherHandler>(object, random, [&](auto& cipher) { return cipher.DecryptFinal(call); });
}

Status KitEncodeInit(AlgorithmObject* object)
{
    return Initialise<EncodingHandler>(object, nullptr, [](auto& encoding) { return encoding.Init(); });
}

Status KitEncodeUpdate(AlgorithmObject* object, std::uint8_t* out, std::uint32_t* outLen, std::uint32_t maxOut,
                       const std::uint8_t* in, std::uint32_t inLen)
{
    return Run<EncodingHandler>(object, nullptr, [&](auto& encoding) {
        return encoding.EncodeUpdate({out, outLen, maxOut}, {in, inLen});
    });
}

Status KitEncodeFinal(AlgorithmObject* object, std::uint8_t* out, std::uint32_t* outLen, std::uint32_t maxOut)
{
    return Run<EncodingHandler>(object, nullptr, [&](auto& encoding) {
        return encoding.EncodeFinal({out, outLen, maxOut});
    });
}

Status KitDecodeInit(AlgorithmObject* object)
{
    return KitEncodeInit(object);
}

Status KitDecodeUpdate(AlgorithmObject* object, std::uint8_t* out, std::uint32_t* outLen, std::uint32_t maxOut,
                       const std::uint8_t* in, std::uint32_t inLen)
{
    return Run<EncodingHandler>(object, nullptr, [&](auto& encoding) {
        return encoding.DecodeUpdate({out, outLen, maxOut}, {in, inLen});
    });
}

Status KitDecodeFinal(AlgorithmObject* object, std::uint8_t* out, std::uint32_t* outLen, std::uint32_t maxOut)
{
    return Run<EncodingHandler>(object, nullptr, [&](auto& encoding) {
        return encoding.DecodeFinal({out, outLen, maxOut});
    });
}

Status KitRandomInit(AlgorithmObject* object, MethodList methods, const CancelHook* cancel)
{
    return Initialise<RandomHandler>(object, nullptr,
                                     [&](auto& random) { return random.Init(nullptr, methods, cancel); });
}

Status KitRandomUpdate(AlgorithmObject* object, const std::uint8_t* seed, std::uint32_t seedLength, const CancelHook*)
{
    return Run<RandomHandler>(object, nullptr, [&](auto& random) {
        random.Context().Seed({seed, seedLength});
        return kOk;
    });
}

Status KitRandomGenerate(AlgorithmObject* object, std::uint8_t* out, std::uint32_t length, const CancelHook*)
{
    return Run<RandomHandler>(object, nullptr, [&](auto& random) {
        return KitMapMethodStatus(random.Context().Generate({out, length}));
    });
}

} // namespace Tessara::Crypto
