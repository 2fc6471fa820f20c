#pragma once

// What the platform's cryptography lends: its algorithm providers and keys, each closed by its owner, and the heap
// memory that holds key objects, wiped before it goes back.

#include "platform/windows/Cng.h"
#include "platform/windows/ProcessHeap.h"
#include "src/secure/crypto/core/Memory.h"

#include <memory>
#include <optional>

namespace SCE {

struct CngCloser
{
    void operator()(BCRYPT_ALG_HANDLE provider) const { BCryptCloseAlgorithmProvider(provider, 0); }
    void operator()(BCRYPT_KEY_HANDLE key) const { BCryptDestroyKey(key); }
};
using OwnedCngProvider = std::unique_ptr<std::remove_pointer_t<BCRYPT_ALG_HANDLE>, CngCloser>;
using OwnedCngKey = std::unique_ptr<std::remove_pointer_t<BCRYPT_KEY_HANDLE>, CngCloser>;

// Empty on failure.
inline OwnedCngProvider OpenProvider(const wchar_t* algorithm, ULONG flags)
{
    BCRYPT_ALG_HANDLE provider = nullptr;
    const bool opened = NT_SUCCESS(BCryptOpenAlgorithmProvider(&provider, algorithm, nullptr, flags));
    return OwnedCngProvider(opened ? provider : nullptr);
}

inline std::optional<ULONG> ReadLength(const OwnedCngProvider& provider, const wchar_t* property)
{
    ULONG value = 0;
    ULONG written = 0;
    if (!NT_SUCCESS(BCryptGetProperty(provider.get(), property, &value, sizeof value, &written, 0)))
        return std::nullopt;
    return value;
}

struct HeapWiper
{
    std::size_t size = 0;

    void operator()(BYTE* block) const
    {
        Tessara::Crypto::Wipe(block, size);
        HeapFree(GetProcessHeap(), 0, block);
    }
};
// Memory of the process heap, wiped before it is freed. Empty when there was none to be had.
using HeapBlock = std::unique_ptr<BYTE[], HeapWiper>;

inline HeapBlock AllocateOnHeap(std::size_t size)
{
    return HeapBlock(static_cast<BYTE*>(HeapAlloc(GetProcessHeap(), 0, size)), {size});
}

} // namespace SCE
