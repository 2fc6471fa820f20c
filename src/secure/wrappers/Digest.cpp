#include "src/secure/wrappers/Digest.h"

namespace SCE {

using namespace Crypto;

std::uint32_t Digest::LengthOf(InfoAccessor type)
{
    constexpr std::pair<InfoAccessor, std::uint32_t> kLengths[] = {{InfoMd5, 16}, {InfoSha1, 20}, {InfoSha256, 32}};
    for (const auto& [known, length] : kLengths)
        if (type == known)
            return length;
    return 0;
}

bool Digest::Init()
{
    m_healthy = LengthOf(m_type) != 0 && MakeAlgorithm(m_algorithm, m_type) == kOk &&
                KitDigestInit(m_algorithm.get(), nullptr, DigestMethodList, nullptr) == kOk;
    return m_healthy;
}

bool Digest::Update(const Buffer& input)
{
    m_healthy = m_healthy && input;
    return UpdateBytes(input.View());
}

bool Digest::UpdateBytes(Bytes bytes)
{
    const ByteItem item = AsItem(bytes);
    m_healthy = m_healthy && KitDigestUpdate(m_algorithm.get(), item.data, item.length, nullptr) == kOk;
    return m_healthy;
}

Buffer Digest::Final()
{
    Buffer digest(LengthOf(m_type));
    std::uint32_t length = 0;
    m_healthy = m_healthy && digest &&
                KitDigestFinal(m_algorithm.get(), digest.Data(), &length, digest.Capacity(), nullptr) == kOk;
    if (!m_healthy)
        return {};
    digest.SetLength(length);
    return digest;
}

Buffer Digest::DigestOf(const Buffer& input)
{
    return Update(input) ? Final() : Buffer();
}

} // namespace SCE
