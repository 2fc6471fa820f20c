#include "src/secure/Buffer.h"

#include "src/secure/crypto/core/ConstantTime.h"
#include "src/secure/crypto/core/Memory.h"

#include <algorithm>

namespace SCE {

constexpr std::uint8_t kWipedByte = 0xFF;

Memory::Memory(std::size_t capacity)
{
    if (auto* const block = static_cast<std::uint8_t*>(Crypto::KitAlloc(capacity)))
        m_block = {block, capacity};
}

Memory::Memory(Memory&& other) noexcept : m_block(std::exchange(other.m_block, {})) {}

Memory& Memory::operator=(Memory&& other) noexcept
{
    Memory taken(std::move(other));
    std::swap(m_block, taken.m_block);
    return *this;
}

Memory::~Memory()
{
    Wipe();
    Crypto::KitFree(m_block.data());
}

void Memory::Wipe()
{
    Crypto::Wipe(m_block.data(), m_block.size(), kWipedByte);
}

Buffer::Buffer(Bytes bytes) : Buffer(Joined({bytes})) {}

Buffer::Buffer(const std::uint8_t* bytes, std::uint32_t length)
{
    if (bytes || length == 0)
        *this = Buffer(Bytes(bytes, length));
}

Buffer Buffer::Joined(std::initializer_list<Bytes> parts)
{
    std::size_t length = 0;
    for (const Bytes part : parts)
        length += part.size();

    Buffer joined(length);
    joined.SetLength(length);
    if (std::uint8_t* next = joined.Data())
        for (const Bytes part : parts)
            next = std::copy(part.begin(), part.end(), next);
    return joined;
}

Buffer Buffer::Fitted(Bytes bytes, std::size_t length, std::uint8_t padding)
{
    Buffer fitted(length);
    fitted.SetLength(length);
    std::fill_n(fitted.Data(), fitted.Length(), padding);
    std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), fitted.Length()), fitted.Data());
    return fitted;
}

void Buffer::SetLength(std::size_t length)
{
    m_length = static_cast<std::uint32_t>(std::min<std::size_t>(length, Capacity()));
}

bool Buffer::Equals(const Buffer& other) const
{
    return Crypto::ConstantTime::IsEqual(View(), other.View()) != 0;
}

Buffer Buffer::Concat(const Buffer& other) const
{
    return other.Length() == 0 ? Buffer() : Joined({View(), other.View()});
}

Buffer Buffer::Split(std::uint32_t position, Buffer& tail) const
{
    const auto copyOf = [](Bytes part) { return part.empty() ? Buffer() : Buffer(part); };
    position = std::min(position, Length());
    Buffer head = copyOf(View().first(position));
    tail = copyOf(View().subspan(position));
    return head;
}

} // namespace SCE
