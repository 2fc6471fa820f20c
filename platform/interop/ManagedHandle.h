#pragma once

#include <cstdint>

// A native hold on an object of the managed layer. A copy is a hold of its own on the same object; each hold lets go
// when it is destroyed.
class ManagedHandle
{
public:
    ManagedHandle() = default;
    explicit ManagedHandle(std::intptr_t object);
    ManagedHandle(const ManagedHandle& other);
    ManagedHandle& operator=(const ManagedHandle& other);
    ~ManagedHandle();

    // 0 for an empty hold.
    std::intptr_t Object() const { return m_object; }

private:
    std::intptr_t m_object = 0;
};
