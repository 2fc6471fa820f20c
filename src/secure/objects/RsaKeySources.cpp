#include "src/secure/objects/RsaKeySources.h"

#include "src/secure/adapters/ToolkitAdapters.h"
#include "src/secure/wrappers/Printable.h"
#include "src/secure/wrappers/SecretSplitter.h"
#include "src/secure/wrappers/WholeFile.h"

namespace SCE {

using namespace Crypto;

Buffer* RsaKeySources::Find(std::uint32_t field)
{
    if (const std::uint32_t index = field - Field::kPublicPieces; index < kKeyPieceCount)
        return &publicPieces[index];
    if (const std::uint32_t index = field - Field::kPrivatePieces; index < kKeyPieceCount)
        return &privatePieces[index];
    return field == Field::kEncodedKey ? &encodedKey : nullptr;
}

Key RsaKeySources::Load(InfoAccessor rsaAlgorithm, const char* keyFile) const
{
    const bool isPrivate = IsAnyOf(rsaAlgorithm, {InfoRsaPkcs1Private, InfoRsaOaepPrivate, InfoRsaRawPrivate});
    const auto& pieces = isPrivate ? privatePieces : publicPieces;
    const auto keyFrom = [&](const Buffer& text) {
        return Key(isPrivate ? KeyInfoRsaPrivateBer : KeyInfoRsaPublicBer, Decode::Run(text));
    };

    if (keyFile && *keyFile)
        return keyFrom(ReadWholeFile(keyFile));
    if (pieces.front())
        return keyFrom(secretSplitter::Recombine(pieces));
    return keyFrom(encodedKey);
}

} // namespace SCE
