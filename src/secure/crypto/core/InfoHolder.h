#pragma once

#include "src/secure/crypto/core/Memory.h"

#include <optional>
#include <type_traits>

namespace Tessara::Crypto {

// The info values of an object, and the memory that they live in. All of it is wiped and freed with the holder.
// Whatever answers a pointer answers null when there is no memory.
class InfoHolder
{
public:
    using Release = void (*)(void* block);

    InfoHolder() = default;
    InfoHolder(const InfoHolder&) = delete;
    InfoHolder& operator=(const InfoHolder&) = delete;
    ~InfoHolder();

    // Takes over a KitAlloc block, also when it fails. A release function replaces the wiping and freeing.
    Status Track(void* block, std::size_t length, Release release = nullptr);
    // Zero bytes.
    void* Allocate(std::size_t length);
    // Points `copy` at a tracked copy of the bytes.
    Status CopyItem(ByteItem& copy, Bytes bytes);

    template <class T>
    T* Allocate(std::size_t count = 1)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        return static_cast<T*>(Allocate(count * sizeof(T)));
    }

    template <class T>
    T* Copy(const T& value)
    {
        T* copy = Allocate<T>();
        if (copy)
            *copy = value;
        return copy;
    }

    // The first value recorded for a type is the one that is found. A failure drops every recorded value.
    Status Record(const InfoType& type, const void* value);

    // Records a tracked copy of a record whose own pointers are tracked already.
    template <class T>
    Status RecordCopy(const InfoType& type, const T& value)
    {
        const T* copy = Copy(value);
        return copy ? Record(type, copy) : kNoMemory;
    }

    // The same for a value that is derived: the caller of the derivation records it.
    template <class T>
    Status HandOutCopy(const T& value, const void** out)
    {
        *out = Copy(value);
        return *out ? kOk : kNoMemory;
    }

    // A recorded value may itself be null.
    std::optional<const void*> Find(const InfoType& type) const;
    bool HoldsInfo() const { return m_infoCount != 0; }

private:
    struct PoolEntry
    {
        void* pointer;
        std::uint32_t length;
        Release release;
    };
    struct Info
    {
        const InfoType* type;
        const void* value;
    };

    bool GrowEntries();
    void* Reallocate(void* block, std::size_t length);

    std::uint32_t m_entryCount = 0;
    std::uint32_t m_entryCapacity = 0;
    PoolEntry* m_entries = nullptr;
    std::uint32_t m_infoCount = 0;
    Info* m_infos = nullptr;
};

} // namespace Tessara::Crypto
