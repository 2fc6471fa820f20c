#include "src/secure/SecureProperty.h"

#include "src/secure/crypto/core/Memory.h"

namespace SCE {
namespace {

template <class Visit>
void ForEachByteField(SecureProperty& property, const Visit& visit)
{
    visit(property.iv, property.ivLength);
    visit(property.key, property.keyLength);
    for (auto& piece : property.publicKeyPieces)
        visit(piece, property.publicPieceLength);
    for (auto& piece : property.privateKeyPieces)
        visit(piece, property.privatePieceLength);
    visit(property.encodedKey, property.encodedKeyLength);
}

} // namespace

void SecureProperty::Wipe()
{
    ForEachByteField(*this,
                     [](ByteField& field, std::uint32_t length) { Crypto::Wipe(field.get(), field ? length : 0); });
    ivLength = keyLength = publicPieceLength = privatePieceLength = encodedKeyLength = modulusBits = 0;
    variant = kVariantDefault;
}

void SecureProperty::Clear()
{
    Wipe();
    ForEachByteField(*this, [](ByteField& field, std::uint32_t) { field.reset(); });
}

} // namespace SCE
