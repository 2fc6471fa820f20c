/*
 * Keeps raw key bytes in a key object and hands out a 32-byte view of them for AES-256. SetRawKey
 * stores a copy in the key's holder; GetAes256Key asks for the raw key, checks its length and
 * points at its bytes. Nothing else is converted to a raw key, as GetRawKey always refuses.
 */
#include "src/secure/crypto/cipher/Ciphers.h"

namespace Tessara::Crypto {
namespace {

constexpr std::uint32_t kAes256KeyLength = 32;

Status SetRawKey(KeyObject& key, const void* info)
{
    const auto* bytes = static_cast<const ByteItem*>(info);
    // A null data pointer passes only with length 0.
    if (!bytes || (!bytes->data && bytes->length != 0))
        return kNullArgument;
    ByteItem copy;
    const Status status = key.holder.CopyItem(copy, AsBytes(*bytes));
    return status == kOk ? key.holder.RecordCopy(kKeyInfoRaw, copy) : status;
}

Status GetRawKey(const void**, KeyObject&, const KeyInfoType&)
{
    return kWrongKeyInfo;
}

Status GetAes256Key(const void** out, KeyObject& key, const KeyInfoType&)
{
    const void* value = nullptr;
    if (const Status status = KitGetKeyInfo(&key, &value, kKeyInfoRaw))
        return status;
    const auto& raw = *static_cast<const ByteItem*>(value);
    // `out` is written only for a key of exactly 32 bytes.
    if (raw.length != kAes256KeyLength)
        return kWrongKeyInfo;
    *out = raw.data;
    return kOk;
}

} // namespace

const KeyInfoType kKeyInfoRaw(SetRawKey, GetRawKey);
// Without an accessor, nobody can set it.
const KeyInfoType kKeyInfoAes256(nullptr, GetAes256Key);

InfoKind KeyInfoRaw(const InfoType** type)
{
    return Describe(type, kKeyInfoRaw);
}

} // namespace Tessara::Crypto
