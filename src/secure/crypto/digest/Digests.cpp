/*
 * Ties each digest class to an algorithm type in a method record, and lets the Info functions
 * describe those same types. One shared maker builds the handlers.
 */
#include "src/secure/crypto/digest/Digests.h"

namespace Tessara::Crypto {
namespace {

std::unique_ptr<AlgorithmHandler> MakeDigestHandler(const AlgorithmInfoType& type, AlgorithmObject&)
{
    return std::make_unique<DigestHandler>(type, nullptr);
}

constexpr AlgorithmInfoType::Class kDigestClass{RecordNoInfo, MakeDigestHandler, CannotDerive};
// The three types are built from the same class object, so it is their addresses that tell them
// apart.
constexpr AlgorithmInfoType kMd5Type(kDigestClass);
constexpr AlgorithmInfoType kSha1Type(kDigestClass);
constexpr AlgorithmInfoType kSha256Type(kDigestClass);

// kMethodsOf takes a type, so the choice of compressor has to sit in a type's own default
// constructor.
struct PortableSha256 : Sha256
{
    PortableSha256() : Sha256(Sha256Algorithm::CompressPortably) {}
};

} // namespace

const MethodRecord kMd5Record{&kMd5Type, Direction::Decrypt, nullptr, &kMethodsOf<Md5>};
const MethodRecord kSha1Record{&kSha1Type, Direction::Decrypt, nullptr, &kMethodsOf<Sha1>};
const MethodRecord kSha256Record{&kSha256Type, Direction::Decrypt, nullptr, &kMethodsOf<Sha256>};
const MethodRecord kPortableSha256Record{&kSha256Type, Direction::Decrypt, nullptr, &kMethodsOf<PortableSha256>};

InfoKind InfoMd5(const InfoType** type)
{
    return Describe(type, kMd5Type);
}

InfoKind InfoSha1(const InfoType** type)
{
    return Describe(type, kSha1Type);
}

InfoKind InfoSha256(const InfoType** type)
{
    return Describe(type, kSha256Type);
}

} // namespace Tessara::Crypto
