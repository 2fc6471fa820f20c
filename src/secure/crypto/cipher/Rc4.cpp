/*
 * Encrypts and decrypts with the RC4 stream cipher, using the same code both ways because XOR with
 * the key stream undoes itself. Init shuffles m_state by the key, and each Update goes on from
 * where the previous one left m_state, m_i and m_j, so a message may be cut up at will but its
 * pieces must come in order. The two method records at the end tie the class to raw keys.
 */
#include "src/secure/crypto/cipher/CipherHandlers.h"
#include "src/secure/crypto/cipher/Ciphers.h"

#include <array>
#include <numeric>

namespace Tessara::Crypto {
namespace {

// Final ends the key stream for good: only a new Init starts it again.
class Rc4 final : public CipherMethod
{
public:
    MethodStatus Init(const MethodSetup& setup) override
    {
        const Bytes key = AsBytes(*static_cast<const ByteItem*>(setup.key));
        if (key.empty() || key.size() > m_state.size())
            return MethodStatus::BadKeyLength;
        std::iota(m_state.begin(), m_state.end(), 0);
        std::uint8_t j = 0;
        for (std::size_t i = 0; i < m_state.size(); ++i)
        {
            // j is a byte, so the sum wraps at 256. A short key repeats: with 5 bytes, i = 7 takes
            // key[2].
            j += m_state[i] + key[i % key.size()];
            std::swap(m_state[i], m_state[j]);
        }
        m_keyed = true;
        return MethodStatus::Ok;
    }

    MethodStatus Update(const Output& out, Bytes in, const CancelHook*) override
    {
        // Room is checked before the state is touched, so a refusal uses up no key stream.
        if (!out.Claim(in.size()))
            return MethodStatus::OutputTooSmall;
        if (!m_keyed)
        {
            out.SetEmpty();
            return MethodStatus::NotKeyed;
        }
        std::uint8_t i = m_i;
        std::uint8_t j = m_j;
        std::uint8_t* target = out.data;
#pragma GCC unroll 16
        for (const std::uint8_t byte : in)
        {
            const std::uint32_t first = m_state[++i];
            j += first;
            // This exchange and the next store swap two entries; when i equals j, both values are
            // the same and nothing changes.
            const std::uint32_t second = std::exchange(m_state[j], first);
            m_state[i] = second;
            *target++ = byte ^ m_state[(first + second) % m_state.size()];
        }
        m_i = i;
        m_j = j;
        return MethodStatus::Ok;
    }

    MethodStatus Final(const Output& out) override
    {
        out.SetEmpty();
        return std::exchange(m_keyed, false) ? MethodStatus::Ok : MethodStatus::NotKeyed;
    }

    std::uint32_t BlockSize() const override
    {
        return 1;
    }

private:
    std::array<std::uint32_t, 256> m_state{}; // a permutation of the bytes; words are quicker to load and store
    std::uint8_t m_i = 0;
    std::uint8_t m_j = 0;
    bool m_keyed = false;
};

constexpr AlgorithmInfoType::Class kRc4Class{RecordNoInfo, MakePlainCipherHandler, CannotDerive};
constexpr AlgorithmInfoType kRc4Type(kRc4Class);

} // namespace

const MethodRecord kRc4EncryptRecord{&kRc4Type, Direction::Encrypt, &kKeyInfoRaw, &kMethodsOf<Rc4>};
const MethodRecord kRc4DecryptRecord{&kRc4Type, Direction::Decrypt, &kKeyInfoRaw, &kMethodsOf<Rc4>};

InfoKind InfoRc4(const InfoType** type)
{
    return Describe(type, kRc4Type);
}

} // namespace Tessara::Crypto
