#pragma once

// The secure engine's ciphers that run on the cryptographic toolkit beneath it, rather than on the platform's.

#include "src/secure/adapters/Adapter.h"
#include "src/secure/wrappers/RandomGenerator.h"

#include <algorithm>
#include <optional>

namespace SCE {

inline bool IsAnyOf(Crypto::InfoAccessor type, std::initializer_list<Crypto::InfoAccessor> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool IsAes(Crypto::InfoAccessor type);

// The bytes of an RSA block that its padding takes.
std::uint32_t RsaOverhead(Crypto::InfoAccessor type);

// Any cipher of the toolkit. `parameter` is the info that its type takes.
class ToolkitAdapter : public ISCEAESEncryptDecrypt
{
public:
    bool Run() override;
    ResultCode LastError() const override { return kNoErrorRecorded; }

    // 0 for a symmetric cipher.
    std::uint32_t Overhead() const;

protected:
    struct Direction;

    ToolkitAdapter(const Direction& direction, const Buffer* input, const Key& key, Crypto::InfoAccessor type,
                   const void* parameter);

    const Key& m_key;
    const Crypto::InfoAccessor m_type;

private:
    virtual bool NeedsRandom() const = 0;
    // 0 where the cipher cannot take the input.
    virtual std::size_t OutputCapacity(std::size_t inputLength) const = 0;

    // Seeding is dear, so it waits for the first use.
    Crypto::AlgorithmObject* RandomSource();

    const Direction& m_direction;
    Crypto::OwnedAlgorithm m_algorithm;
    std::optional<randgen> m_random;
};

class Encrypt final : public ToolkitAdapter
{
public:
    Encrypt(const Buffer* input, const Key& key, Crypto::InfoAccessor type, const void* parameter);

private:
    bool NeedsRandom() const override;
    std::size_t OutputCapacity(std::size_t inputLength) const override;

    static const Direction kDirection;
};

class Decrypt final : public ToolkitAdapter
{
public:
    Decrypt(const Buffer* input, const Key& key, Crypto::InfoAccessor type, const void* parameter);

private:
    bool NeedsRandom() const override;
    std::size_t OutputCapacity(std::size_t inputLength) const override { return 2 * inputLength; }

    static const Direction kDirection;
};

} // namespace SCE
