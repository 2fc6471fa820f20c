#include "src/secure/wrappers/SecretSplitter.h"

namespace SCE {

using namespace Crypto;

Buffer secretSplitter::Recombine(std::span<const Buffer> pieces)
{
    const auto count = static_cast<std::uint32_t>(pieces.size());
    OwnedAlgorithm joiner;
    if (MakeAlgorithm(joiner, InfoSecretShares, &count) != kOk ||
        KitDecryptInit(joiner.get(), nullptr, DecryptMethodList, nullptr) != kOk)
        return {};

    std::uint32_t length = 0;
    for (const Buffer& piece : pieces)
        if (KitDecryptUpdate(joiner.get(), nullptr, &length, 0, piece.Data(), piece.Length(), nullptr, nullptr) != kOk)
            return {};

    Buffer secret(pieces.front().Length());
    if (!secret || KitDecryptFinal(joiner.get(), secret.Data(), &length, secret.Capacity(), nullptr, nullptr) != kOk)
        return {};
    secret.SetLength(length);
    return secret;
}

} // namespace SCE
