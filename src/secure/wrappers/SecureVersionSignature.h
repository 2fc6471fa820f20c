#pragma once

#include "src/secure/Buffer.h"
#include "src/secure/ResultCode.h"

#include <optional>

namespace SCE {

// Says which property, in which of the caller's versions, made a message: both fields, little-endian.
struct SecureVersionSignature
{
    static constexpr std::uint32_t kLength = 6;

    std::uint16_t version = 0;
    std::uint32_t id = 0;

    static std::optional<SecureVersionSignature> Parse(Bytes record)
    {
        if (record.size() != kLength)
            return std::nullopt;
        return SecureVersionSignature{static_cast<std::uint16_t>(record[0] | record[1] << 8),
                                      Crypto::LoadWord<std::endian::little>(&record[2])};
    }

    ResultCode Serialize(Buffer& record) const
    {
        std::uint8_t bytes[kLength] = {static_cast<std::uint8_t>(version), static_cast<std::uint8_t>(version >> 8)};
        Crypto::StoreWord<std::endian::little>(&bytes[2], id);
        record = Buffer(bytes, kLength);
        return record ? kSuccess : kOutOfMemory;
    }

    bool operator==(const SecureVersionSignature&) const = default;
};

} // namespace SCE
