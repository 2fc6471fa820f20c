/*
 * Owns the memory of an object and the list of infos recorded on it, by type. Blocks are entered
 * in m_entries by Track, and the destructor gives them back from there. The m_infos array is
 * itself such a block, grown through Reallocate, so it needs no freeing of its own.
 */
#include "src/secure/crypto/core/InfoHolder.h"

#include <algorithm>

namespace Tessara::Crypto {
namespace {

constexpr std::uint32_t kEntriesPerGrowth = 10;

} // namespace

InfoHolder::~InfoHolder()
{
    for (const PoolEntry& entry : std::span(m_entries, m_entryCount))
    {
        if (entry.pointer && entry.release)
            entry.release(entry.pointer);
        else
            WipeAndFree(entry.pointer, entry.length);
    }
    KitFree(m_entries);
}

bool InfoHolder::GrowEntries()
{
    const std::uint32_t capacity = m_entryCount + kEntriesPerGrowth;
    auto* entries = static_cast<PoolEntry*>(KitAlloc(capacity * sizeof(PoolEntry)));
    if (!entries)
        return false;
    std::copy_n(m_entries, m_entryCount, entries);
    // The old table goes only after the copy, so a failed allocation above leaves it as it was.
    KitFree(std::exchange(m_entries, entries));
    m_entryCapacity = capacity;
    return true;
}

Status InfoHolder::Track(void* block, std::size_t length, Release release)
{
    if (m_entryCount == m_entryCapacity && !GrowEntries())
    {
        // Track owns the block from the call on, so callers must not use or free it after a
        // failure.
        WipeAndFree(block, length);
        return kNoMemory;
    }
    m_entries[m_entryCount++] = {block, static_cast<std::uint32_t>(length), release};
    return kOk;
}

void* InfoHolder::Allocate(std::size_t length)
{
    void* block = KitAlloc(length);
    if (!block || Track(block, length) != kOk)
        return nullptr;
    KitMemSet(block, 0, length);
    return block;
}

void* InfoHolder::Reallocate(void* block, std::size_t length)
{
    for (PoolEntry& entry : std::span(m_entries, m_entryCount))
    {
        // A null block must not match an entry whose own pointer is null; it gets a new entry
        // below instead.
        if (block && entry.pointer == block)
        {
            entry = {KitRealloc(block, length), static_cast<std::uint32_t>(length), entry.release};
            return entry.pointer;
        }
    }
    void* untracked = KitRealloc(block, length);
    return untracked && Track(untracked, length) == kOk ? untracked : nullptr;
}

Status InfoHolder::CopyItem(ByteItem& copy, Bytes bytes)
{
    auto* block = Allocate<std::uint8_t>(bytes.size());
    if (!block)
        return kNoMemory;
    KitMemCopy(block, bytes.data(), bytes.size());
    copy = AsItem({block, bytes.size()});
    return kOk;
}

Status InfoHolder::Record(const InfoType& type, const void* value)
{
    m_infos = static_cast<Info*>(Reallocate(m_infos, (m_infoCount + 1) * sizeof(Info)));
    if (!m_infos)
    {
        // With the array gone, the count must be 0, or Find would read through a null pointer.
        m_infoCount = 0;
        return kNoMemory;
    }
    m_infos[m_infoCount++] = {&type, value};
    return kOk;
}

std::optional<const void*> InfoHolder::Find(const InfoType& type) const
{
    for (const Info& info : std::span(m_infos, m_infoCount))
    {
        // The first record of a type wins. A recorded null value is still found, unlike a missing
        // type.
        if (info.type == &type)
            return info.value;
    }
    return std::nullopt;
}

} // namespace Tessara::Crypto
