#include "src/secure/objects/RSAAESEncryption.h"

namespace SCE {

ResultCode RSAAESEncryption::SealDigest(Buffer& digest, const char* keyFile)
{
    if (Has(FlagCipher))
    {
        const Bytes iv = Has(FlagKeyBlockWithoutIv) ? Bytes() : m_iv.View();
        SCE_TRY(Advance(digest, Buffer::Joined({digest.View(), m_symmetricKey.View(), iv}), kJoinFailed));
    }
    return EncryptRsa(digest, keyFile);
}

ResultCode RSAAESEncryption::OpenDigest(Buffer& block, const char* keyFile)
{
    SCE_TRY(DecryptRsa(block, keyFile));
    if (!Has(FlagCipher))
        return kSuccess;
    if (block.Length() <= DigestLength())
        return kInputTooShort;
    SCE_TRY(AdoptKeyAndIv(block.View().subspan(DigestLength())));
    block.SetLength(DigestLength());
    return kSuccess;
}

ResultCode RSAAESEncryption::AdoptKeyAndIv(Bytes material)
{
    Bytes key = material;
    if (!Has(FlagKeyBlockWithoutIv))
    {
        if (material.size() < std::size_t{KeyLength()} + kAesBlockLength)
            return kInputTooShort;
        key = material.first(KeyLength());
        SCE_TRY(Advance(m_iv, Buffer(material.subspan(key.size(), kAesBlockLength)), kSplitFailed));
    }
    else if (m_mode == Mode::Cng && key.size() < KeyLength())
        return kInputTooShort;

    Key adopted(Crypto::KeyInfoRaw, Buffer(key));
    if (!adopted)
        return kSplitFailed;
    m_symmetricKey = std::move(adopted);
    return kSuccess;
}

} // namespace SCE
