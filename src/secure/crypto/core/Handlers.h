#pragma once

#include "src/secure/crypto/core/Methods.h"

// A handler is an algorithm object's implementation. The entry points have checked the object, the handler's family
// and, for Update and Final, that the last Init succeeded.
namespace Tessara::Crypto {

class AlgorithmHandler : public KitAllocated
{
public:
    enum class Family
    {
        Digest,
        Random,
        Encoding,
        Cipher,
        None, // of an object that only carries parameters; every operation refuses it
    };

    explicit AlgorithmHandler(Family ownFamily) : family(ownFamily) {}
    virtual ~AlgorithmHandler() = default;

    const Family family;
};

// Digests and generators add nothing to their method.
template <AlgorithmHandler::Family ownFamily, class FamilyMethod>
class MethodHandler final : public AlgorithmHandler
{
public:
    static constexpr Family kFamily = ownFamily;

    MethodHandler(const AlgorithmInfoType& type, const void* info) : AlgorithmHandler(kFamily), m_area(type, info) {}

    Status Init(KeyObject* key, MethodList methods, const CancelHook* cancel)
    {
        return m_area.KitFindMethod(Direction::Decrypt, key, methods, {.cancel = cancel});
    }
    FamilyMethod& Context() const { return m_area.As<FamilyMethod>(); }

private:
    MethodArea m_area;
};

using DigestHandler = MethodHandler<AlgorithmHandler::Family::Digest, DigestMethod>;
using RandomHandler = MethodHandler<AlgorithmHandler::Family::Random, RandomMethod>;

class EncodingHandler : public AlgorithmHandler
{
public:
    static constexpr Family kFamily = Family::Encoding;

    EncodingHandler() : AlgorithmHandler(kFamily) {}

    virtual Status Init() = 0;
    virtual Status EncodeUpdate(const Output& out, Bytes in) = 0;
    virtual Status DecodeUpdate(const Output& out, Bytes in) = 0;
    virtual Status EncodeFinal(const Output& out) = 0;
    virtual Status DecodeFinal(const Output& out) = 0;
};

// What an Update or Final of a cipher is given beside its input.
struct CipherCall
{
    Output out;
    AlgorithmObject* random = nullptr;
    const CancelHook* cancel = nullptr;
};

class CipherHandler : public AlgorithmHandler
{
public:
    static constexpr Family kFamily = Family::Cipher;

    CipherHandler() : AlgorithmHandler(kFamily) {}

    virtual Status BlockSize(std::uint32_t& size) const = 0;
    virtual Status Init(Direction direction, KeyObject* key, MethodList methods, const CancelHook* cancel) = 0;
    virtual Status EncryptUpdate(const CipherCall& call, Bytes in) = 0;
    virtual Status DecryptUpdate(const CipherCall& call, Bytes in) = 0;
    virtual Status EncryptFinal(const CipherCall& call) = 0;
    virtual Status DecryptFinal(const CipherCall& call) = 0;
};

} // namespace Tessara::Crypto
