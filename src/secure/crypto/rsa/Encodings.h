#pragma once

#include "src/secure/crypto/asn/Asn.h"
#include "src/secure/crypto/core/InfoHolder.h"
#include "src/secure/crypto/core/Try.h"

// What the readers and writers of RSA keys and OAEP parameters share.
namespace Tessara::Crypto {

// The contents of object identifiers.
inline constexpr std::uint8_t kRsaEncryptionOid[] = {0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x01, 0x01};
inline constexpr std::uint8_t kOaepOid[] = {0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x01, 0x07};
inline constexpr std::uint8_t kMgf1Oid[] = {0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x01, 0x08};
inline constexpr std::uint8_t kSpecifiedSourceOid[] = {0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x01, 0x09};
inline constexpr std::uint8_t kX500RsaOid[] = {0x55, 0x08, 0x01, 0x01};
inline constexpr std::uint8_t kSha1Oid[] = {0x2B, 0x0E, 0x03, 0x02, 0x1A};

inline bool Equals(const ByteItem& item, Bytes bytes)
{
    const ByteItem other = AsItem(bytes);
    return KitItemEqual(&item, &other);
}

// Answers a toolkit status.
inline Status DecodeItem(const AsnTemplateEntry* entries, const ByteItem& input, void* const* slots,
                         std::uint32_t* consumed = nullptr)
{
    return KitMapAsnStatus(KitBerDecode(entries, 0, input.data, input.length, consumed, slots));
}

// Hands out a ByteItem with a tracked copy of the encoding.
inline Status HandOutEncoding(InfoHolder& holder, const ByteItem& encoding, const void** out)
{
    ByteItem copy;
    KIT_TRY(holder.CopyItem(copy, AsBytes(encoding)));
    return holder.HandOutCopy(copy, out);
}

} // namespace Tessara::Crypto
