// The BER decoder, through the readers of RSA keys and OAEP parameters. What one of them accepts must be written back
// in a form that reads as the same, and a key must be safe to use however senseless its numbers are.

#include "fuzz/Require.h"
#include "src/secure/crypto/core/Bytes.h"

#include <algorithm>
#include <vector>

using namespace Tessara::Crypto;

namespace {

// Longer inputs are only read: an exponent of any length is legal, and takes its time.
constexpr std::size_t kLongestKeyUsed = 700;

// The object is empty when the input is refused.
template <class Owner, class Object>
Owner ReadAndWriteBack(Status (*make)(Owner&, InfoAccessor, const void*),
                       Status (*get)(Object*, const void**, InfoAccessor), InfoAccessor form, const ByteItem& input)
{
    const auto write = [&](const Owner& object) {
        const void* encoding = nullptr;
        Require(get(object.get(), &encoding, form) == kOk);
        return *static_cast<const ByteItem*>(encoding);
    };

    Owner first;
    if (make(first, form, &input) == kOk)
    {
        Owner second;
        const ByteItem der = write(first);
        Require(make(second, form, &der) == kOk);
        Require(std::ranges::equal(AsBytes(write(second)), AsBytes(der)));
    }
    return first;
}

void Decrypt(const OwnedKey& key, InfoAccessor algorithm)
{
    const void* value = nullptr;
    OwnedAlgorithm rsa;
    Require(KitGetKeyInfo(key.get(), &value, KeyInfoRsaPublic) == kOk && MakeAlgorithm(rsa, algorithm) == kOk);
    if (KitDecryptInit(rsa.get(), key.get(), DecryptMethodList, nullptr) != kOk)
        return;

    const std::uint32_t size = static_cast<const RsaPublicKey*>(value)->modulus.length;
    std::vector<std::uint8_t> block(size, 1);
    std::uint32_t length = 0;
    if (KitDecryptUpdate(rsa.get(), block.data(), &length, size, block.data(), size, nullptr, nullptr) == kOk)
        KitDecryptFinal(rsa.get(), block.data(), &length, size, nullptr, nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ByteItem input = AsItem({data, size});
    ReadAndWriteBack(MakeAlgorithm, KitGetAlgorithmInfo, InfoRsaOaepBer, input);
    const OwnedKey publicKey = ReadAndWriteBack(MakeKey, KitGetKeyInfo, KeyInfoRsaPublicBer, input);
    const OwnedKey privateKey = ReadAndWriteBack(MakeKey, KitGetKeyInfo, KeyInfoRsaPrivateBer, input);
    if (size > kLongestKeyUsed)
        return 0;

    if (publicKey)
        Decrypt(publicKey, InfoRsaPkcs1Public);
    if (privateKey)
    {
        for (const InfoAccessor algorithm : {InfoRsaRawPrivate, InfoRsaPkcs1Private, InfoRsaOaepPrivate})
            Decrypt(privateKey, algorithm);
    }
    return 0;
}
