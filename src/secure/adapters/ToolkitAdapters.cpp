#include "src/secure/adapters/ToolkitAdapters.h"

namespace SCE {

using namespace Crypto;

namespace {

constexpr std::uint32_t kOaepOverhead = 42;
constexpr std::uint32_t kPkcs1Overhead = 11;
constexpr std::uint32_t kRc5BlockLength = 8;

bool IsOaep(InfoAccessor type)
{
    return IsAnyOf(type, {InfoRsaOaepPublic, InfoRsaOaepPrivate});
}

bool IsRawRsa(InfoAccessor type)
{
    return IsAnyOf(type, {InfoRsaRawPublic, InfoRsaRawPrivate});
}

bool IsRsa(InfoAccessor type)
{
    return IsOaep(type) || IsRawRsa(type) || IsAnyOf(type, {InfoRsaPkcs1Public, InfoRsaPkcs1Private, InfoRsaOaepBer});
}

} // namespace

bool IsAes(InfoAccessor type)
{
    return IsAnyOf(type, {InfoAesCbcPad, InfoAes256CbcPad});
}

std::uint32_t RsaOverhead(InfoAccessor type)
{
    return IsOaep(type) ? kOaepOverhead : kPkcs1Overhead;
}

struct ToolkitAdapter::Direction
{
    MethodList methods;
    decltype(&KitEncryptInit) init;
    decltype(&KitEncryptUpdate) update;
    decltype(&KitEncryptFinal) final;
};

ToolkitAdapter::ToolkitAdapter(const Direction& direction, const Buffer* input, const Key& key, InfoAccessor type,
                               const void* parameter)
    : ISCEAESEncryptDecrypt(input), m_key(key), m_type(type), m_direction(direction)
{
    if (!key || !type || MakeAlgorithm(m_algorithm, type, parameter) != kOk ||
        direction.init(m_algorithm.get(), key.KeyObject(), direction.methods, nullptr) != kOk)
        m_algorithm.reset();
}

std::uint32_t ToolkitAdapter::Overhead() const
{
    return IsRsa(m_type) ? RsaOverhead(m_type) : 0;
}

AlgorithmObject* ToolkitAdapter::RandomSource()
{
    if (!m_random)
        m_random.emplace();
    return m_random->RandomObject();
}

bool ToolkitAdapter::Run()
{
    m_output = {};
    if (!m_algorithm || !HasInput())
        return false;
    Buffer output(OutputCapacity(m_input->Length()));
    if (output.Capacity() == 0)
        return false;
    AlgorithmObject* random = nullptr;
    if (NeedsRandom() && !(random = RandomSource()))
        return false;

    AlgorithmObject* const cipher = m_algorithm.get();
    std::uint32_t head = 0;
    std::uint32_t tail = 0;
    if (m_direction.update(cipher, output.Data(), &head, output.Capacity(), m_input->Data(), m_input->Length(), random,
                           nullptr) != kOk ||
        m_direction.final(cipher, output.Data() + head, &tail, output.Capacity() - head, random, nullptr) != kOk)
        return false;
    output.SetLength(head + tail);
    m_output = std::move(output);
    return true;
}

const ToolkitAdapter::Direction Encrypt::kDirection = {EncryptMethodList, KitEncryptInit, KitEncryptUpdate,
                                                       KitEncryptFinal};

Encrypt::Encrypt(const Buffer* input, const Key& key, InfoAccessor type, const void* parameter)
    : ToolkitAdapter(kDirection, input, key, type, parameter)
{
}

bool Encrypt::NeedsRandom() const
{
    return IsOaep(m_type) || IsRawRsa(m_type) || m_type == InfoRsaPkcs1Public;
}

// An encoded RSA key is longer than its modulus, so its length is room enough for a block.
std::size_t Encrypt::OutputCapacity(std::size_t inputLength) const
{
    std::size_t estimate = 0;
    if (IsAes(m_type))
        estimate = inputLength + 2 * kAesBlockLength;
    else if (IsAnyOf(m_type, {InfoRc5Cbc, InfoRc5CbcPad}))
        estimate = inputLength + 2 * kRc5BlockLength;
    else if (m_type == InfoRc4)
        estimate = inputLength;
    return std::max<std::size_t>(estimate, m_key.Length());
}

const ToolkitAdapter::Direction Decrypt::kDirection = {DecryptMethodList, KitDecryptInit, KitDecryptUpdate,
                                                       KitDecryptFinal};

Decrypt::Decrypt(const Buffer* input, const Key& key, InfoAccessor type, const void* parameter)
    : ToolkitAdapter(kDirection, input, key, type, parameter)
{
}

bool Decrypt::NeedsRandom() const
{
    return IsOaep(m_type) || IsRawRsa(m_type);
}

} // namespace SCE
