#pragma once

#include "src/secure/Buffer.h"

namespace SCE {

// MD5, SHA-1 or SHA-256. Once a step has failed, so does every later one until Init succeeds.
class Digest
{
public:
    explicit Digest(Crypto::InfoAccessor type) : m_type(type) { Init(); }

    // 0 for anything but the three digests.
    static std::uint32_t LengthOf(Crypto::InfoAccessor type);

    bool Init();
    bool Update(const Buffer& input);
    bool UpdateBytes(Bytes bytes);
    // Gives the digest and starts the next message.
    Buffer Final();
    Buffer DigestOf(const Buffer& input);

private:
    Crypto::InfoAccessor m_type;
    Crypto::OwnedAlgorithm m_algorithm;
    bool m_healthy = false;
};

} // namespace SCE
