#pragma once

#include "src/secure/crypto/core/Bytes.h"

#include <initializer_list>

namespace SCE {

namespace Crypto = Tessara::Crypto;
using Crypto::Bytes;
using Crypto::MutableBytes;

// A block that is overwritten with 0xFF before it goes back to the heap. It has no data when memory ran out.
class Memory
{
public:
    Memory() = default;
    explicit Memory(std::size_t capacity);
    Memory(Memory&& other) noexcept;
    Memory& operator=(Memory&& other) noexcept;
    ~Memory();

    void Wipe();
    MutableBytes Block() const { return m_block; }

private:
    MutableBytes m_block;
};

// The bytes that the engine works on. A buffer without memory tests false: that is how a function that returns one
// reports failure. An empty buffer is a valid one.
class Buffer
{
public:
    Buffer() = default;
    // Empty, with room for `capacity` bytes.
    explicit Buffer(std::size_t capacity) : m_memory(capacity) {}
    explicit Buffer(Bytes bytes);
    // A caller's input, which may be null only when it is empty.
    Buffer(const std::uint8_t* bytes, std::uint32_t length);

    static Buffer Joined(std::initializer_list<Bytes> parts);
    // The bytes cut or filled up to `length`.
    static Buffer Fitted(Bytes bytes, std::size_t length, std::uint8_t padding);

    explicit operator bool() const { return Data() != nullptr; }
    std::uint8_t* Data() const { return m_memory.Block().data(); }
    std::uint32_t Length() const { return Data() ? m_length : 0; }
    std::uint32_t Capacity() const { return static_cast<std::uint32_t>(m_memory.Block().size()); }
    Bytes View() const { return {Data(), Length()}; }

    // Never beyond the capacity.
    void SetLength(std::size_t length);
    void Wipe() { m_memory.Wipe(); }

    // Takes the same time wherever the bytes differ.
    bool Equals(const Buffer& other) const;
    // Fails for an empty `other`.
    Buffer Concat(const Buffer& other) const;
    // The first `position` bytes, with the rest in `tail`. A side that would be empty is left without memory.
    Buffer Split(std::uint32_t position, Buffer& tail) const;

private:
    Memory m_memory;
    std::uint32_t m_length = 0;
};

} // namespace SCE
