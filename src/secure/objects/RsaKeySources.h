#pragma once

#include "src/secure/objects/SecureObject.h"
#include "src/secure/wrappers/Key.h"

#include <array>

namespace SCE {

// The forms in which an object can be given its RSA key. Each stands for the RFC 1113 text of a SubjectPublicKeyInfo or
// a PKCS #8 private key.
struct RsaKeySources
{
    std::array<Buffer, kKeyPieceCount> publicPieces;
    std::array<Buffer, kKeyPieceCount> privatePieces;
    Buffer encodedKey;

    // The place for a field of SetBytes, or null.
    Buffer* Find(std::uint32_t field);

    // The key that the algorithm takes, from the first source that is there: the file, the pieces, the text. When that
    // one is unusable the others are not tried.
    Key Load(Crypto::InfoAccessor rsaAlgorithm, const char* keyFile) const;
};

} // namespace SCE
