#pragma once

#include "src/secure/crypto/core/Memory.h"

#include <memory>

namespace Tessara::Crypto {

// Objects on the toolkit's heap, destroyed and wiped before their memory is given back. Converts to a span.
template <class T>
class KitArray
{
public:
    KitArray() = default;
    KitArray(const KitArray&) = delete;
    KitArray& operator=(const KitArray&) = delete;
    ~KitArray() { Release(); }

    // Makes it `count` new objects. False, and empty, without memory.
    [[nodiscard]] bool Reset(std::size_t count)
    {
        Release();
        m_data = static_cast<T*>(KitAlloc(count * sizeof(T)));
        m_size = m_data ? count : 0;
        std::uninitialized_value_construct_n(m_data, m_size);
        return m_data != nullptr;
    }

    T* data() const { return m_data; }
    std::size_t size() const { return m_size; }
    T* begin() const { return m_data; }
    T* end() const { return m_data + m_size; }
    T& operator[](std::size_t index) const { return m_data[index]; }

private:
    void Release()
    {
        std::destroy_n(m_data, m_size);
        WipeAndFree(m_data, m_size * sizeof(T));
    }

    T* m_data = nullptr;
    std::size_t m_size = 0;
};

} // namespace Tessara::Crypto
